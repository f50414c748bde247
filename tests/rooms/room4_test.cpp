// What is special to the attic playroom.
#include "support/play.hpp"

#include <gmock/gmock.h>

namespace kelvarn {
namespace {

using nlohmann::json;

// A test that needs a second, independent run of the room makes another Play beside this one.
class Room4 : public testing::Test {
protected:
    Play play;
};

TEST_F(Room4, TheWalkthroughAsksForNineAdvertsAndUsesEveryItemUp) {
    play.playUpTo(4, "wait 1900");
    EXPECT_EQ(play.adverts(), 9);
    EXPECT_EQ(play.state()["bar"], json::array());
    // Stops 400 ms before the end of the 1900 ms wait. The score is already there, at index 3
    // because the list counts levels from zero, while the next screen must not be.
    play("wait 1500");
    EXPECT_GT(play.state()["scores"][3], 0);
    EXPECT_EQ(play.state()["screen"], "addlevel");
    play("wait 400");
    EXPECT_EQ(play.state()["screen"], "escapepage");
}

TEST_F(Room4, TheClocksWakeInTurnAndTheRingStartsAfreshOnEveryVisit) {
    play.startLevel(4);
    play.tap("hit1");
    EXPECT_FALSE(play.canTouch("clock2"));
    play.tap("clock1 clock2");
    EXPECT_TRUE(play.has("ph8"));
    EXPECT_FALSE(play.has("ph11"));
    // Leaving the view drops the two clocks already woken, so clock3 is out of reach again and the
    // ring has to begin at clock1.
    play.tap("backbtn hit1");
    EXPECT_FALSE(play.canTouch("clock3"));
    play.tap("clock1 clock2 clock3 clock4");
    EXPECT_EQ(play.frame("clockring"), 1);
    EXPECT_TRUE(play.has("ph11"));
    EXPECT_TRUE(play.canTouch("clock3"));
}

TEST_F(Room4, TheHoursShowFromTheThirdClockOnAndOutlastTheFourthAndTheVisit) {
    play.startLevel(4);
    // Each entry is some taps and the frame expected after them. The hours change at the third
    // clock and must stay at 2 through the fourth, a new round and a new visit.
    const std::pair<const char*, int> steps[] = {
        {"hit1 clock1 clock2", 1}, {"clock3", 2}, {"clock4", 2}, {"clock1", 2}, {"backbtn hit1", 2}};
    for (const auto& [taps, frame] : steps) {
        play.tap(taps);
        EXPECT_EQ(play.node("hours")["frame"], frame) << taps;
    }
}

TEST_F(Room4, OneTouchTooManyOnBackOpensNothing) {
    play.startLevel(4);
    play.tap("hit1");
    const json back = play("tap backbtn");
    // The reply to the first tap holds the point that was touched. Touching it again hits whatever
    // the main view has there, which must not open anything.
    play("touch " + back["x"].dump() + " " + back["y"].dump());
    EXPECT_EQ(play.state()["view"], "bg1");
}

TEST_F(Room4, TheChainAndTheZoomButtonsShareTheMainViewWithItsHotspots) {
    play.startLevel(4);
    play.tap("push1");
    EXPECT_EQ(play.state()["view"], "bg1");
    EXPECT_EQ(play.frame("chains"), 2);

    Play later;
    later.playUpTo(4, "tap hit12");
    // The order matters: going back from s21 leads to s2 and not to the main view, so zoomarrow
    // has to come last. The view is checked once more after the loop for that reason.
    const std::pair<const char*, const char*> ways[] = {
        {"zoombagr", "s14"}, {"hit10", "s14"}, {"hit2", "s2"}, {"zoomarrow", "s21"}};
    for (const auto& [button, view] : ways) {
        later.tap(button);
        EXPECT_EQ(later.state()["view"], view) << button;
        later.tap("backbtn");
    }
    EXPECT_EQ(later.state()["view"], "s2");
    EXPECT_EQ(later.frame("cupboard.z1"), 5);
}

TEST_F(Room4, TheRodsWantTheLampAndTheirOrder) {
    play.playUpTo(4, "tap hit5");
    play.tap("hit6 hita2 obj3 hitobj2");
    EXPECT_FALSE(play.has("use2"));
    // The same rod that was refused goes in once push1 has been pulled. The next one, tried at
    // hitobj4 out of turn, is deselected but stays in the bar.
    play.tap("backbtn backbtn push1 hit6 hita2 obj3 hitobj2 obj3 hitobj4");
    EXPECT_TRUE(play.has("use2"));
    EXPECT_FALSE(play.has("use4"));
    EXPECT_EQ(play.state()["selected"], 0);
    EXPECT_TRUE(play.canTouch("obj3"));
}

TEST_F(Room4, ARodIsPlayedOnceBehindTheBlockerAndTheFourthOpensTheCupboard) {
    play.playUpTo(4, "tap hitobj2");
    play.run({"tap hitobj2", "wait 200"});
    // 200 ms in, the animation must be somewhere between its ends, so the frame is bounded and not
    // fixed. It rests at 26 and is still there after the view has been left and entered again.
    EXPECT_THAT(play.frame("holes1"), testing::AllOf(testing::Gt(2), testing::Lt(26)));
    EXPECT_EQ(play.node("obj3")["shown"], false);
    EXPECT_FALSE(play.canTouch("backbtn"));
    play("wait 300");
    play.run({"tap backbtn", "tap hita2"});
    EXPECT_EQ(play.frame("holes1"), 26);

    play.tap("obj3 hitobj3 obj3 hitobj4 obj3");
    play("tap hitobj5");
    // The bar is empty as soon as the fourth rod is used, but the cupboard's view s43 is checked
    // only after the rod has had 800 ms to play.
    EXPECT_EQ(play.state()["bar"], json::array());
    play("wait 800");
    EXPECT_EQ(play.state()["view"], "s43");
    EXPECT_EQ(play.node("obj3")["shown"], false);
    EXPECT_FALSE(play.canTouch("hita2"));
}

TEST_F(Room4, TheScrewsComeOutInAnyOrderAndAnEmptyHoleDoesNotCount) {
    play.playUpTo(4, "tap obj5");
    const int before = play.adverts();
    // hitobj7 is tapped twice and the second tap finds its hole empty. Three screws are therefore
    // out at the end of this line, and the television must wait for hitobj8.
    play.tap("obj5 hitobj9 obj5 hitobj7 obj5 hitobj7 backbtn hit7 obj5 hitobj6 obj5");
    EXPECT_EQ(play.frame("scrow4"), 3);
    play("tap hitobj8");
    EXPECT_EQ(play.state()["bar"], json::array());
    EXPECT_EQ(play.frame("tv"), 2);
    play("wait 300");
    EXPECT_TRUE(play.canTouch("object6"));
    EXPECT_EQ(play.adverts(), before + 1);
}

TEST_F(Room4, TheToolCaseStaysUntilItsScrewdriverIsTaken) {
    play.playUpTo(4, "tap object5");
    // Closed with the screwdriver still inside, the case stays in the bar at frame 2. Only after
    // object5 is taken does closing remove it.
    play.tap("close1");
    EXPECT_EQ(play.frame("obj4"), 2);
    play.tap("obj4 object5 close1");
    EXPECT_EQ(play.state()["bar"], json({5}));
}

} // namespace
} // namespace kelvarn
