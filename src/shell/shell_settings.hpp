// The product's ids and addresses. None is built in; an empty one is unset.
#pragma once

#include "root/root.hpp"

#include <array>
#include <string>

namespace kelvarn {

struct ShellSettings {
    std::string bannerID;
    std::string fullID;
    std::string storePage;
    std::string developerPage;
    /// The store pages of the two cross-promotion buttons.
    std::array<std::string, 2> otherGames;
    /// Level 1 first.
    std::array<std::string, levelCount> walkthroughs;
};

} // namespace kelvarn
