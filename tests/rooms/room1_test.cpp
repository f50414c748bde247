// What room 1 does differently from the other rooms.
#include "support/play.hpp"

#include <gmock/gmock.h>

namespace kelvarn {
namespace {

using nlohmann::json;

// GoogleTest builds a new fixture object for each test, so each one gets its own Play and has to
// bring the room to the state it needs. Play::playUpTo stops short of the command it is given,
// which is why that command often comes next in the test itself.
class Room1 : public testing::Test {
protected:
    Play play;
};

TEST_F(Room1, AsksForAnAdvertAtEightUsesAndAtNoPuzzle) {
    play.startLevel(1);
    play.run(walkthrough(1));
    EXPECT_EQ(play.adverts(), 8);
}

// Each wall has its own way on: bg1 offers next_btn but not prev_btn. A close-up hides next_btn,
// and one back_btn from fish, four taps deep, lands on the wall itself. Entering kit2 from the
// second wall and going back must lead to bg2, not to bg1.
TEST_F(Room1, BackLeadsToTheWallAndEachWallHasItsOwnButton) {
    play.startLevel(1);
    EXPECT_FALSE(play.canTouch("prev_btn"));
    play.tap("hit1 flowerszoom dublezoom fish");
    EXPECT_FALSE(play.canTouch("next_btn"));
    play.tap("back_btn");
    EXPECT_EQ(play.state()["view"], "bg1");
    play.tap("next_btn kit2 back_btn");
    EXPECT_EQ(play.state()["view"], "bg2");
    EXPECT_FALSE(play.canTouch("next_btn"));
    EXPECT_FALSE(play.canTouch("back_btn"));
}

TEST_F(Room1, ItsClockRunsBehindTheOptionsAndEndsWithTheRoom) {
    play.startLevel(1);
    play.run({"wait 7000", "tap options", "wait 60000"});
    // 7000 ms before the options and 60000 ms behind them make 67 seconds, so the text reads 01:07
    // only if the clock went on running under the options.
    EXPECT_EQ(play.node("time_txt")["text"], "01:07");
    play("tap levelSelectBtn");
    play.startLevel(1);
    // 6000000 ms are exactly 100 minutes. A clock carried over from the first visit would show
    // 101:07, and the minutes are not folded into hours.
    play("wait 6000000");
    EXPECT_EQ(play.node("time_txt")["text"], "100:00");
}

TEST_F(Room1, KeepsTheSelectionOnAMissAndOpensAndClosesPanelsAtOnce) {
    play.playUpTo(1, "tap clock_mc");
    // A tap on something the item does not fit leaves item 8 in hand, so the next tap on clock_mc
    // can use it without selecting it again.
    play.tap("dome");
    EXPECT_EQ(play.state()["selected"], 8);
    EXPECT_TRUE(play.has("hi5"));
    play("tap clock_mc");
    EXPECT_EQ(play.state()["selected"], 0);
    EXPECT_FALSE(play.has("hi5"));
    EXPECT_FALSE(play.shown("back_btn"));

    play.run({"wait 300", "tap obj12"});
    EXPECT_TRUE(play.has("pc"));
    const json close = play.node("close5")["origin"];
    // Only a press is sent, with no release, so the panel has to close on the way down. Item 12
    // stays selected afterwards although its glow is off.
    play("down " + close[0].dump() + " " + close[1].dump());
    EXPECT_EQ(play.state()["panel"], 0);
    EXPECT_EQ(play.state()["selected"], 12);
    EXPECT_EQ(play.node("obj12")["glow"], false);
}

TEST_F(Room1, TheRingsCountOnlyAfterTheTeaAndAreThenOutOfReach) {
    play.startLevel(1);
    // Played before the tea, the whole sequence leaves a8 unset. After obj1 has gone to teacupp
    // the two pairs are played the other way round, and that counts as well.
    play.tap("hit6 log1 log2 ke1 ke2");
    EXPECT_FALSE(play.has("a8"));
    play.tap("back_btn hit1 object1 back_btn hit2 obj1 teacupp back_btn hit7 hit_zoom ke1 ke2 log1 log2");
    EXPECT_EQ(play.state()["view"], "page7");
    EXPECT_FALSE(play.canTouch("hit_zoom"));
    play.tap("back_btn");
    EXPECT_FALSE(play.canTouch("hit6"));
    EXPECT_EQ(play.frame("self1"), 2);
}

TEST_F(Room1, AFlowerIsWateredOnceAndTheCanComesBackUnselected) {
    play.playUpTo(1, "tap fl1");
    // The can is still selected from the walkthrough. It is out of the bar while it pours, and 650
    // ms later it is back with nothing selected, so each further flower needs a new tap on obj5.
    play("tap fl3");
    EXPECT_FALSE(play.shown("obj5"));
    play("wait 650");
    EXPECT_EQ(play.state()["selected"], 0);
    // fl3 has had its water, so the can is not spent on it and stays selected. That is why the
    // next list can begin with fl5 and no obj5 before it.
    play.tap("obj5 fl3");
    EXPECT_EQ(play.state()["selected"], 5);
    // With fl3 from before, these make four watered flowers: fl3, fl5, fl1 and fl2. No bloom may
    // show yet; the fifth, fl4, sets a29, brings out the blooms and uses up the can.
    play.tap("fl5 obj5 fl1 obj5 fl2");
    EXPECT_FALSE(play.has("a29"));
    EXPECT_FALSE(play.shown("bloom")) << "four blooms would tell the order before it counts";
    play.tap("obj5 fl4");
    EXPECT_TRUE(play.has("a29"));
    EXPECT_TRUE(play.shown("fl1.bloom"));
    EXPECT_TRUE(play.shown("fl4.bloom"));
    EXPECT_FALSE(play.shown("obj5"));
}

TEST_F(Room1, TheBulbComesBackFromALampAndLeavesAGapAtTheBureau) {
    play.playUpTo(1, "tap dome2");
    play.tap("dome2");
    EXPECT_FALSE(play.shown("obj9"));
    play.tap("back_btn kit4");
    EXPECT_EQ(play.frame("lamp2"), 1);
    play.tap("obj9 dome2 back_btn prev_btn");

    // Item 1 goes in behind the bulb so that the bulb's slot has a neighbour. When the tiles are
    // solved the slot becomes 0 and item 1 keeps its place, giving 12, 6, 0, 1. Taking object10
    // then closes the gap, giving 12, 6, 1, 10.
    play.room()->inventory().addstorage(1);
    play.tap("hit7 j1 j4 j2 j3");
    EXPECT_EQ(play.state()["bar"], json({12, 6, 0, 1}));
    play.tap("object10");
    EXPECT_EQ(play.state()["bar"], json({12, 6, 1, 10}));
}

TEST_F(Room1, TheBureauTilesPlayFromTheWallTooAndThereKeepTheBulb) {
    play.playUpTo(1, "tap hit7");
    EXPECT_EQ(play.state()["bar"], json({12, 6, 9}));
    // The same four tiles in the same order as at the bureau, but tapped from the wall. The third
    // leaves a27 unset, the fourth sets it within 200 ms, and item 9 stays in the bar.
    play.tap("j1 j4 j2");
    EXPECT_FALSE(play.has("a27"));
    play.run({"tap j3", "wait 200"});
    EXPECT_TRUE(play.has("a27"));
    EXPECT_EQ(play.frame("self1"), 3);
    EXPECT_FALSE(play.canTouch("object10")) << "the boxes are taken at the bureau only";
    EXPECT_EQ(play.state()["bar"], json({12, 6, 9}));

    play.tap("hit7");
    EXPECT_EQ(play.state()["view"], "page7");
    EXPECT_EQ(play.frame("self"), 3);
    play.tap("object10 back_btn");
    EXPECT_EQ(play.state()["bar"], json({12, 6, 9, 10}));
    EXPECT_FALSE(play.shown("self1.object10"));
}

TEST_F(Room1, AWrongHoleSpoilsTheOcarinaUntilItIsClosedAndBackStaysOffTheWall) {
    play.playUpTo(1, "tap holl1");
    // holl8 comes first, so the three right holes after it do not count. Closing the panel and
    // opening it again clears the mistake, and the right holes may then be taken in another order,
    // here 3, 1, 2.
    play.tap("close5 obj12 holl8 holl1 holl2 holl3");
    EXPECT_FALSE(play.has("a33"));
    play.tap("close5 obj12 holl3 holl1 holl2");
    EXPECT_TRUE(play.canTouch("object13"));
    EXPECT_EQ(play.state()["view"], "bg1");
    EXPECT_FALSE(play.shown("back_btn"));
}

TEST_F(Room1, ThePowerFailsAtTheThirdEventWhereverThatIs) {
    play.startLevel(1);
    // Plays the walkthrough up to the lantern but leaves object6 out. That holds one event back,
    // so the power is still on at the lantern and fails later, when object6 is taken in another
    // view.
    for (const std::string& command : walkthrough(1)) {
        if (command == "tap lendern")
            break;
        if (command != "tap object6")
            play(command);
    }
    play.tap("lendern");
    EXPECT_TRUE(play.canTouch("finallighting"));
    EXPECT_FALSE(play.shown("powercut_mc"));
    play.tap("back_btn hit4");
    EXPECT_FALSE(play.canTouch("finallighting"));

    play.tap("back_btn next_btn kit3 object6");
    EXPECT_TRUE(play.shown("powercut_mc1"));
    EXPECT_FALSE(play.shown("lightning")) << "the flash is over";
    play.tap("back_btn");
    EXPECT_TRUE(play.shown("power2_mc"));
    EXPECT_FALSE(play.canTouch("kit3"));
    play.tap("prev_btn");
    EXPECT_FALSE(play.canTouch("hit1"));
    EXPECT_TRUE(play.shown("power1_mc"));
    EXPECT_FALSE(play.shown("mains")) << "the wall's lamps go out with its close-ups";
    play.tap("hit4 finallighting obj14 lernd1");
    EXPECT_EQ(play.state()["selected"], 14) << "there is no candle to light yet";
}

TEST_F(Room1, AUseOnTheLanternCountsHoweverSoonItIsLeft) {
    play.playUpTo(1, "tap lernd1");
    // The two commands run with no wait between them, so a36 must be set by the tap itself and not
    // by something that comes after the view is left.
    play.run({"tap lernd1", "tap back_btn"});
    EXPECT_TRUE(play.has("a36"));
    play.tap("hit4 finallighting obj14");
    EXPECT_EQ(play.frame("lerndern"), 3);
    // The second use sets a35 and clears a36 again. The main view and the lantern's own frame are
    // then checked separately, since both have to follow it.
    play.run({"tap lernd1", "tap back_btn"});
    EXPECT_TRUE(play.has("a35"));
    EXPECT_FALSE(play.has("a36"));
    EXPECT_FALSE(play.shown("power1_mc"));
    EXPECT_TRUE(play.shown("mains")) << "the lamps come back with the light";
    play.tap("hit4 finallighting");
    EXPECT_EQ(play.frame("lerndern"), 5);
}

} // namespace
} // namespace kelvarn
