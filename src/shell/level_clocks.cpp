/*
 * Counts the seconds of each level in the progress, where a restarted clock goes on from the
 * stored number.
 */
#include "shell/level_clocks.hpp"

#include <limits>
#include <utility>

namespace kelvarn {
namespace {

constexpr int scoreOfOneSecond = 5'000'000;

} // namespace

int levelScore(int seconds) {
    // Whole division: 90 seconds score 55555. Zero seconds must not reach it.
    return seconds > 0 ? scoreOfOneSecond / seconds : 0;
}

void LevelClocks::start(int level) {
    stop(level);
    tId_[level] = owner_.every(1s, [this, level] { timerFunc(level); });
}

void LevelClocks::stop(int level) {
    owner_.cancel(std::exchange(tId_[level], noTimer));
}

void LevelClocks::timerFunc(int level) {
    int& seconds = progress_.timeCount[level];
    // Stops at the maximum, since signed overflow is undefined.
    if (seconds < std::numeric_limits<int>::max())
        ++seconds;
}

} // namespace kelvarn
