// What is special to room 3: the switch and the fan, the clock's drag, the two boxes and the door.
#include "support/play.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace kelvarn {
namespace {

using nlohmann::json;

// Besides the game, the fixture holds the two steps that the clock tests share: goToTheClock
// brings the room to the clock, and turn drags one grip and reports the result. turn reads the
// positions anew on each call, so it can be called for one grip after another.
class Room3 : public testing::Test {
protected:
    /// Drags a grip of the clock through `sweep` degrees in `moves` moves, at `reach` times its own radius.
    /// Tells whether that finished it.
    bool turn(int grip, double sweep, int moves, double reach = 1) {
        const json hub = play.node("bigneedle")["origin"];
        const json start = play.node("sev" + std::to_string(grip))["origin"];
        const Point centre{hub[0], hub[1]};
        const Point arm{start[0].get<double>() - centre.x, start[1].get<double>() - centre.y};
        // Turns the line from the hub to the grip by the given degrees and scales it, then gives
        // the point as text for a command. A scale of 1 stays on the grip's own circle, 0.5 is
        // halfway to the hub.
        const auto at = [&](double degrees, double scale) {
            const Point turned = Matrix::rotation(degrees).map(arm);
            return " " + std::to_string(centre.x + turned.x * scale) + " " +
                   std::to_string(centre.y + turned.y * scale);
        };
        // The press is at the grip's own radius whatever the reach, since it has to land on the
        // grip; the finger strays only from the first move on.
        play("down" + at(0, 1));
        // The moves split the sweep evenly: 268 degrees in 2 moves go to 134 and then 268, so a
        // quick finger makes very large jumps.
        for (int move = 1; move <= moves; ++move)
            play("move" + at(sweep * move / moves, reach));
        play("up" + at(sweep, reach));
        // Either sign will do, as openclock appears with the last grip while lite at frame 2 marks
        // a finished one. It is read right after the release, before the 300 ms wait.
        const bool finished = play.has("openclock") || play.frame("lite") == 2;
        play("wait 300");
        return finished;
    }

    void goToTheClock() {
        play.startLevel(3);
        play.tap("hit15 yellowf object5 backbtn obj5 clues close3 hit9 hitff");
    }

    Play play;
};

/// The arrows on the clock card, in degrees clockwise.
constexpr double sweeps[] = {-236, 268, 238, -166, 128};

// One way of handling a grip. A negative overshoot lets go before the arrow's end, and reach is a
// multiple of the grip's radius.
struct Finger {
    const char* name;
    int moves;
    double reach;
    /// How far past the arrow's end it lets go, in degrees.
    double overshoot;
};

class Room3Finger : public Room3, public testing::WithParamInterface<Finger> {};

// The four fingers differ in number of moves, distance from the hub and stopping point, between 10
// degrees short and 25 too far. The last argument puts the finger's name into the test's name, so
// a failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(Clock, Room3Finger,
                         testing::Values(Finger{"Slow", 400, 1, 0}, Finger{"Quick", 2, 1, 0},
                                         Finger{"Short", 12, 0.5, -10}, Finger{"Wide", 5, 1.4, 25}),
                         [](const auto& finger) { return finger.param.name; });

TEST_P(Room3Finger, OpensItByTheArrowsOfTheCard) {
    const Finger& finger = GetParam();
    goToTheClock();
    // The grips have an order of their own, 3, 1, 5, 4, 2. The assertion at the top of each pass
    // shows that the clock has not opened early.
    for (const int grip : {3, 1, 5, 4, 2}) {
        ASSERT_FALSE(play.has("openclock"));
        const double sweep = sweeps[grip - 1];
        // copysign gives the overshoot the direction of the arrow. Grip 1 turns by -236, so 25 too
        // far is -261 and 10 short is -226.
        EXPECT_TRUE(
            turn(grip, sweep + finger.overshoot * std::copysign(1, sweep), finger.moves, finger.reach))
            << "grip " << grip;
    }
    EXPECT_EQ(play.state()["view"], "s17");
    EXPECT_EQ(play.state()["bar"], json::array());
    EXPECT_TRUE(play.canTouch("object16"));
}

