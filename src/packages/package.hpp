// The inside of a package: its script and its drawings, read and checked before anything of it runs.
#pragma once

#include "packages/archive.hpp"
#include "stage/symbol.hpp"

#include <functional>

namespace kelvarn {

inline constexpr const char* scriptPath = "level.lua";

/// Makes a library whose drawings get nothing but what `read` gives them.
using LibraryFactory =
    std::function<std::unique_ptr<Library>(std::function<std::string(const std::string& path)> read)>;

struct Package {
    std::string script;
    std::map<std::string, DrawingRef> drawings;
};

/// Throws PackageError.
Package readPackage(const Files& files, const LibraryFactory& makeLibrary);

/// What an instance of `symbol` may cost on any of its frames, in plain nodes.
std::size_t weightOf(const Symbol& symbol);
/// What a node weighs on top of that if it is painted through a bitmap of its own.
inline constexpr std::size_t bitmapWeight = 800;

} // namespace kelvarn
