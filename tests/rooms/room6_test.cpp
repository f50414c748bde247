// What is special to room 6.
#include "stage/geometry.hpp"
#include "support/solver.hpp"

#include <gmock/gmock.h>

#include <sstream>

namespace kelvarn {
namespace {

using nlohmann::json;

// solve works on whatever state the lock is in when it is called, so a test first taps its way to
// the lock's view and then solves it by name.
class Room6 : public testing::Test {
protected:
    void solve(const std::string& name) {
        Room& room = *play.room();
        // Finds the lock's entry in the room's table by name and lets solution turn it and the
        // live widget into commands. The name must be in the table, because the result of the
        // search is used unchecked. The 1000 ms afterwards let whatever the lock sets off finish.
        play.run(solution(*std::ranges::find(room.table().widgets, name, &Widget::name), room.at(name)));
        play("wait 1000");
    }

    Play play;
};

TEST_F(Room6, ItsWalkthroughAsksForTenAdvertsAndUsesUpEveryItem) {
    play.playUpTo(6, "tap hitobj7");
    EXPECT_EQ(play.state()["bar"], json({12}));
    play.run({"tap hitobj7", "wait 1300"});
    // The door is fully open after 1300 ms and the way back is shut, but the screen changes only
    // by 1700 ms.
    EXPECT_EQ(play.frame("dor"), 6);
    EXPECT_FALSE(play.canTouch("back_btn"));
    play("wait 400");
    EXPECT_EQ(play.state()["screen"], "escapepage");
    EXPECT_EQ(play.adverts(), 10);
}

TEST_F(Room6, TheLocksStayShutUntilTheirCluesHaveBeenSeen) {
    play.startLevel(6);
    // Each row holds the way to a lock, the lock, the flag it would set and the way back. The
    // right solution is entered without its clue, so the flag must stay unset. The third lock lies
    // one view deep, hence its single back_btn.
    for (const auto& [way, lock, solved, back] :
         {std::array{"hit2 hita1", "gnpz", "aml", "back_btn back_btn"},
          std::array{"hit3 hita2", "crpz", "aml1", "back_btn back_btn"},
          std::array{"hit6 hita4", "pri", "aml2", "back_btn"}}) {
        play.tap(way);
        solve(lock);
        EXPECT_FALSE(play.has(solved)) << lock;
        play.tap(back);
        EXPECT_EQ(play.state()["view"], "bg1") << lock;
    }
}

TEST_F(Room6, TheBlockerStaysUpWhileEitherAPanelOrAnAnimationNeedsIt) {
    // The visor comes to rest under an open panel.
    play.playUpTo(6, "tap hita3");
    // The visor starts first and the panel opens over it. When the visor comes to rest after its
    // run, panel_stop has to stay up for the panel, and only close2 may free the view.
    play.run({"tap hita3", "tap invent.obj7", "wait 2000"});
    EXPECT_EQ(play.frame("blkcp4"), 5);
    EXPECT_EQ(play.node("panel_stop")["shown"], true);
    play.tap("close2");
    EXPECT_TRUE(play.canTouch("object3"));

    // A panel is closed while the visor still moves.
    Play other;
    other.playUpTo(6, "tap hita3");
    // The reverse case: the panel closes 650 ms into the visor's movement, which still needs the
    // blocker. 300 ms later it is down.
    other.run({"tap hita3", "tap invent.obj7", "wait 650", "tap close2"});
    EXPECT_EQ(other.node("panel_stop")["shown"], true);
    other("wait 300");
    EXPECT_EQ(other.node("panel_stop")["shown"], false);
}

TEST_F(Room6, TheNoteAndTheOrchardBoxDoNotShareAGuard) {
    play.playUpTo(6, "tap close4");
    // Only a note that outlived the wheels could set its guard.
    play.room()->flags().set(fr(2));
    play.tap("close4");
    // With fr(2) already set, closing the panel must still put item 11 into the bar. If both
    // shared that guard, 11 would be missing here.
    EXPECT_EQ(play.state()["bar"], json({6, 11}));
}

TEST_F(Room6, BackIsAtFullStrengthAfterEveryPress) {
    play.startLevel(6);
    play.tap("hit1");
    // The strength is lowered by hand to something a press can visibly restore; otherwise the
    // check would pass without any work being done.
    play.room()->backButton().setAlpha(0.25);
    play.tap("back_btn");
    EXPECT_EQ(play.node("back_btn")["alpha"], 1.0);
    EXPECT_EQ(play.state()["view"], "bg1");
}

TEST_F(Room6, TheLettersGoInOnlyWhenAllFourAreHeld) {
    play.playUpTo(6, "tap object9");
    // One letter is still lying in the other view, so the text reads 3. The use is refused and the
    // item deselected, but no letter is lost.
    play.tap("back_btn hit8 hita11 invent.obj2 hitobj3");
    EXPECT_FALSE(play.has("use3"));
    EXPECT_EQ(play.state()["selected"], 0);
    EXPECT_EQ(play.node("butt_txt")["text"], "3");

    play.tap("back_btn back_btn hit7");
    EXPECT_EQ(play.state()["view"], "s16");
    // With the fourth letter fetched, the holes are filled in the order 6, 4, 3, 5 to show that it
    // is free. The text falls to 1 after three of them, and kkh waits for the last.
    play.tap("object9 back_btn hit8 hita11 invent.obj2 hitobj6 invent.obj2 hitobj4 invent.obj2 hitobj3");
    EXPECT_EQ(play.node("butt_txt")["text"], "1");
    EXPECT_FALSE(play.has("kkh"));
    play.tap("invent.obj2 hitobj5");
    EXPECT_EQ(play.state()["view"], "s19");
    EXPECT_TRUE(play.canTouch("object10"));
    EXPECT_FALSE(play.canTouch("hita11"));
}

TEST_F(Room6, TheWheelsAreReachedFromThreeViewsAndBackLeadsToTheFireplace) {
    play.playUpTo(6, "tap hita5");
    EXPECT_FALSE(play.canTouch("hita95"));
    // Each round starts from s12, where the one before ended, so the later ways begin with a
    // back_btn. Whichever way is taken in, going back must lead to s12.
    for (const char* way : {"dorbr.hita5", "back_btn bbb.hita5", "back_btn hit10 drage.hita5"}) {
        play.tap(way);
        EXPECT_EQ(play.state()["view"], "s14") << way;
        play.tap("back_btn");
        EXPECT_EQ(play.state()["view"], "s12") << way;
    }
}

// Only a lock's own view plays it, so a lock cut in two by the edge of another view would seem to do nothing.
TEST_F(Room6, EveryLockIsWhollyInAViewOrOutOfIt) {
    play.startLevel(6);
    std::istringstream tour(
        "hit1 back_btn hit2 hita1 back_btn hita6 back_btn back_btn hit3 hita2 back_btn back_btn "
        "hit6 hita4 back_btn hit4 back_btn hit5 hita95 back_btn back_btn hit7 back_btn hit8 "
        "hita11 back_btn back_btn hit9 back_btn hit10 hita24");
    // Each word of the tour is one tap, and the locks are measured after every one of them, so the
    // views passed on the way are checked as well as those at the ends.
    for (std::string way; tour >> way;) {
        play.tap(way);
        for (const char* lock : {"gnpz", "crpz", "pri"}) {
            const json seen = play.node(lock);
            const Rect bounds{seen["x"], seen["y"], seen["w"], seen["h"]};
            // A lock passes if it is hidden, lies wholly inside the room's area or does not touch
            // it at all. What remains is the case of a lock lying across the edge.
            EXPECT_TRUE(!seen["shown"] || roomArea.contains(bounds) || !roomArea.overlaps(bounds))
                << lock << " is cut by the edge of " << play.state()["view"];
        }
    }
}

TEST_F(Room6, ACasketSolvedWithoutItsScrollLeavesTheScrollToItsPanel) {
    play.playUpTo(6, "tap invent.obj10");
    play.tap("invent.obj6 cl34 close3 invent.obj6");
    EXPECT_EQ(play.frame("grn"), 1);
    play.tap("cl34");
    solve("stpz");
    EXPECT_TRUE(play.has("frr45"));
    // Solving the casket does not put the scroll into the bar: it still holds 6 and 10. The scroll
    // has to be taken as object12, and closing the panel after that uses up item 6.
    EXPECT_EQ(play.state()["bar"], json({6, 10}));

    play.tap("object12 close3 invent.obj10 bbx");
    solve("btn");
    play.tap("object11 close4");
    EXPECT_EQ(play.state()["bar"], json({12, 11}));
    play.tap("invent.obj11 close5");
    EXPECT_EQ(play.state()["bar"], json({12}));
}

} // namespace
} // namespace kelvarn
