#include "platform/paint/painter.hpp"

#include "platform/paint/layer_cache.hpp"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvarn {
namespace {

/// The cache's budgets, in the bytes that a whole screen takes.
LayerCache::Budget budgetFor(const Rect& screen) {
    const double bytes = screen.w * screen.h * sizeof(std::uint32_t);
    return {.ready = 4.5 * bytes, .packed = 7 * bytes};
}

/// Left to itself, glibc learns to keep blocks of a bitmap's size when they are freed, in every painting
/// thread.
void returnFreedBitmaps() {
#ifdef __GLIBC__
    constexpr int smallBitmap = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, smallBitmap);
    mallopt(M_TRIM_THRESHOLD, smallBitmap);
#endif
}

/// A bitmap that only moves is kept on whole pixels, where it is copied rather than filtered.
Matrix steadied(const Matrix& matrix) {
    const bool onlyMoves = std::abs(matrix.a - 1) + std::abs(matrix.d - 1) < 1e-9;
    return onlyMoves ? Matrix::translation(std::round(matrix.tx), std::round(matrix.ty)) : matrix;
}

/// The whole pixels inside `rect`.
Rect inner(const Rect& rect) {
    const double left = std::ceil(rect.x);
    const double top = std::ceil(rect.y);
    return {left, top, std::floor(rect.right()) - left, std::floor(rect.bottom()) - top};
}

/// What is left of `rect` around `hole`.
std::vector<Rect> around(const Rect& rect, const Rect& hole) {
    const Rect cut = rect.intersected(hole);
    if (cut.empty())
        return {rect};
    return {{rect.x, rect.y, rect.w, cut.y - rect.y},
            {rect.x, cut.bottom(), rect.w, rect.bottom() - cut.bottom()},
            {rect.x, cut.y, cut.x - rect.x, cut.h},
            {cut.right(), cut.y, rect.right() - cut.right(), cut.h}};
}

/// On the way between the two ends of a motion the screen looks at a part of the layer between the parts that
/// it shows at the ends, and the bitmaps of the ends may not hold all of it: a zoom that ends past the edge
/// of what the screen showed at its start reaches corners that neither end shows. The layer's place is a
/// linear blend of the ends, so each edge of what is seen moves one way only, and the box around both ends
/// holds all of it. Where the two ends leave a gap with something of the layer in it, the wider end is
/// painted that far, in its own pixels.
Rect windowForTheWider(const Node& layer, const Viewing& outer, const Matrix& sharper, const Matrix& wider) {
    const Matrix toWider = outer.matrix * wider * (outer.matrix * sharper).inverted();
    const Rect sharperEnd = toWider.map(outer.window);
    const Rect both = outer.window.united(sharperEnd).snapped();
    const auto gapsIn = [&](const Rect& area) {
        return std::ranges::any_of(around(both, outer.window), [&](const Rect& piece) {
            return std::ranges::any_of(around(piece.intersected(area), sharperEnd.grown(0.5)),
                                       [](const Rect& gap) { return gap.w >= 1 && gap.h >= 1; });
        });
    };
    // Most motions leave no gap at all, and are spared the walk through the layer for its bounds.
    const bool leavesAGap = gapsIn(both) && gapsIn((outer.matrix * wider).map(layer.localBounds()));
    return leavesAGap ? both : outer.window;
}

} // namespace

class Painter::Screen {
public:
    Screen(int width, int height)
        : area_{0, 0, static_cast<double>(width), static_cast<double>(height)},
          surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)), layers_(budgetFor(area_)) {
    }

    cairo_surface_t* surface() const { return surface_.get(); }

    Rect paint(const Stage& stage) {
        if (std::exchange(revision_, stage.revision()) == stage.revision())
            return {};
        Damage damage;
        DisplayList list;
        const Matrix stretch = Matrix::fitting(stageArea, area_);
        listContent(
            stage.root(), {stretch, area_, 1, stretch, stage.perspective(), stretch},
            [&](const Node& layer, const Viewing& outer, DisplayList& to) {
                listLayer(layer, outer, to, damage);
            },
            list);
        damage.addDifference(shown_, list);
        shown_ = std::move(list);

        Rect changed;
        for (const Rect& rect : damage.rects()) {
            repaint(surface_.get(), area_, shown_, rect);
            changed = changed.united(rect);
        }
        layers_.trim();
        return changed;
    }

private:
    void listLayer(const Node& layer, const Viewing& outer, DisplayList& list, Damage& damage) {
        std::vector<Matrix> places{layer.transform()};
        if (const std::optional<Motion>& motion = layer.motion(); motion && motion->from != motion->to) {
            places = {motion->to, motion->from};
            // The sharper of the two is shown wherever it reaches.
            if (std::abs(motion->from.determinant()) > std::abs(motion->to.determinant()))
                std::swap(places[0], places[1]);
        }

        std::vector<Rect> windows(places.size(), outer.window);
        if (places.size() == 2)
            windows[1] = windowForTheWider(layer, outer, places[0], places[1]);

        Rect covered;
        for (std::size_t end = 0; end < places.size(); ++end) {
            const Matrix painted = outer.matrix * places[end];
            Damage mended;
            const LayerBitmap* bitmap = layers_.bitmapOf(
                layer, {painted, windows[end], 1, painted, outer.perspective, outer.stage}, mended);
            if (!bitmap)
                continue;
            const Matrix shift = steadied(outer.matrix * layer.transform() * painted.inverted());
            for (const Rect& rect : mended.rects())
                damage.add(shift.map(rect).snapped().intersected(outer.window));

            const Rect reach = inner(shift.map(bitmap->area).grown(0.5)).intersected(outer.window);
            for (const Rect& area : around(reach, std::exchange(covered, reach)))
                if (!area.empty())
                    list.push_back({.kind = DisplayItem::Kind::bitmap,
                                    .serial = bitmap->serial,
                                    .matrix = shift,
                                    .area = area,
                                    .alpha = outer.alpha * layer.alpha(),
                                    .bitmap = bitmap});
        }
    }

    Rect area_;
    Surface surface_;
    LayerCache layers_;
    DisplayList shown_;
    std::uint64_t revision_ = 0;
};

Painter::Painter(int width, int height)
    : width_(width), height_(height), screen_(std::make_unique<Screen>(width, height)) {
    returnFreedBitmaps();
}

Painter::~Painter() = default;

Rect Painter::paint(const Stage& stage) {
    return screen_->paint(stage);
}

std::span<const std::uint32_t> Painter::pixels() const {
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(screen_->surface())),
            static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)};
}

void Painter::writePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(screen_->surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace kelvarn
