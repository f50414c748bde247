// Paints the stage into a bitmap of the screen's size, and from then on only what has changed.
//
// Each layer (a view of a room, a panel, a backdrop) is kept as a bitmap, in a cache of bounded size, and
// mended where its content changes. A layer in motion is not painted again for each frame: the bitmaps of its
// two ends are moved and stretched instead.
#pragma once

#include "stage/stage.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace kelvarn {

class Painter {
public:
    /// The size of the screen in pixels. The stage is stretched to fill it.
    Painter(int width, int height);
    ~Painter();

    /// Brings the picture up to date, and gives the rectangle of pixels that changed, which may be empty.
    Rect paint(const Stage& stage);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Row after row, as 0xAARRGGBB in the machine's byte order. Alpha means nothing.
    std::span<const std::uint32_t> pixels() const;
    /// Throws std::runtime_error if the file cannot be written.
    void writePng(const std::filesystem::path& file) const;

private:
    class Screen;

    int width_;
    int height_;
    std::unique_ptr<Screen> screen_;
};

} // namespace kelvarn