TEST_F(Room3, AGripTurnedTheWrongWayOrNotFarEnoughSpringsBack) {
    goToTheClock();
    for (int grip = 1; grip <= 5; ++grip) {
        SCOPED_TRACE(grip);
        const double sweep = sweeps[grip - 1];
        // A full circle less in the other direction: for grip 1, -236 becomes 124. The finger ends
        // at the right angle but came the wrong way round, so the end point alone must not count.
        EXPECT_FALSE(turn(grip, sweep - std::copysign(360, sweep), 20));
        // 36 degrees short, for grip 1 at -200, is refused, while the short finger's 10 degrees
        // are accepted. Any tolerance in the clock has to lie between the two.
        EXPECT_FALSE(turn(grip, sweep - std::copysign(36, sweep), 20));
        EXPECT_EQ(play.node("bigneedle")["rotation"], 0);
    }
}

TEST_F(Room3, TheFanRunsOnceBehindTheBlocker) {
    play.playUpTo(3, "tap board");
    // The second tap on the board comes while the first is still at work and must not disturb it.
    // After 310 ms in all the main view is up and the fan is running.
    play.run({"tap board", "wait 150", "tap board", "wait 160"});
    EXPECT_EQ(play.state()["view"], "bg1");
    EXPECT_EQ(play.frame("fans"), 2);
    play("wait 550");
    EXPECT_EQ(play.frame("fans"), 3);
    // 860 ms after the first tap the fan is already at frame 3, yet the view is still covered and
    // ph12 unset. Both change together within the next 60 ms.
    EXPECT_FALSE(play.canTouch("hit1"));
    EXPECT_FALSE(play.has("ph12"));
    play("wait 60");
    EXPECT_TRUE(play.has("ph12"));

    play("tap hit14");
    EXPECT_EQ(play.frame("switchfit"), 3);
    EXPECT_FALSE(play.canTouch("board"));
    play("tap backbtn");
    EXPECT_EQ(play.frame("switchfit"), 2);
    EXPECT_TRUE(play.canTouch("zoomrod"));
}

TEST_F(Room3, TheSwitchLeadsToTheFanEvenAfterItsViewWasLeft) {
    play.playUpTo(3, "tap board");
    play.run({"tap board", "wait 100", "tap backbtn", "wait 150"});
    EXPECT_FALSE(play.canTouch("hit1"));
    // The main view is entered a second time, so the fan's 600 ms begin again.
    play("wait 600");
    // Counted from backbtn at 100 ms, the fan's 600 ms would have ended at 700. At 850 ms ph12 is
    // still unset, so the later entry through the switch is the one that counts.
    EXPECT_FALSE(play.has("ph12"));
    play("wait 100");
    EXPECT_TRUE(play.canTouch("zoomrod"));
}

TEST_F(Room3, TheMainViewUncoversTheOptionsEvenUnderAPanel) {
    play.playUpTo(3, "tap board");
    play.tap("backbtn hit12 object18 backbtn hit14");
    // The panel is opened before the switch has led back to the main view. That change then
    // happens underneath it and has to take ophide away although panel 10 stays open.
    play.run({"tap board", "tap obj18"});
    EXPECT_EQ(play.node("ophide")["shown"], true);
    play("wait 350");
    EXPECT_EQ(play.state()["view"], "bg1");
    EXPECT_EQ(play.state()["panel"], 10);
    EXPECT_EQ(play.node("ophide")["shown"], false);
    EXPECT_TRUE(play.canTouch("options"));
}

TEST_F(Room3, TheCardBehindTheSunflowersIsSeenUntilItIsTakenAndNotAfter) {
    play.startLevel(3);
    EXPECT_TRUE(play.shown("object5"));
    play.tap("hit15");
    EXPECT_TRUE(play.shown("object5"));
    play.tap("yellowf object5 backbtn");
    EXPECT_FALSE(play.shown("object5"));
    play.tap("hit15");
    // The sunflowers are back at their first frame on a new visit, but the card must not return
    // with them.
    EXPECT_EQ(play.frame("sunflowers"), 1);
    EXPECT_FALSE(play.shown("object5"));
}

