// Finds a missing asset at the start, and not in the middle of somebody's game.
#pragma once

#include <filesystem>

namespace kelvarn {

/// Throws AssetError if `folder` lacks a file that was among the assets when the program was built.
void checkAssets(const std::filesystem::path& folder);

} // namespace kelvarn
