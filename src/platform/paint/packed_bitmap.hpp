// A bitmap that is out of use, compressed. Unpacking one is several times quicker than painting it again.
#pragma once

#include "platform/paint/cairo.hpp"

#include <array>
#include <vector>

namespace kelvarn {

class PackedBitmap {
public:
    explicit PackedBitmap(const Surface& bitmap);

    Surface unpack() const;
    /// In bytes.
    std::size_t size() const;

private:
    int width_;
    int height_;
    /// Each is packed by itself, so that they can be unpacked side by side.
    std::array<std::vector<char>, 4> strips_;
};

} // namespace kelvarn
