/*
 * Tests the rules of each puzzle family on a `Bench`, mostly by pressing pieces and reading frames
 * back. An advert count of one tells that a puzzle accepted its solution, while `solved` reads the
 * flag, which may be set only after a delay. Most tests call `visit` first, because a widget takes
 * no press until its start delay is over. A lock that needs `gate` stays shut until the test sets
 * that flag, which lets presses go on past a complete solution.
 */
#include "bench.hpp"
#include "widgets/count_puzzle.hpp"
#include "widgets/dial_puzzle.hpp"
#include "widgets/keypad_puzzle.hpp"
#include "widgets/lights_puzzle.hpp"
#include "widgets/needle_puzzle.hpp"
#include "widgets/path_puzzle.hpp"
#include "widgets/rotate_puzzle.hpp"
#include "widgets/tile_swap_puzzle.hpp"

#include <gmock/gmock.h>

namespace kelvarn {
namespace {

using testing::Each;
using testing::ElementsAre;

KELVARN_FLAG(gate);
KELVARN_FLAG(open);

// The name is also that of the widget's node, so the needle puzzle has to pass the one that its
// drawing uses.
Lock lock(Condition needs = {}, const std::string& name = "puzzle") {
    return {name, {}, std::move(needs), open, toView("done")};
}

TEST(Dials, TakeNoPressBeforeTheStartOrAfterSuccessAndForgetASuccessThatWasLeft) {
    Bench bench(DialPuzzle{.lock = lock(), .dials = "z", .frames = 3, .code = {1, 2}});
    EXPECT_THROW(bench.press("z1"), std::runtime_error);
    bench.wait(300ms);
    // Both dials start at 1. This brings them to 3 and 2, and one more press wraps the first round
    // to 1, which completes the code 1, 2.
    bench.press("z1 z2 z1");
    EXPECT_EQ(bench.adverts(), 0);
    bench.press("z1");
    EXPECT_EQ(bench.adverts(), 1);
    EXPECT_THROW(bench.press("z1"), std::runtime_error);
    // The success is still pending here. `visit` shows the view afresh and then waits, which would
    // give a success that was not dropped the time to come through.
    bench.wait(299ms);
    bench.visit();
    EXPECT_FALSE(bench.solved());
    EXPECT_THAT(bench.framesOf("z", 2), Each(1));
}

TEST(Dials, LeaveFixedPiecesAlone) {
    Bench bench(DialPuzzle{.lock = lock(), .dials = "s", .frames = 7, .code = {2}, .fixed = {4, 6}});
    bench.visit();
    EXPECT_THAT(bench.framesOf("s", 3), ElementsAre(4, 6, 1));
    EXPECT_THROW(bench.press("s2"), std::runtime_error);
    // Piece 3 is the first one that turns, and a single press takes it from 1 to the 2 of the
    // code.
    bench.press("s3");
    EXPECT_EQ(bench.adverts(), 1);
}

TEST(Lights, CountPressesRatherThanCells) {
    struct Case {
        int cells;
        int groups;
        std::string presses;
        bool solves;
    };
    // Four presses of one cell fill a group. In the third row, both groups have their four by the
    // eighth press, so the last one comes after the success. In the fifth, the first group gets
    // its fifth press before the second has had any. The fourth row fails by going to the other
    // group too early.
    const Case cases[] = {
        {9, 1, "s1 s1 s1 s1", true},
        {9, 1, "s1 s2 s3 s5 s4", false},
        {8, 2, "s8 s7 s6 s5 s1 s1 s2 s3 s4", true},
        {8, 2, "s1 s2 s5 s3 s4 s6 s7 s8", false},
        {8, 2, "s1 s1 s2 s3 s4 s5 s6 s7 s8", false},
    };
    for (const Case& each : cases) {
        Bench bench(LightsPuzzle{lock(), each.cells, each.groups});
        bench.visit();
        bench.press(each.presses);
        EXPECT_EQ(bench.adverts() == 1, each.solves) << each.presses;
    }
}

TEST(Lights, ASingleGroupStillLightsAfterTooManyPresses) {
    // With the gate shut, the fourth press does not end the puzzle, so a fifth and a sixth can
    // follow.
    Bench bench(LightsPuzzle{lock(gate), 9, 1});
    bench.visit();
    bench.press("s1 s1 s1 s1 s1 s2");
    EXPECT_EQ(bench.piece("s2").frame(), 2);
}

TEST(Count, KeepsAFinishedButtonLitAndRemembersItOverVisits) {
    Bench bench(CountPuzzle{lock(), {{2, 4, {"first"}}, {1, 3, {"second"}}}});
    bench.visit();
    bench.press("s1 s1");
    bench.wait(1s);
    EXPECT_EQ(bench.piece("s1").frame(), 2);
    EXPECT_EQ(bench.piece("r1").frame(), 4);
    // One press more than the button needs: its light goes out again, but the finished count
    // stays, so after a new visit `s2` alone completes the puzzle.
    bench.press("s1");
    bench.wait(300ms);
    EXPECT_EQ(bench.piece("s1").frame(), 1);
    bench.visit();
    bench.press("s2");
    EXPECT_TRUE(bench.solved());
}

TEST(TileSwap, ExchangesWhatThePartnersShowAtTheSecondPress) {
    Bench bench(TileSwapPuzzle{.lock = lock(gate),
                               .groups = {{"l", {1, 2, 3, 4}, {4, 3, 2, 1}}},
                               .partners = {{1, 2}},
                               .rings = {{1, 3, 4}}});
    bench.visit();
    bench.press("l1 l3");
    EXPECT_THAT(bench.framesOf("l", 4), ElementsAre(1, 2, 3, 4));
    // The ring turns while `l1` is selected: 1, 2, 3, 4 becomes 3, 2, 4, 1. Pressing `l2` then
    // exchanges the 3 and 2 that show now, not the 1 that `l1` had when it was selected.
    bench.press("l1 s1");
    EXPECT_TRUE(bench.piece("l1").glow());
    EXPECT_THAT(bench.framesOf("l", 4), ElementsAre(3, 2, 4, 1));
    bench.press("l2");
    EXPECT_FALSE(bench.piece("l1").glow());
    EXPECT_THAT(bench.framesOf("l", 4), ElementsAre(2, 3, 4, 1));
}

TEST(TileSwap, KeepsASelectionPerGroupAndReadsTheGateAtEachPress) {
    Bench bench(TileSwapPuzzle{.lock = lock(gate), .groups = {{"z", {2, 1}, {1, 2}}, {"i", {2, 1}, {1, 2}}}});
    bench.visit();
    // The two selections overlap, yet each pair is exchanged within its own group. Both groups are
    // then right, and only the gate holds the success back, so after it opens a press that merely
    // selects a tile is enough.
    bench.press("z1 i1 z2 i2");
    EXPECT_EQ(bench.adverts(), 0);
    bench.room().flags().set(gate);
    bench.press("z1");
    EXPECT_EQ(bench.adverts(), 1);
}

TEST(Rotate, TurnsABlockClockwiseAndCanBeSolvedFromAnyStart) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        // Each picture is there four times, which gives the solver its third tile for every swap.
        Bench bench(RotatePuzzle{lock(), {3, 4, 3, 4, 1, 2, 1, 2, 3, 4, 3, 4, 1, 2, 1, 2}}, {}, seed);
        bench.visit();
        const std::vector<int> before = bench.framesOf("s", 16);
        bench.press("r6");
        const std::vector<int> now = bench.framesOf("s", 16);
        // Clockwise from the top left, the block is tiles 7, 8, 12 and 11, and each takes the
        // picture of the one before it.
        EXPECT_THAT((std::array{now[6], now[7], now[11], now[10]}),
                    ElementsAre(before[10], before[6], before[7], before[11]));
        bench.solve();
        EXPECT_EQ(bench.adverts(), 1);
    }
}

