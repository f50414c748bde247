/*
 * Checks how seconds become scores and clock texts, and how the shell counts, stores and limits
 * them. The shell tests start a run on given stored values, move time by hand, and read either the
 * live progress or what was last flushed. Feeding the flushed values to a new start stands for a
 * restart.
 */
#include "root/clock_text.hpp"
#include "shell_fixture.hpp"

#include <limits>

namespace kelvarn {
namespace {

using Values = MemoryStore::Values;

// Whole division of 5000000 by the seconds: 3 give 1666666, and 5000001 give 0. No seconds give 0
// as well, instead of a division by zero.
TEST(LevelScore, FallsWithTheSeconds) {
    for (const auto& [seconds, score] :
         {std::pair{0, 0}, {1, 5000000}, {3, 1666666}, {300, 16666}, {5000001, 0}})
        EXPECT_EQ(levelScore(seconds), score) << seconds;
}

TEST(ClockText, PadsButNeverCuts) {
    EXPECT_EQ(clockText(59), "00:59");
    EXPECT_EQ(clockText(3725), "62:05");
    EXPECT_EQ(clockText(6000), "100:00");
}

TEST_F(Shell, FirstScoreAndSecondsStayForGood) {
    const Values first{{"selectCnt", 9}, {"gameScore3", 41666}, {"timeCount3", 120}};
    start();
    play(3);
    wait(120s);
    finish();
    EXPECT_EQ(store.flushed, first);

    start(store.flushed);
    play(3);
    wait(60s);
    // The clock goes on from the stored 120 seconds. Finishing puts 120 back, because the level
    // already has its score, and 5000000 / 120 = 41666 stays with it.
    EXPECT_EQ(seconds(3), 180);
    finish();
    EXPECT_EQ(at("levelscore_txt").text(), "41666");
    EXPECT_EQ(seconds(3), 120);
    EXPECT_EQ(store.flushed, first);
}

TEST_F(Shell, ClockStandsBehindTheOptionsAndOutsideTheLevel) {
    start();
    play(4);
    wait(50s);
    slide("options");
    wait(10s);
    tap("closeOp");
    wait(2s);
    EXPECT_EQ(seconds(4), 52);
    leaveBy("levelSelectBtn");

    play(2);
    wait(1s);
    slide("options");
    // Goes through the steps of `finish` by hand, to close the panel between scoring and leaving.
    // The clock that this starts must stop with the change of screen, or the 10 seconds below
    // would be added to the 1.
    main->scoreFunc(2);
    tap("closeOp"); // Starts the clock again just before the room hands over.
    main->incFunc();
    main->showScreen(screen::levelDone);
    wait(10s);
    EXPECT_EQ(seconds(2), 1);
    EXPECT_EQ(store.number("timeCount4"), 52);
}

TEST_F(Shell, StoredValuesOutOfRangeCountAsAbsent) {
    // Numbers beyond either end of their range, then zeros and values just too large for an int,
    // then values of the wrong type.
    const Values damaged[] = {
        {{"strloc", 99}, {"loc2", 34}, {"selectCnt", 1000}, {"timeCount1", -5}, {"gameScore1", -1}},
        {{"strloc", 0}, {"loc2", 0}, {"selectCnt", 8}, {"timeCount1", 1LL << 32}, {"gameScore1", 1LL << 31}},
        {{"strloc", "7"}, {"loc1", 7}, {"selectCnt", "13"}, {"timeCount1", "x"}, {"gameScore1", ""}},
    };
    for (Values stored : damaged) {
        // A good value among the damaged ones must survive, so values are dropped one by one and
        // not as a whole.
        stored["gameScore2"] = 77;
        start(stored);
        EXPECT_EQ(main->progress().strloc, 1);
        EXPECT_EQ(main->progress().loc2, std::nullopt);
        EXPECT_EQ(at("combobox.txt").text(), "english");
        play(1);
        wait(10s);
        finish();
        EXPECT_EQ(store.number("selectCnt"), 9);
        EXPECT_EQ(store.number("timeCount1"), 10);
        // 5000000 / 10. Had the damaged score counted as a first score, this one would not have
        // been stored.
        EXPECT_EQ(store.number("gameScore1"), 500000);
        EXPECT_EQ(store.number("gameScore2"), 77);
    }
}

TEST_F(Shell, TotalsAndClocksDoNotOverflow) {
    constexpr int most = std::numeric_limits<int>::max();
    start({{"timeCount8", most}, {"timeCount13", most}, {"gameScore1", most}, {"gameScore13", most}});
    play(8);
    wait(5s);
    // The clock stays at the largest int instead of wrapping round.
    EXPECT_EQ(seconds(8), most);
    finish(screen::allDone);
    // Two times 2147483647 is 4294967294 seconds, or 71582788 minutes and 14 seconds: more than an
    // int can hold, so the sums need a wider type.
    EXPECT_EQ(at("totaltime_mc").text(), "71582788:14");
    EXPECT_EQ(at("totalscore_mc").text(), "4294967294");
}

TEST_F(Shell, PackagesStoreTheirScoreAndUnlockTheNext) {
    start();
    for (int level = 9; level <= 12; ++level) {
        play(level);
        // Time spent waiting for the package does not count. Only the 100 seconds after it arrives
        // do, which gives 5000000 / 100 = 50000.
        wait(5s);
        ASSERT_TRUE(packages.deliver(level));
        EXPECT_FALSE(at("loader_mc").visible());
        wait(100s);
        main->scoreFunc(level);
        EXPECT_THAT(store.flushed, testing::IsSupersetOf(Values{{"gameScore" + std::to_string(level), 50000},
                                                                {"selectCnt", level + 1}}));
        main->showScreen(screen::levelDone);
    }
    wait(0ms);
    EXPECT_EQ(at("levelComplete.txt").text(), "level completed");
    play(13);
    finish();
    // Level 13 is the last, so finishing it unlocks nothing further.
    EXPECT_EQ(store.number("selectCnt"), 13);
}

TEST_F(Shell, DownloadIsDroppedWithItsVisit) {
    start({{"selectCnt", 10}});
    play(9);
    leaveBy("levelSelectBtn");
    EXPECT_FALSE(packages.deliver(9));
    play(10);
    // Starting another download must not bring the dropped one back to life.
    EXPECT_FALSE(packages.deliver(9));
    wait(5s);
    EXPECT_TRUE(at("loader_mc").visible());
    EXPECT_EQ(seconds(9) + seconds(10), 0);
}

TEST_F(Shell, PackageThatArrivesBehindTheOptionsWaitsForItsClock) {
    start();
    play(9);
    slide("options");
    ASSERT_TRUE(packages.deliver(9));
    wait(5s);
    EXPECT_EQ(seconds(9), 0);
    tap("closeOp");
    wait(5s);
    EXPECT_EQ(seconds(9), 5);
}

TEST_F(Shell, LevelNeverHasTwoTimers) {
    start();
    play(9);
    // Closing the panel before the package is there must not leave a timer behind. Together with
    // the one started on arrival it would count 10 in the next five seconds.
    slide("options");
    tap("closeOp");
    ASSERT_TRUE(packages.deliver(9));
    wait(5s);
    slide("options");
    wait(5s);
    EXPECT_EQ(seconds(9), 5);
}

} // namespace
} // namespace kelvarn
