// The labels of the frames of `Main`, one for each screen that follows the loader.
#pragma once

#include <string_view>

namespace kelvarn::screen {

inline constexpr std::string_view title = "playPage";
inline constexpr std::string_view levelSelect = "levelpage";
inline constexpr std::string_view play = "addlevel";
inline constexpr std::string_view levelDone = "escapepage";
inline constexpr std::string_view allDone = "scorepage";

} // namespace kelvarn::screen
