#include "platform/paint/packed_bitmap.hpp"

#include <lz4.h>

namespace kelvarn {
namespace {

char* bytesOf(const Surface& bitmap) {
    return reinterpret_cast<char*>(cairo_image_surface_get_data(bitmap.get()));
}

int sizeOf(const Surface& bitmap) {
    return cairo_image_surface_get_stride(bitmap.get()) * cairo_image_surface_get_height(bitmap.get());
}

} // namespace

PackedBitmap pack(Surface bitmap) {
    cairo_surface_flush(bitmap.get());
    const int room = LZ4_compressBound(sizeOf(bitmap));
    const auto buffer = std::make_unique_for_overwrite<char[]>(room);
    const int size = LZ4_compress_default(bytesOf(bitmap), buffer.get(), sizeOf(bitmap), room);
    return {buffer.get(), buffer.get() + size};
}

Surface unpack(const PackedBitmap& packed, const Rect& area) {
    Surface bitmap = makeBitmap(area);
    LZ4_decompress_safe(packed.data(), bytesOf(bitmap), static_cast<int>(packed.size()), sizeOf(bitmap));
    cairo_surface_mark_dirty(bitmap.get());
    return bitmap;
}

} // namespace kelvarn
