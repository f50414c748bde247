/*
 * Works on the raw pixels of Cairo bitmaps, either to add a glow or to resample a picture in
 * perspective. The glow starts from the bitmap's alpha, which is blurred along both axes and then
 * added beneath the picture in place. The projection goes the other way round: it walks over the
 * pixels of the result, maps each one back into the flat picture and blends the four pixels around
 * that point.
 */
#include "platform/paint/effects.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace kelvarn {
namespace {

/// A bitmap's premultiplied ARGB pixels, whose rows lie end to end.
struct Pixels {
    // Borrows the bitmap's memory, so the bitmap must outlive it. The flush comes first because
    // Cairo may hold drawing that has not reached the pixels yet.
    explicit Pixels(cairo_surface_t* bitmap)
        : width(cairo_image_surface_get_width(bitmap)), height(cairo_image_surface_get_height(bitmap)) {
        cairo_surface_flush(bitmap);
        all = {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(bitmap)),
               static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
    }
    std::uint32_t& at(int x, int y) const { return all[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::span<std::uint32_t> all;
};

/// Averages each row over `radius` values to either side, and swaps rows and columns.
std::vector<float> blurAndTurn(const std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> turned(values.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x < 0 || x >= width ? 0 : values[y * width + x]; };
        float sum = 0;
        // The sum slides along the row, so the cost does not grow with the radius. Starting at
        // -radius fills it before the first value is stored. Values outside the row count as 0:
        // with radius 1, the row 0 9 0 becomes 3 3 3.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0)
                turned[x * height + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return turned;
}

/// `share` runs from 0 (all of `a`) to 256 (all of `b`). Two channels are mixed at a time.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
    constexpr std::uint32_t mask = 0x00ff00ff;
    const std::uint32_t low = ((a & mask) * (256 - share) + (b & mask) * share) >> 8;
    // Shifted down by 8 and then multiplied by weights that add up to 256, these two channels land
    // in their own places again. A channel reaches 255 * 256 at most, so none spills into its
    // neighbour.
    const std::uint32_t high = (a >> 8 & mask) * (256 - share) + (b >> 8 & mask) * share;
    return (low & mask) | (high & ~mask);
}

} // namespace

void addGlow(cairo_surface_t* bitmap, double reach) {
    const Pixels pixels(bitmap);
    std::vector<float> halo;
    for (const std::uint32_t pixel : pixels.all)
        halo.push_back(static_cast<float>(pixel >> 24));
    // A reach of 7 gives a radius of 3, and two passes spread the halo by 6 pixels. Each pass
    // turns it twice, so it ends upright.
    const int radius = std::max(1, static_cast<int>(reach / 2));
    for (int pass = 0; pass < 2; ++pass) {
        halo = blurAndTurn(halo, pixels.width, pixels.height, radius);
        halo = blurAndTurn(halo, pixels.height, pixels.width, radius);
    }
    for (std::size_t i = 0; i < halo.size(); ++i) {
        const auto white = static_cast<std::uint32_t>(std::clamp(halo[i] * glowVarh.strength, 0.F, 255.F));
        // White shows only as far as the picture is transparent: an alpha of 155 under full white
        // gains 100 and becomes 255. Premultiplied colours do not exceed alpha, so no byte carries
        // into the next.
        pixels.all[i] += white * (255 - (pixels.all[i] >> 24)) / 255 * 0x01010101;
    }
    cairo_surface_mark_dirty(bitmap);
}

Surface project(cairo_surface_t* flat, const Rect& flatArea, const Projection& projection, const Rect& area) {
    Surface result = makeBitmap(area);
    const Pixels from(flat);
    const Pixels to(result.get());
    // Read from right to left: from a pixel's index to its centre on the screen, back through the
    // projection, then to an index in the flat bitmap.
    const Projection back = Projection::of(Matrix::translation(-flatArea.x - 0.5, -flatArea.y - 0.5)) *
                            projection.inverted() *
                            Projection::of(Matrix::translation(area.x + 0.5, area.y + 0.5));
    // One less than the size, because each sample also reads the pixel to the right and the one
    // below.
    const Rect inside{0, 0, from.width - 1.0, from.height - 1.0};
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            const Point source = back.map(Point{static_cast<double>(x), static_cast<double>(y)});
            if (!inside.contains(source))
                continue;
            const int left = static_cast<int>(source.x);
            const int top = static_cast<int>(source.y);
            const auto across = static_cast<std::uint32_t>((source.x - left) * 256);
            const auto down = static_cast<std::uint32_t>((source.y - top) * 256);
            to.at(x, y) = mix(mix(from.at(left, top), from.at(left + 1, top), across),
                              mix(from.at(left, top + 1), from.at(left + 1, top + 1), across), down);
        }
    }
    cairo_surface_mark_dirty(result.get());
    return result;
}

} // namespace kelvarn
