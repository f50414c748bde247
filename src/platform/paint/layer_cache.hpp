// The bitmaps of the layers that were shown lately.
#pragma once

#include "platform/paint/display_list.hpp"

#include <list>

namespace kelvarn {

class LayerCache {
public:
    explicit LayerCache(double budgetInPixels) : budget_(budgetInPixels) {}

    /// The up-to-date bitmap of `layer` under `viewing`, or null if nothing of it is in sight. The parts that
    /// had to be painted are added to `mended`.
    const LayerBitmap* bitmapOf(const Node& layer, const Viewing& viewing, Damage& mended);
    /// Drops the bitmaps that were used longest ago until the rest fit the budget.
    void trim();

private:
    struct Entry {
        /// The same view of a room is another node on every visit, so a layer is known by its drawing. A
        /// mistaken match costs only time, since the content is compared anyway.
        const Symbol* symbol;
        std::string name;
        std::string view;
        Matrix matrix;

        DisplayList content;
        LayerBitmap bitmap;
        bool inUse = true;
    };

    double budget_;
    std::uint64_t lastSerial_ = 0;
    /// The one used last comes first.
    std::list<Entry> entries_;
};

} // namespace kelvarn
