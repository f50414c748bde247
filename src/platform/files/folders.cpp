#include "platform/files/folders.hpp"

#include "stage/symbol.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace kelvarn {
namespace {

namespace fs = std::filesystem;

fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    throw std::runtime_error("cannot find the user's folders: HOME is not set");
}

/// The conventions say that a relative path in the variable is to be ignored.
fs::path xdgFolder(const char* variable, const char* belowHome) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? fs::path(value) : homeFolder() / belowHome;
}

} // namespace

fs::path userDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share") / "kelvarn";
}

fs::path userSettingsFile() {
    return xdgFolder("XDG_CONFIG_HOME", ".config") / "kelvarn/kelvarn.toml";
}

fs::path assetFolder() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share/kelvarn/assets";
    // A build tree has a link to the assets beside the programs, and its tests are one folder further down.
    for (const fs::path& folder : {installed, programs / "assets", programs.parent_path() / "assets"})
        if (fs::is_directory(folder))
            return folder;
    throw AssetError("cannot find the assets in " + installed.string() + " or " +
                     (programs / "assets").string());
}

} // namespace kelvarn
