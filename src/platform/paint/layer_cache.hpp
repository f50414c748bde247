// The bitmaps of the layers that were shown lately: the latest ready to use, the ones before them packed.
#pragma once

#include "platform/paint/display_list.hpp"
#include "platform/paint/packed_bitmap.hpp"

#include <future>
#include <list>

namespace kelvarn {

class LayerCache {
public:
    /// In bytes. The bitmaps that are on the screen are kept whatever they take.
    struct Budget {
        double ready;
        double packed;
    };

    explicit LayerCache(Budget budget) : budget_(budget) {}

    /// The up-to-date bitmap of `layer` under `viewing`, or null if nothing of it is in sight. The parts that
    /// had to be painted are added to `mended`.
    const LayerBitmap* bitmapOf(const Node& layer, const Viewing& viewing, Damage& mended);
    /// Ends a frame: packs and drops the bitmaps that were used longest ago until the rest fit the budget.
    void trim();

private:
    struct Entry {
        /// The same view of a room is another node on every visit, so a layer is known by its drawing. A
        /// mistaken match costs only time, since the content is compared anyway.
        std::weak_ptr<const Symbol> symbol;
        std::string view;
        Matrix matrix;
        /// What of the layer was listed, in the screen's pixels.
        Rect window;

        DisplayList content;
        LayerBitmap bitmap;
        /// Takes the place of the bitmap's surface. It is packed in the background, so as not to delay a
        /// frame.
        std::shared_future<PackedBitmap> packed;
        bool inUse = true;
    };

    /// A bitmap of `layer` under `matrix` that is not in use yet, or the end.
    std::list<Entry>::iterator find(const Node& layer, const Matrix& matrix);
    /// Makes the entry found, or a new one, the one in use for `viewing`.
    Entry& take(std::list<Entry>::iterator known, const Node& layer, const Viewing& viewing);

    Budget budget_;
    std::uint64_t lastSerial_ = 0;
    /// The one used last comes first.
    std::list<Entry> entries_;
};

} // namespace kelvarn
