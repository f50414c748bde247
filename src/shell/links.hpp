// The pages that the game opens in the browser. A link that is unset, or not https, opens nothing.
#pragma once

#include "shell/shell_settings.hpp"
#include "stage/device.hpp"

namespace kelvarn {

class Links {
public:
    Links(Browser& browser, const ShellSettings& settings) : browser_(browser), settings_(settings) {}

    void rateFun() const { open(settings_.storePage); }
    void decorefun() const { open(settings_.developerPage); }
    void walkFun(int lev) const { open(settings_.walkthroughs.at(static_cast<std::size_t>(lev - 1))); }
    void openOtherGame(std::size_t index) const { open(settings_.otherGames.at(index)); }

private:
    void open(const std::string& address) const {
        if (address.starts_with("https://"))
            browser_.open(address);
    }

    Browser& browser_;
    const ShellSettings& settings_;
};

} // namespace kelvarn
