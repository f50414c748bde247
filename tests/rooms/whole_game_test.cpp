/*
 * Plays the levels in order by their walkthroughs, in one run on an empty store. It adds up
 * seconds and scores itself, then compares them with the last screen and with what a second run
 * reads from the same folder.
 */
#include "support/play.hpp"

#include <gtest/gtest.h>

namespace kelvarn {
namespace {

TEST(WholeGame, FromAnEmptyStoreToTheAllDoneScreenAndARestart) {
    const TemporaryFolder data;
    Play play({.dataDir = data.path()});
    int seconds = 0;
    int total = 0;
    for (int level = 1; level <= roomCount; ++level) {
        play.startLevel(level);
        play.run(walkthrough(level));
        const int spent = play.state()["seconds"][level - 1];
        // Also keeps the division below from dividing by zero.
        ASSERT_GT(spent, 0) << "level " << level;
        seconds += spent;
        // Rounded down per level before adding, as the scores are: 300 seconds give 16666.
        total += 5'000'000 / spent;
    }

    const nlohmann::json end = play.state();
    ASSERT_EQ(end["screen"], "scorepage");
    EXPECT_EQ(play.node("totalscore_mc")["text"], std::to_string(total));
    const std::string clock = play.node("totaltime_mc")["text"];
    EXPECT_EQ(std::stoi(clock) * 60 + std::stoi(clock.substr(clock.find(':') + 1)), seconds);

    const nlohmann::json restarted = Play({.dataDir = data.path()}).state();
    EXPECT_EQ(restarted["scores"], end["scores"]);
    EXPECT_EQ(restarted["seconds"], end["seconds"]);
}

} // namespace
} // namespace kelvarn