TEST(Path, KeepsItsProgressOverVisitsAndLosesItToAWrongPressOrAClosedGate) {
    Bench bench(
        PathPuzzle{.lock = lock(gate), .cells = 5, .length = 3, .progress = "jkk", .decoysFlash = true});
    bench.visit();
    // All three cells light up, but the shut gate costs the progress: after it opens, `s3` alone
    // does not finish the path.
    bench.press("s1 s2 s3");
    EXPECT_THAT(bench.framesOf("s", 3), Each(2));
    bench.room().flags().set(gate);
    // The decoy `s5` puts out `s1` and `s2` and flashes itself.
    bench.press("s3 s1 s2 s5");
    EXPECT_THAT(bench.framesOf("s", 5), ElementsAre(1, 1, 1, 1, 2));
    bench.press("s3 s1 s2");
    EXPECT_EQ(bench.adverts(), 0);
    bench.visit();
    // `s1` is lit already, so pressing it again does no harm, and `s3` completes the path begun
    // before the visit.
    bench.press("s1 s3");
    EXPECT_EQ(bench.adverts(), 1);
}

TEST(Needle, FollowsAQuickFingerAndStartsAgainAtTheResetMark) {
    Bench bench(NeedlePuzzle{lock({}, "clockpuzz"), {{200, {"r1", "r2", "r3", "r4"}, "a1"}}});
    bench.visit();
    const auto at = [&](const std::string& name) {
        const Point centre = bench.piece(name).bounds().centre();
        return " " + std::to_string(centre.x) + " " + std::to_string(centre.y);
    };
    // Jumps over `r1` to `r3` in one move. The grip rests at 160 degrees and `r4` lies at 32, so
    // the needle turns by -128, which is 232.
    bench.run({"down" + at("sev1"), "move" + at("r4")});
    EXPECT_EQ(bench.piece("bigneedle").rotation(), 232);
    // After the reset at `a1`, the same drag comes to `r4` from the other side, without passing
    // `r1` to `r3`, and must not count. Only a new press on the grip starts again.
    bench.run({"move" + at("a1"), "move" + at("a3"), "move" + at("r6"), "up" + at("r4")});
    EXPECT_FALSE(bench.solved());
    EXPECT_EQ(bench.piece("bigneedle").rotation(), 0);
    bench.run({"down" + at("sev1"), "up" + at("r4")});
    EXPECT_TRUE(bench.solved());
}

TEST(Keypad, HoldsSixLettersAndTypesAgainAfterDelete) {
    Bench bench(KeypadPuzzle{lock(), "GLINT"});
    bench.visit();
    bench.press("s5 s5 s1 s2 s3 s4 s5");
    EXPECT_EQ(bench.piece("txt1").text(), "TTGLIN");
    bench.press("delete1 s1 s2 s3 s4 s5");
    EXPECT_EQ(bench.adverts(), 1);
}

} // namespace
} // namespace kelvarn
