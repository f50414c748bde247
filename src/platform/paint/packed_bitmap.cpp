/*
 * Compresses a bitmap with LZ4 in separate strips, and restores it by unpacking the strips in
 * parallel. Both directions cut the pixels with the same sum, so the strips only fit a bitmap of
 * the same stride and height.
 */
#include "platform/paint/packed_bitmap.hpp"

#include "platform/paint/parallel.hpp"

#include <lz4.h>

#include <span>

namespace kelvarn {
namespace {

std::span<char> stripOf(const Surface& bitmap, std::size_t index, std::size_t count) {
    auto* bytes = reinterpret_cast<char*>(cairo_image_surface_get_data(bitmap.get()));
    const std::size_t size = static_cast<std::size_t>(cairo_image_surface_get_stride(bitmap.get())) *
                             static_cast<std::size_t>(cairo_image_surface_get_height(bitmap.get()));
    // Each strip ends where the next begins, so rounding leaves no gap: 10 bytes in 4 strips are
    // cut at 2, 5 and 7. A cut may fall in the middle of a row.
    return {bytes + size * index / count, bytes + size * (index + 1) / count};
}

int lengthOf(std::span<const char> bytes) {
    return static_cast<int>(bytes.size());
}

} // namespace

PackedBitmap::PackedBitmap(const Surface& bitmap)
    : width_(cairo_image_surface_get_width(bitmap.get())),
      height_(cairo_image_surface_get_height(bitmap.get())) {
    cairo_surface_flush(bitmap.get());
    for (std::size_t index = 0; index < strips_.size(); ++index) {
        const std::span<char> pixels = stripOf(bitmap, index, strips_.size());
        // This is room for the worst case, so LZ4 cannot run out of it. Only the bytes it used are
        // kept.
        const int room = LZ4_compressBound(lengthOf(pixels));
        const auto buffer = std::make_unique_for_overwrite<char[]>(room);
        const int size = LZ4_compress_default(pixels.data(), buffer.get(), lengthOf(pixels), room);
        strips_[index].assign(buffer.get(), buffer.get() + size);
    }
}

Surface PackedBitmap::unpack() const {
    Surface bitmap = makeBitmap({0, 0, static_cast<double>(width_), static_cast<double>(height_)});
    // The tasks write to separate ranges and need no lock. Cairo is told of the new pixels once
    // all of them are done.
    inParallel(strips_.size(), [&](std::size_t index) {
        const std::span<char> pixels = stripOf(bitmap, index, strips_.size());
        LZ4_decompress_safe(strips_[index].data(), pixels.data(), lengthOf(strips_[index]), lengthOf(pixels));
    });
    cairo_surface_mark_dirty(bitmap.get());
    return bitmap;
}

std::size_t PackedBitmap::size() const {
    std::size_t bytes = 0;
    for (const std::vector<char>& strip : strips_)
        bytes += strip.size();
    return bytes;
}

} // namespace kelvarn
