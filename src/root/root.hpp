// The root contract: all that a level, built in or downloaded, may use of the shell.
#pragma once

#include "stage/node.hpp"

namespace kelvarn {

inline constexpr int roomCount = 8;
inline constexpr int levelCount = 13;

class Root {
public:
    virtual ~Root() = default;

    /// The level being played, from 1.
    virtual int lev() const = 0;
    /// A cover over the options button, for as long as an examine panel is open.
    virtual Node& ophide() = 0;
    virtual Node& options() = 0;
    /// Shows a full-screen advert if one is ready, else has one prepared.
    virtual void interAdFun() = 0;
    /// Starts the level's clock, in place of one that already runs.
    virtual void startClock(int level) = 0;
    /// Stops the level's clock and computes its score.
    virtual void scoreFunc(int level) = 0;
    /// Unlocks the next level and stores the progress.
    virtual void incFunc() = 0;
    /// Leaves the play screen for "escapepage" or "scorepage", which ends the level.
    virtual void showScreen(std::string_view label) = 0;
};

} // namespace kelvarn
