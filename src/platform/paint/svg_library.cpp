/*
 * Reads assets from a folder, and shares drawings through weak references, so that the library
 * itself keeps none of them alive.
 */
#include "platform/paint/svg_library.hpp"

#include "platform/paint/svg_layout.hpp"

#include <fstream>
#include <sstream>

namespace kelvarn {

SvgLibrary::Reader SvgLibrary::folder(std::filesystem::path directory) {
    return [directory = std::move(directory)](const std::string& path) {
        std::ifstream file(directory / path, std::ios::binary);
        if (!file)
            throw AssetError("cannot read " + (directory / path).string());
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return std::move(bytes).str();
    };
}

DrawingRef SvgLibrary::drawing(const std::string& path) {
    // An entry can outlast its drawing; lock() then gives null, and the drawing is read again into
    // the same entry.
    if (const auto known = drawings_.find(path); known != drawings_.end())
        if (DrawingRef drawing = known->second.lock())
            return drawing;
    DrawingRef drawing = loadDrawing(path, read_);
    drawings_[path] = drawing;
    return drawing;
}

} // namespace kelvarn
