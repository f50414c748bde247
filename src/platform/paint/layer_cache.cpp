/*
 * Keeps the painted bitmaps of layers between frames and repaints only the parts whose listed
 * content differs. During a frame, bitmapOf looks for a matching entry, moves it to the front of
 * the list, marks it as in use and mends it. At the end of the frame, trim clears those marks and
 * goes from the newest entry to the oldest, packing idle bitmaps in the background and dropping
 * packed ones beyond the budget. A pointer from bitmapOf therefore holds only until trim.
 */
#include "platform/paint/layer_cache.hpp"

#include "platform/paint/svg_picture.hpp"

#include <algorithm>
#include <utility>

namespace kelvarn {
namespace {

constexpr double bytesPerPixel = 4;

// The temporary dies with the return statement, so the surface is let go before the future becomes
// ready.
PackedBitmap packAndFree(Surface bitmap) {
    return PackedBitmap(std::exchange(bitmap, nullptr));
}

/// 0 while it is still being packed.
double sizeOf(const std::shared_future<PackedBitmap>& packed) {
    return packed.wait_for(0s) == std::future_status::ready ? static_cast<double>(packed.get().size()) : 0;
}

} // namespace

const LayerBitmap* LayerCache::bitmapOf(const Node& layer, const Viewing& viewing, Damage& mended) {
    if (layer.clip() && !viewing.matrix.map(*layer.clip()).overlaps(viewing.window))
        return nullptr;
    SvgPicture::recordAll(layer);
    const auto known = find(layer, viewing.matrix);
    // A bitmap painted wider for a motion stays so, or what it holds would no longer compare equal to what
    // the narrower window lists, and all of it would be painted again.
    Viewing within = viewing;
    if (known != entries_.end() && known->window.contains(viewing.window))
        within.window = known->window;
    DisplayList content;
    listContent(layer, within, {}, content);
    const Rect area = areaOf(content);
    if (area.empty())
        return nullptr;

    Entry& entry = take(known, layer, within);
    Damage damage;
    // A mended bitmap keeps its serial, so comparing serials does not reveal the change; the
    // caller learns of it from `mended`.
    if (entry.bitmap.surface && entry.bitmap.area.contains(area)) {
        damage.addDifference(entry.content, content);
    } else {
        entry.bitmap = {++lastSerial_, area, makeBitmap(area)};
        damage.add(area);
    }
    entry.content = std::move(content);
    for (const Rect& rect : damage.rects()) {
        repaint(entry.bitmap.surface.get(), entry.bitmap.area, entry.content, rect);
        mended.add(rect);
    }
    return &entry.bitmap;
}

std::list<LayerCache::Entry>::iterator LayerCache::find(const Node& layer, const Matrix& matrix) {
    // Entries in use are passed over, so a layer asked for twice in one frame under the same
    // matrix gets two bitmaps.
    return std::ranges::find_if(entries_, [&](const Entry& entry) {
        return !entry.inUse && entry.matrix == matrix && entry.view == layer.view() &&
               entry.symbol.lock() == layer.symbolRef();
    });
}

LayerCache::Entry& LayerCache::take(std::list<Entry>::iterator known, const Node& layer,
                                    const Viewing& viewing) {
    if (known == entries_.end())
        entries_.push_front({layer.symbolRef(), layer.view(), viewing.matrix});
    else
        entries_.splice(entries_.begin(), entries_, known);

    Entry& entry = entries_.front();
    entry.inUse = true;
    entry.window = viewing.window;
    // Waits if the packing is still under way. The serial and area stayed in the entry and still
    // describe the unpacked surface.
    if (entry.packed.valid())
        entry.bitmap.surface = std::exchange(entry.packed, {}).get().unpack();
    return entry;
}

void LayerCache::trim() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.symbol.expired(); });
    Budget used{0, 0};
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->bitmap.surface) {
            used.ready += entry->bitmap.area.w * entry->bitmap.area.h * bytesPerPixel;
            // The exchange stands first so that the mark is cleared even within the budget.
            // Packing does not lower the sum, so idle bitmaps further back are packed too: with 10
            // million bytes allowed and idle bitmaps of 1000 by 1000 pixels, 4 million bytes each,
            // packing starts at the third.
            if (!std::exchange(entry->inUse, false) && used.ready > budget_.ready)
                entry->packed = std::async(std::launch::async, packAndFree, std::move(entry->bitmap.surface));
        }
        if (entry->packed.valid())
            used.packed += sizeOf(entry->packed);
        entry =
            entry->packed.valid() && used.packed > budget_.packed ? entries_.erase(entry) : std::next(entry);
    }
}

} // namespace kelvarn
