#include "platform/paint/layer_cache.hpp"

#include <algorithm>
#include <utility>

namespace kelvarn {

const LayerBitmap* LayerCache::bitmapOf(const Node& layer, const Viewing& viewing, Damage& mended) {
    DisplayList content;
    listContent(layer, viewing, {}, content);
    const Rect area = areaOf(content);
    if (area.empty())
        return nullptr;

    const auto known = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return !entry.inUse && entry.symbol == &layer.symbol() && entry.name == layer.name() &&
               entry.view == layer.view() && entry.matrix == viewing.matrix;
    });
    if (known == entries_.end())
        entries_.push_front({&layer.symbol(), layer.name(), layer.view(), viewing.matrix});
    else
        entries_.splice(entries_.begin(), entries_, known);

    Entry& entry = entries_.front();
    entry.inUse = true;
    Damage damage;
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

void LayerCache::trim() {
    double pixels = 0;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        pixels += entry->bitmap.area.w * entry->bitmap.area.h;
        const bool kept = std::exchange(entry->inUse, false) || pixels <= budget_;
        entry = kept ? std::next(entry) : entries_.erase(entry);
    }
}

} // namespace kelvarn
