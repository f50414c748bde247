// Reads the structure of an SVG file (names, frames, touch areas, cameras) as docs/art.md describes it.
#pragma once

#include "platform/paint/svg_documents.hpp"
#include "stage/symbol.hpp"

namespace kelvarn {

/// Throws AssetError.
DrawingRef loadDrawing(const std::string& path, const SvgDocuments::Reader& read);

} // namespace kelvarn
