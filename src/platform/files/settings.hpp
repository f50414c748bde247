// The settings file, in TOML. examples/kelvarn.toml shows and explains every key.
#pragma once

#include "shell/shell_settings.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kelvarn {

/// An empty value is unset.
struct Settings {
    ShellSettings shell;
    std::string packageServer;
    std::string packagePublicKey;
    std::filesystem::path packageCaFile;
    /// Holds a folder of pictures for each ad unit id. If unset, the house adverts serve.
    std::filesystem::path advertFolder;
};

/// The message begins with the file and, where there is one to blame, the line.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Relative paths are taken from the file's folder. Throws SettingsError if the file cannot be read, is
/// malformed, or has an unknown key or a value of the wrong type.
Settings loadSettings(const std::filesystem::path& file);

} // namespace kelvarn
