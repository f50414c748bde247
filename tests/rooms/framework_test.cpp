// The framework, as room 2 shows it.
#include "support/play.hpp"

#include <gmock/gmock.h>

namespace kelvarn {
namespace {

using nlohmann::json;

class Framework : public testing::Test {
protected:
    /// Items 1, 18, 10, 11, 2, 3, 13 and 14, in that order.
    void gatherEight() {
        play.startLevel(2);
        play.tap("hit3 object1 backbtn hit2 cloth1 object18 backbtn hit4 object10 object11 backbtn "
                 "hit7 object2 backbtn hit8 object3 backbtn hit16 object13 backbtn hit6 object14 backbtn");
    }

    Play play;
};

TEST_F(Framework, BackLeadsToTheParentAndOtherViewsShowButDoNotOfferAThing) {
    play.playUpTo(2, "tap object4");
    EXPECT_EQ(play.state()["view"], "s2");
    EXPECT_FALSE(play.canTouch("hita4"));
    play.tap("backbtn");
    EXPECT_EQ(play.state()["view"], "s1");
    EXPECT_EQ(play.node("colorcup.object4")["shown"], true);
    EXPECT_FALSE(play.canTouch("object4"));
    play.tap("hita1 object4 backbtn backbtn");
    EXPECT_EQ(play.node("colorcup.object4")["shown"], false);
    EXPECT_FALSE(play.canTouch("backbtn"));
}

TEST_F(Framework, EveryShowingOfTheMainViewLeavesItsClockRunning) {
    play.startLevel(2);
    const int before = play.state()["seconds"][1];
    // Each showing comes sooner than a tick, so a clock that started anew would never tick.
    for (int visit = 0; visit < 10; ++visit)
        play.run({"tap hit3", "wait 400", "tap backbtn", "wait 400"});
    EXPECT_NEAR(play.state()["seconds"][1].get<int>() - before, 8, 1);
}

TEST_F(Framework, TheBarPagesAndClosesEveryGap) {
    gatherEight();
    EXPECT_FALSE(play.canTouch("prev_inv"));
    EXPECT_FALSE(play.canTouch("obj3"));
    play.tap("next_inv");
    EXPECT_TRUE(play.canTouch("obj3"));
    EXPECT_FALSE(play.canTouch("obj1"));
    EXPECT_FALSE(play.canTouch("next_inv"));
    play.tap("prev_inv");

    play.room()->flags().set({"opentool"});
    play.room()->freefun(1);
    EXPECT_EQ(play.state()["bar"], json({11, 2, 3, 13, 14}));
    EXPECT_TRUE(play.canTouch("obj14"));
    EXPECT_FALSE(play.canTouch("next_inv"));
}

TEST_F(Framework, AnyTargetEndsTheSelectionAndOnlyTheRightItemFiresItsRule) {
    gatherEight();
    play.tap("obj11 bags obj18");
    EXPECT_EQ(play.node("obj18")["glow"], true);
    EXPECT_EQ(play.node("pos2")["glow"], true);
    play.tap("hitobj1");
    EXPECT_EQ(play.state()["selected"], 0);
    EXPECT_EQ(play.node("pos2")["glow"], false);
    EXPECT_FALSE(play.has("use1"));

    play.run({"tap obj2", "tap hitobj1", "wait 599"});
    EXPECT_EQ(play.adverts(), 1);
    for (const char* covered : {"close4", "obj1", "next_inv"})
        EXPECT_FALSE(play.canTouch(covered)) << covered;
    play.run({"wait 1", "tap diamnd12"});
    play.tap("close4");
    EXPECT_EQ(play.state()["bar"], json({1, 18, 10, 3, 13, 14, 12}));
}

TEST_F(Framework, AnOpenPanelCoversTheViewAndTheOptionsButNotTheBar) {
    gatherEight();
    play.tap("obj1 obj11");
    EXPECT_EQ(play.state()["panel"], 9);
    EXPECT_EQ(play.state()["selected"], 11);
    EXPECT_EQ(play.node("panel9_mc")["origin"], json({550.4, 314.4}));
    EXPECT_EQ(play.node("inventory.obj1")["shown"], false);
    EXPECT_FALSE(play.canTouch("hit12"));
    EXPECT_FALSE(play.canTouch("options"));
    play("tap close9");
    EXPECT_EQ(play.state()["selected"], 0);
    for (const char* freed : {"hit12", "options", "obj1"})
        EXPECT_TRUE(play.canTouch(freed)) << freed;
}

TEST_F(Framework, AnItemUsedUpWhileItsPanelIsOpenStaysGone) {
    play.playUpTo(2, "tap keyboardpuz.s5");
    play.run({"tap keyboardpuz.s5", "tap obj15", "wait 1000"});
    const json bar = play.state()["bar"];
    EXPECT_THAT(bar, testing::Not(testing::Contains(15)));
    play.tap("close6");
    EXPECT_EQ(play.state()["bar"], bar);
    EXPECT_EQ(play.node("inventory.obj15")["shown"], false);
}

TEST_F(Framework, TheCountedItemIsOfNoUseUntilItIsComplete) {
    play.playUpTo(2, "tap hit10");
    EXPECT_EQ(play.node("diamnd_txt")["text"], "1");
    play.tap("obj8 obj12 hitobj4");
    EXPECT_FALSE(play.has("use4"));

    Play later;
    later.playUpTo(2, "tap hitobj5");
    EXPECT_EQ(later.node("diamnd_txt")["text"], "3");
    later.tap("close8");
    EXPECT_EQ(later.frame("obj8.m1"), 2);
    EXPECT_EQ(later.frame("obj8.m2"), 1);
}

TEST_F(Framework, ClosingAPanelShutsAnUnsolvedLock) {
    play.playUpTo(2, "tap puzzleb4");
    play.tap("puzzleb4.z1 close10 obj4 canbox");
    EXPECT_EQ(play.frame("puzzleb4.z1"), 1);
}

TEST_F(Framework, LeavingDuringTheExitScoresNothingAndTheNextVisitStartsClean) {
    play.playUpTo(2, "tap hitobj9");
    play.run({"tap hitobj9", "tap options", "wait 500", "tap levelSelectBtn", "wait 5000"});
    EXPECT_EQ(play.state()["screen"], "levelpage");
    EXPECT_EQ(play.state()["scores"][1], 0);
    play.startLevel(2);
    EXPECT_EQ(play.state()["flags"], json::array());
}

TEST(Room2, TheLittlePianoWantsItsTuneInOrderAndItsCardSeen) {
    Play play;
    play.playUpTo(2, "tap obj9");
    const std::string tune = "piyanopuz.s1 piyanopuz.s2 piyanopuz.s3 piyanopuz.s4";
    play.tap("hit9 " + tune + " obj9 clues1 close2");
    EXPECT_EQ(play.frame("piyanopuz.score"), 1);
    play.tap(tune);
    EXPECT_FALSE(play.has("ph19")) << "the first press only resets the keys";
    play.tap(tune);
    EXPECT_TRUE(play.has("ph19"));
    play.tap("backbtn hit9");
    EXPECT_EQ(play.frame("piyanopuz.score"), 2);
    EXPECT_FALSE(play.canTouch("piyanopuz.s1"));
}

} // namespace
} // namespace kelvarn