TEST_F(Room3, TheMicrowaveKeepsEachOfItsStages) {
    int stage = 0;
    // Each stage gets a game of its own, stopped just before the named tap. The frames count up
    // from 1 at owen1 to 6 at object9, and coming back through hit5 must offer the same next step.
    for (const char* next : {"owen1", "hitobj2", "owen2", "owen3", "owen4", "object9"}) {
        Play fresh;
        fresh.playUpTo(3, std::string("tap ") + next);
        fresh.tap("backbtn");
        EXPECT_EQ(fresh.frame("microowen"), ++stage);
        fresh.tap("hit5");
        EXPECT_TRUE(fresh.canTouch(next)) << next;
    }
}

TEST_F(Room3, TheCashBoxStartsAfreshUntilItIsOpenAndStaysUntilItIsEmpty) {
    play.playUpTo(3, "tap puzzlec3.z2");
    // The box is closed halfway through its puzzle, and on opening it again the first wheel stands
    // at frame 1.
    play.tap("close8 obj12 boxclick");
    EXPECT_EQ(play.frame("puzzlec3.z1"), 1);

    Play opened;
    opened.playUpTo(3, "tap object14");
    opened.tap("close8");
    EXPECT_EQ(opened.node("obj12.object13")["shown"], false);
    EXPECT_EQ(opened.node("obj12.object14")["shown"], true);
    // Item 13 is already out when this box is first closed, and 14 is still inside. Once 14 is
    // taken too, closing removes item 12 from the bar.
    opened.tap("obj12 object14 close8");
    EXPECT_EQ(opened.state()["bar"], json({13, 14}));
}

TEST_F(Room3, EachStudFitsOneSocketAndTheFourthOpensTheCubeBox) {
    play.playUpTo(3, "tap cups");
    EXPECT_EQ(play.frame("obj16.st1"), 1);
    EXPECT_EQ(play.frame("obj16.st3"), 2);
    const int adverts = play.adverts();
    // Stud 22 is refused by hitobj9 and accepted by hitobj10, where it is the third and asks for
    // no advert. The fourth, obj14 in hitobj9, opens the box and asks for one.
    play.tap("cups draw1 object22 obj16 obj22 hitobj9");
    EXPECT_FALSE(play.has("use9") || play.has("use10"));
    play.tap("obj22 hitobj10");
    EXPECT_EQ(play.adverts(), adverts);
    play.run({"tap obj14", "tap hitobj9"});
    EXPECT_TRUE(play.canTouch("object17"));
    EXPECT_EQ(play.adverts(), adverts + 1);
    play.tap("close9");
    EXPECT_EQ(play.frame("obj16"), 2);
    EXPECT_EQ(play.frame("obj16.st1"), 2);
}

TEST_F(Room3, TheKnobsTurnInOrderWithNoWayBack) {
    play.playUpTo(3, "tap nob");
    for (const std::string knob : {"nob", "nob1", "nob2"}) {
        // At each knob all four names are tried, so exactly the next one may answer and backbtn
        // never does.
        for (const char* other : {"nob", "nob1", "nob2", "backbtn"})
            EXPECT_EQ(play.canTouch(other), other == knob) << other << " at " << knob;
        play("tap " + knob);
    }
    EXPECT_FALSE(play.canTouch("options"));
    // Six locks, four use rules and the fourth stud.
    EXPECT_EQ(play.adverts(), 11);
    // The end is pinned between two moments: at 380 ms the screen is still addlevel, at 420 ms it
    // is escapepage.
    play("wait 380");
    EXPECT_EQ(play.state()["screen"], "addlevel");
    play("wait 40");
    EXPECT_EQ(play.state()["screen"], "escapepage");
}

} // namespace
} // namespace kelvarn
