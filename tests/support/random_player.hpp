// A player who has no idea what to do. It touches whatever can be touched, preferring what it has not tried
// lately, waits for random times, mid-animation too, and solves the widgets that it meets.
#pragma once

#include "support/play.hpp"

#include <set>

namespace kelvarn {

class RandomPlayer {
public:
    /// A restless player also opens the options, presses the back key, goes to the background, and now and
    /// then leaves the level and starts it again.
    RandomPlayer(Play& play, std::uint32_t seed, bool restless = false)
        : play_(play), random_(seed), restless_(restless) {}

    /// Plays from level select or earlier to the level's end screen. Throws std::runtime_error if that takes
    /// too long, if an item is doubled, lost or left hidden, or if something is too small to touch.
    void escape(int level);
    long touches() const { return touches_; }

private:
    bool chance(double odds) { return random_.next() < odds; }
    std::size_t below(std::size_t limit) {
        return static_cast<std::size_t>(random_.next() * static_cast<double>(limit));
    }

    void enter(int level);
    void act(Room& room);
    void fidget(int level);
    void touchSomething(Room& room);
    void flail();
    void solve(const Widget& widget, const Node& node);
    void send(const std::string& command);
    void checkItems(Room& room);
    void checkNothingIsHidden();

    Play& play_;
    Random random_;
    bool restless_;
    long touches_ = 0;
    std::map<std::string, int> tries_;
    std::set<int> everHeld_;
    std::set<int> gone_;
};

} // namespace kelvarn
