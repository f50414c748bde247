// A bitmap that is out of use, compressed. Unpacking one is several times quicker than painting it again.
#pragma once

#include "platform/paint/cairo.hpp"

#include <vector>

namespace kelvarn {

using PackedBitmap = std::vector<char>;

PackedBitmap pack(Surface bitmap);
/// `area` must have the size of the bitmap that was packed.
Surface unpack(const PackedBitmap& packed, const Rect& area);

} // namespace kelvarn
