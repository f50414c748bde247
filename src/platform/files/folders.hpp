// Where the game's files are: the user's, by the XDG conventions, and its own, beside the program.
#pragma once

#include <filesystem>

namespace kelvarn {

/// kelvarn/ in the user's data folder. Throws std::runtime_error if the user has no home.
std::filesystem::path userDataFolder();
/// kelvarn/kelvarn.toml in the user's config folder, which need not exist. Throws likewise.
std::filesystem::path userSettingsFile();
/// Found from the running program, in a build tree or under an install prefix. Throws AssetError.
std::filesystem::path assetFolder();

} // namespace kelvarn
