#include "shell/level_clocks.hpp"

#include <limits>
#include <utility>

namespace kelvarn {
namespace {

constexpr int scoreOfOneSecond = 5'000'000;

std::string padded(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

int levelScore(int seconds) {
    return seconds > 0 ? scoreOfOneSecond / seconds : 0;
}

std::string clockText(std::int64_t seconds) {
    return padded(seconds / 60) + ":" + padded(seconds % 60);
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
    if (seconds < std::numeric_limits<int>::max())
        ++seconds;
}

} // namespace kelvarn
