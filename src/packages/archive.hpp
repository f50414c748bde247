// The zip inside a package. It is packed and unpacked in memory, so no name in it ever reaches the disk.
#pragma once

#include "packages/package_error.hpp"

#include <map>
#include <string>
#include <string_view>

namespace kelvarn {

/// Contents by path.
using Files = std::map<std::string, std::string>;

/// The same files always give the same bytes. Throws PackageError.
std::string zipped(const Files& files);
/// Throws PackageError if the archive is damaged, or holds too much.
Files unzipped(std::string_view archive);

} // namespace kelvarn
