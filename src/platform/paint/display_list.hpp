// What a tree shows at one moment, flattened into things to paint, in the screen's pixels. Comparing two such
// lists tells what has to be painted again.
#pragma once

#include "platform/paint/cairo.hpp"
#include "stage/node.hpp"

#include <cstdint>

namespace kelvarn {

class SvgPicture;
struct LayerBitmap;

struct DisplayItem {
    enum class Kind { picture, text, glow, projection, bitmap };

    Kind kind;
    /// The serial number of the picture or bitmap.
    std::uint64_t serial = 0;
    Matrix matrix;
    /// Where it may put ink, in whole pixels.
    Rect area;
    double alpha = 1;
    std::string text;
    std::string language;
    std::optional<TextStyle> style;
    /// From the pixels of `content` to the screen's.
    Projection projection;
    /// What glows, or what is projected.
    std::vector<DisplayItem> content;

    // Valid only while the list is being painted.
    const SvgPicture* picture = nullptr;
    const LayerBitmap* bitmap = nullptr;

    bool operator==(const DisplayItem&) const = default;
};

using DisplayList = std::vector<DisplayItem>;

/// The painted content of a layer.
struct LayerBitmap {
    std::uint64_t serial;
    Rect area;
    Surface surface;
};

/// Rectangles that do not overlap.
class Damage {
public:
    void add(Rect rect);
    /// Adds the areas of the items that only one of the lists has.
    void addDifference(const DisplayList& before, const DisplayList& after);
    const std::vector<Rect>& rects() const { return rects_; }

private:
    std::vector<Rect> rects_;
};

/// How a node is seen.
struct Viewing {
    /// From the coordinates of the node's parent to the screen's pixels.
    Matrix matrix;
    Rect window;
    double alpha = 1;
    /// From the plane in which 3D transforms are projected, the stage or a layer, to the screen's pixels.
    Matrix plane;
    Perspective perspective;
    /// From the stage to the screen's pixels.
    Matrix stage;
};

/// Stands in for a layer's content in the list that is being made.
using LayerHandler = std::function<void(const Node& layer, const Viewing& viewing, DisplayList& list)>;

/// Lists what `node` holds, where `viewing` already includes its own transform and alpha. Without a handler
/// layers are listed like any other node.
void listContent(const Node& node, Viewing viewing, const LayerHandler& onLayer, DisplayList& list);

Rect areaOf(const DisplayList& list);
/// Paints `rect` anew on `bitmap`, which stands for `area`. Much drawing is shared out among the processors.
void repaint(cairo_surface_t* bitmap, const Rect& area, const DisplayList& list, const Rect& rect);

} // namespace kelvarn
