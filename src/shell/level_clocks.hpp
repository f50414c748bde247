// The clocks that count the seconds spent in each level, and the score that those seconds come to.
#pragma once

#include "shell/progress.hpp"

namespace kelvarn {

/// The fewer the seconds, the higher the score; but no seconds at all give none.
int levelScore(int seconds);

class LevelClocks {
public:
    /// The timers belong to `owner`.
    LevelClocks(Node& owner, Progress& progress) : owner_(owner), progress_(progress) {}

    /// Replaces the level's timer if it has one.
    void start(int level);
    void stop(int level);

private:
    void timerFunc(int level);

    Node& owner_;
    Progress& progress_;
    Numbered<TimerId, levelCount> tId_;
};

} // namespace kelvarn
