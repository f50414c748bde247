// The pages that the game opens in the browser. A link that is unset, or not https, opens nothing, and its
// button is not shown.
#pragma once

#include "shell/shell_settings.hpp"
#include "stage/device.hpp"

namespace kelvarn {

class Links {
public:
    Links(Browser& browser, const ShellSettings& settings) : browser_(browser), settings_(settings) {}

    void rateFun() const { open(settings_.storePage); }
    void decorefun() const { open(settings_.developerPage); }
    void walkFun(int lev) const { open(walkthrough(lev)); }
    void openOtherGame(std::size_t index) const { open(settings_.otherGames.at(index)); }

    bool hasRate() const { return opens(settings_.storePage); }
    bool hasDeveloper() const { return opens(settings_.developerPage); }
    bool hasWalk(int lev) const { return opens(walkthrough(lev)); }
    bool hasOtherGame(std::size_t index) const { return opens(settings_.otherGames.at(index)); }

private:
    static bool opens(const std::string& address) { return address.starts_with("https://"); }

    const std::string& walkthrough(int lev) const {
        return settings_.walkthroughs.at(static_cast<std::size_t>(lev - 1));
    }

    void open(const std::string& address) const {
        if (opens(address))
            browser_.open(address);
    }

    Browser& browser_;
    const ShellSettings& settings_;
};

} // namespace kelvarn
