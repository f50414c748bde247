// What is special to room 7.
#include "stage/geometry.hpp"
#include "support/play.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace kelvarn {
namespace {

using nlohmann::json;

// The bottle and the loudspeaker share one set-up because the two tests on them differ only in
// which ends first, the animation or the panel.
class Room7 : public testing::Test {
protected:
    /// Starts the loudspeaker's 1200 ms, and has the bottle's panel open 500 ms into them.
    void examineWhileCutting() {
        play.playUpTo(7, "tap hit3");
        play.tap("hit4 object10 back_btn hit3 hita16 obj1");
        // The cut is started before the panel is opened, since the open panel covers the view and
        // hitobj1 could no longer be reached.
        play.run({"tap hitobj1", "tap obj10", "wait 500"});
    }

    Play play;
};

TEST_F(Room7, AnAnimationThatEndsLeavesTheViewCoveredUnderAPanel) {
    examineWhileCutting();
    // 500 and 1000 ms are 1500, past the 1200 of the loudspeaker. Its end must not uncover the
    // view while the panel is still open.
    play("wait 1000");
    EXPECT_EQ(play.frame("spk"), 6);
    EXPECT_FALSE(play.canTouch("back_btn"));
    play.tap("close1");
    EXPECT_TRUE(play.canTouch("object2"));
}

TEST_F(Room7, APanelThatClosesLeavesTheViewCoveredOverAnAnimation) {
    examineWhileCutting();
    // 500 and 550 ms are 1050, so 150 ms of the animation remain after the panel has gone. At 1250
    // ms nothing covers the view any more.
    play.run({"tap close1", "wait 550"});
    EXPECT_FALSE(play.canTouch("back_btn"));
    play("wait 200");
    EXPECT_TRUE(play.canTouch("back_btn"));
}

TEST_F(Room7, TheLampShinesOnItsHubEvenIfItsViewIsLeftAtOnce) {
    play.playUpTo(7, "tap hitobj3");
    // Nothing is waited for between the two taps, so the hub has to show the lamp's final frame
    // even if the lamp was never watched to its end.
    play.run({"tap hitobj3", "tap back_btn"});
    EXPECT_EQ(play.frame("lmp1"), 7);
    EXPECT_FALSE(play.canTouch("hita3"));
}

TEST_F(Room7, TheForecastStaysOnItsHub) {
    play.playUpTo(7, "tap hita13");
    EXPECT_EQ(play.frame("jhj"), 2);
    EXPECT_EQ(play.frame("jhj.sppk1"), 5);
    EXPECT_FALSE(play.canTouch("hita15"));
}

TEST_F(Room7, TheTinsKeyLiesInTwoViewsButIsTakenOnce) {
    play.startLevel(7);
    // Visits the deeper view first and then comes back to the other, where the key is still lying.
    // It is taken through jddi1 on the main view and must then be gone from hita94's view too.
    play.tap("hit3 hita12 hita94 back_btn hita12");
    EXPECT_TRUE(play.canTouch("object16"));
    play.tap("back_btn back_btn");
    play.checkTouchAreas();
    play.tap("jddi1.object16 hit3 hita12 hita94");
    EXPECT_FALSE(play.canTouch("object16"));
    EXPECT_EQ(play.state()["bar"], json({16}));
}

TEST_F(Room7, ThePostcardsPanelHasNoGuardOfItsOwn) {
    play.playUpTo(7, "tap object11");
    // The path puzzle's method, run before the postcard is found, takes nothing.
    play.room()->freefun(1);
    play.tap("object11 back_btn obj11");
    // Sets the flag by hand before the panel is closed. Item 11 must leave the bar all the same,
    // so the count of it has to be 0.
    play.room()->flags().set(v(12));
    play.tap("close3");
    const json bar = play.state()["bar"];
    EXPECT_EQ(std::count(bar.begin(), bar.end(), 11), 0) << bar;
}

TEST_F(Room7, TheShellBoxWantsAllThreePearls) {
    play.playUpTo(7, "tap obj5");
    // Only two of the three are held, so hitobj5 refuses them, the selection is dropped and the
    // text stays at 2.
    play.tap("obj4 aab obj6 hitobj5");
    EXPECT_FALSE(play.has("use5"));
    EXPECT_EQ(play.state()["selected"], 0);
    EXPECT_EQ(play.node("butt_txt")["text"], "2");
}

TEST_F(Room7, TheShellBoxShutsItsGlassButKeepsItsPearls) {
    play.playUpTo(7, "tap hitobj6");
    play.tap("close2");
    // Closing shuts the glass, but the pearl already placed still shows on the item in the bar and
    // again when the panel opens. aab has to be tapped before the remaining places can be touched.
    EXPECT_EQ(play.frame("obj4.h"), 2);
    EXPECT_EQ(play.frame("obj4.e"), 1);
    play.tap("obj4");
    EXPECT_EQ(play.frame("bbl.h"), 2);
    EXPECT_FALSE(play.canTouch("hitobj6"));
    play.tap("aab");
    EXPECT_FALSE(play.canTouch("hitobj5"));
    // The two missing pearls go in and are used up, yet the box stays as item 4 because object9 is
    // still inside. Taking it and closing leaves 9 alone.
    play.tap("obj6 hitobj7 obj6 hitobj6 close2");
    EXPECT_EQ(play.state()["bar"], json({4}));
    play.tap("obj4 object9 close2");
    EXPECT_EQ(play.state()["bar"], json({9}));
}

// Only a lock's own view plays it, so a lock cut in two by the edge of another view would seem to do nothing.
TEST_F(Room7, EveryLockIsWhollyInAViewOrOutOfIt) {
    play.startLevel(7);
    std::istringstream tour(
        "hit1 back_btn hit2 hita1 back_btn back_btn hit5 hita7 back_btn back_btn hit6 hita8 "
        "back_btn back_btn hit4 hita2 back_btn hita3 back_btn hita4 hita5 back_btn back_btn "
        "hita6 back_btn hita9 hita10 back_btn back_btn hita11 back_btn back_btn hit3 hita12 "
        "back_btn hita15 back_btn hita13 hita14 back_btn back_btn hita16");
    // Each word is one tap, and all six locks are measured after it, including in views that have
    // no lock of their own.
    for (std::string way; tour >> way;) {
        play.tap(way);
        for (const char* lock : {"colorpzl", "cappzl", "numpzl", "dd", "clkpz", "ee"}) {
            const json seen = play.node(lock);
            const Rect bounds{seen["x"], seen["y"], seen["w"], seen["h"]};
            EXPECT_TRUE(!seen["shown"] || roomArea.contains(bounds) || !roomArea.overlaps(bounds))
                << lock << " is cut by the edge of " << play.state()["view"];
        }
    }
}

TEST_F(Room7, EachStepOfAPathLeadsToANeighbouringCell) {
    // The numbers are the cells of each path, so the loop compares one step fewer: 7 for clkpz and
    // 13 for ee.
    for (const auto& [lock, length] : {std::pair<std::string, int>{"clkpz", 8}, {"ee", 14}}) {
        Play game;
        game.playUpTo(7, "tap " + lock);
        for (int cell = 1; cell < length; ++cell) {
            const json from = game.node(lock + ".s" + std::to_string(cell));
            const json to = game.node(lock + ".s" + std::to_string(cell + 1));
            const auto apart = [&](const char* axis) {
                return std::abs(to[axis].get<double>() - from[axis].get<double>());
            };
            // The horizontal and vertical distances are added and divided by the cell's width. A
            // step to the side or up or down gives about 1, a diagonal one about 2, and 0.2 allows
            // for uneven placing.
            EXPECT_NEAR((apart("x") + apart("y")) / from["w"].get<double>(), 1, 0.2) << lock << " " << cell;
        }
    }
}

TEST_F(Room7, EndsOnTheDoorsHubWithNothingLeftToTouchAfterElevenAdverts) {
    play.playUpTo(7, "tap hitobj10");
    play.run({"tap hitobj10", "wait 650"});
    const json state = play.state();
    EXPECT_EQ(state["view"], "s27");
    EXPECT_EQ(state["bar"], json::array());
    EXPECT_EQ(state["adverts"], 11);
    EXPECT_EQ(play.frame("gncd"), 4);
    // Asks the game for everything that can be touched and expects nothing, which also covers
    // names a list of canTouch checks would miss.
    EXPECT_EQ(play("touchable")["nodes"], json::array());
    play("wait 400");
    EXPECT_EQ(play.state()["screen"], "escapepage");
}

} // namespace
} // namespace kelvarn
