// Playing the real game through the driver, for the tests of the rooms.
#pragma once

#include "drive/driver.hpp"
#include "rooms/framework/room.hpp"

#include <set>

namespace kelvarn {

/// Lines for the driver.
using Script = std::vector<std::string>;

/// The levels that have a room.
std::vector<int> roomLevels();

/// The commands of a level's walkthrough from the moment that its room stands.
Script walkthrough(int level);

/// A driver whose commands must succeed: one that fails throws std::runtime_error.
class Play {
public:
    explicit Play(DriverOptions options = {}) : driver_(std::move(options)) {}

    nlohmann::json operator()(const std::string& command);
    void run(const Script& script);
    /// Taps each of the blank-separated paths, and lets everything come to rest after each.
    void tap(const std::string& paths);
    /// Goes from any screen but the play screen to the page of level select that has the level.
    void showLevel(int level);
    void startLevel(int level);
    /// Starts a level and follows its walkthrough up to the first line that begins with `line`.
    void playUpTo(int level, const std::string& line);

    nlohmann::json state() { return (*this)("state"); }
    nlohmann::json node(const std::string& path) { return (*this)("node " + path); }
    int frame(const std::string& path) { return node(path)["frame"]; }
    bool shown(const std::string& path) { return node(path)["shown"]; }
    int adverts() { return state()["adverts"]; }
    bool has(const std::string& flag);
    bool canTouch(const std::string& path);
    /// Null outside a room.
    Room* room();
    Stage& stage() { return driver_.stage(); }

    /// Throws unless a square of 64 fits on everything in the room that can be touched. What is in motion is
    /// let off.
    void checkTouchAreas();
    /// What keeps the rule of loose things from holding now, a line for each fault: a thing among `loose`
    /// that a touch reaches and that shows no sparkle which reads, or a sparkle in sight on anything that a
    /// touch cannot take. What is in motion is let off.
    std::set<std::string> looseFaults(const std::set<std::string>& loose);
    /// A line for each thing among `loose` that stands in sight in the close-up shown now, cannot be taken
    /// there, and lies under no touch of the room that would come closer to it. An open panel or a motion
    /// lets all off.
    std::set<std::string> looseOutOfReach(const std::set<std::string>& loose);
    /// How many pixels of the room's window show nothing of the game in the picture of it as it stands: the
    /// bare ground under everything.
    int bareGround();

private:
    /// The stage's pixels as they stand.
    std::vector<std::uint32_t> picture();

    Driver driver_;
    /// Paints for the checks of pixels, and keeps its bitmaps from one call to the next as the game's painter
    /// does.
    std::optional<Painter> painter_;
};

} // namespace kelvarn
