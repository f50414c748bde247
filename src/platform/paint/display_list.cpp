/*
 * Turns a tree of nodes into a flat list of items in painting order, finds what differs between
 * two lists, and paints a list into part of a bitmap. listContent and listNode call each other
 * down the tree, and each item's area, cut to the window, limits what it may touch. Glows and
 * projections hold a list of their own, which paintItem first paints into a separate bitmap by way
 * of repaint. repaint splits its rectangle into bands that are painted in parallel, so painting an
 * item must not depend on the band.
 */
#include "platform/paint/display_list.hpp"

#include "platform/paint/effects.hpp"
#include "platform/paint/parallel.hpp"
#include "platform/paint/svg_picture.hpp"
#include "platform/paint/text.hpp"

#include <algorithm>
#include <cmath>

namespace kelvarn {
namespace {

using Kind = DisplayItem::Kind;

/// A close-up widens a glow no more than this, or it would flood what stands next to it.
constexpr double glowGrowth = 2;
/// What is projected is first painted flat, no larger than this many pixels from its origin.
constexpr double flatReach = 2048;
/// In pixels. FreeType fails on much larger ones, and Cairo then gives up the font for good.
constexpr double largestLetter = 10'000;

// The mean growth of lengths: scaling by 2 across and 8 down gives 4. Mirroring makes the
// determinant negative but changes no size.
double magnification(const Matrix& matrix) {
    return std::sqrt(std::abs(matrix.determinant()));
}

// Judges by the more stretched axis: a size of 20 passes at a scale of 500 and fails at 501. Text
// that fails is left out of the list.
bool canSet(const TextStyle& style, const Matrix& matrix) {
    return style.size * std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)) <=
           largestLetter;
}

// Rounds the edges rather than the size, so that neighbours with a common edge still meet. From x
// 0.4 and width 1.2, the edges become 0 and 2.
Rect rounded(const Rect& rect) {
    const double left = std::round(rect.x);
    const double top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

void addItem(DisplayItem item, const Rect& ink, const Viewing& viewing, DisplayList& list) {
    item.area = ink.snapped().intersected(viewing.window);
    if (!item.area.empty())
        list.push_back(std::move(item));
}

// If the stage is at 1 and the plane at 5, the scale is 2, not 5. Only this scale is kept in the
// matrix, and paintItem gets the reach back from it. The empty handler makes layers inside the
// node part of the glowing content.
void listGlowing(const Node& node, const Viewing& viewing, DisplayList& list) {
    const double scale = std::min(magnification(viewing.plane), glowGrowth * magnification(viewing.stage));
    DisplayItem glow{.kind = Kind::glow, .matrix = Matrix::scaling(scale, scale)};
    listContent(node, viewing, {}, glow.content);
    const Rect ink = areaOf(glow.content);
    if (!ink.empty())
        addItem(std::move(glow), ink.grown(glowVarh.reach * scale), viewing, list);
}

// The content is listed at full alpha and the item carries the node's alpha, so the flat picture
// fades as one and overlapping parts do not show through each other.
void listProjected(const Node& node, const Viewing& viewing, DisplayList& list) {
    const double scale = magnification(viewing.matrix);
    const Matrix toFlat = Matrix::scaling(scale, scale);
    DisplayItem item{.kind = Kind::projection, .alpha = viewing.alpha};
    listContent(node, {toFlat, Rect{}.grown(flatReach), 1, toFlat, viewing.perspective, viewing.stage}, {},
                item.content);
    // Works from right to left: undo the scale of the flat bitmap, turn the node in space relative
    // to its plane, then go from the plane to pixels.
    item.projection = Projection::of(viewing.plane) *
                      Projection::of(*node.symbol().transform3D, viewing.plane.inverted() * viewing.matrix,
                                     viewing.perspective) *
                      Projection::of(toFlat.inverted());
    const Rect ink = item.projection.map(areaOf(item.content));
    addItem(std::move(item), ink, viewing, list);
}

void listNode(const Node& node, const Viewing& outer, const LayerHandler& onLayer, DisplayList& list) {
    Viewing viewing = outer;
    viewing.matrix = outer.matrix * node.transform();
    viewing.alpha *= node.alpha();
    // Alpha multiplies down the tree, so nothing below a fully transparent node can show. A
    // flattened or non-finite matrix is dropped too, as later steps need its inverse.
    if (!node.visible() || viewing.alpha <= 0 || !std::isnormal(viewing.matrix.determinant()))
        return;
    // The handler gets `outer`, in which this node's own transform and alpha are not yet applied.
    if (node.isLayer() && onLayer)
        onLayer(node, outer, list);
    else if (node.symbol().transform3D)
        listProjected(node, viewing, list);
    else if (node.glow())
        listGlowing(node, viewing, list);
    else
        listContent(node, viewing, onLayer, list);
}

Surface flatten(const DisplayList& list, const Rect& area) {
    Surface bitmap = makeBitmap(area);
    repaint(bitmap.get(), area, list, area);
    return bitmap;
}

// Padding repeats the border pixels outwards, so that filtering does not fade the edges. The paint
// therefore fills the whole clip, and the caller must have set one.
void paintBitmap(cairo_t* cr, cairo_surface_t* bitmap, const Rect& area, double alpha) {
    cairo_set_source_surface(cr, bitmap, area.x, area.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, alpha);
}

void paintItem(cairo_t* cr, const DisplayItem& item) {
    switch (item.kind) {
    case Kind::picture:
        applyTransform(cr, item.matrix);
        item.picture->paint(cr, item.alpha);
        break;
    case Kind::text: {
        // Shared by the bands, which run on several threads, so text is set and painted by one of
        // them at a time.
        static std::mutex fonts;
        const std::scoped_lock lock(fonts);
        applyTransform(cr, item.matrix);
        SetText(item.text, item.language, *item.style).paint(cr, item.alpha);
        break;
    }
    case Kind::bitmap:
        applyTransform(cr, item.matrix);
        paintBitmap(cr, item.bitmap->surface.get(), item.bitmap->area, item.alpha);
        break;
    // The whole glow is made anew for each band it crosses, so its blur does not depend on where
    // the bands meet. Its content already holds the node's alpha, hence the 1 below.
    case Kind::glow: {
        const Surface bitmap = flatten(item.content, item.area);
        addGlow(bitmap.get(), glowVarh.reach * magnification(item.matrix));
        paintBitmap(cr, bitmap.get(), item.area, 1);
        break;
    }
    case Kind::projection: {
        // The added pixel on each side stays transparent, since no item reaches it.
        const Rect flatArea = areaOf(item.content).grown(1);
        const Surface flat = flatten(item.content, flatArea);
        paintBitmap(cr, project(flat.get(), flatArea, item.projection, item.area).get(), item.area,
                    item.alpha);
        break;
    }
    }
}

/// Paints through a surface of its own on the bitmap's pixels, so that bands can be painted side by side.
void paintBand(cairo_surface_t* bitmap, const Rect& area, const DisplayList& list, const Rect& band) {
    const int stride = cairo_image_surface_get_stride(bitmap);
    // Four bytes a pixel: with a stride of 400, a band 3 rows down and 2 pixels in begins at byte
    // 1208. The band must lie within `area`.
    const auto offset = static_cast<std::ptrdiff_t>((band.y - area.y) * stride + (band.x - area.x) * 4);
    const Surface part(cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(bitmap) + offset, cairo_image_surface_get_format(bitmap),
        static_cast<int>(band.w), static_cast<int>(band.h), stride));
    // Items are blended over what is there, so old pixels would show through if they were not
    // cleared first.
    const Canvas eraser = canvasOn(part.get(), band);
    cairo_set_operator(eraser.get(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(eraser.get());
    for (const DisplayItem& item : list) {
        if (item.area.overlaps(band)) {
            // A context paints nothing more after an error, so no item shares one with those above it.
            const Canvas canvas = canvasOn(part.get(), band);
            // Set before paintItem applies the item's matrix, because areas are in the bitmap's
            // coordinates, not the item's.
            clipTo(canvas.get(), item.area.intersected(band));
            paintItem(canvas.get(), item);
        }
    }
}

// Only pictures count towards the work: 480,000 of their pixels give 3 bands, if there are as many
// processors and rows. `rect` must be at least one row high, since std::clamp needs an upper bound
// no lower than 1.
double bandsFor(const DisplayList& list, const Rect& rect) {
    constexpr double pixelsWorthAThread = 150'000;
    double pixels = 0;
    for (const DisplayItem& item : list) {
        const Rect inked = item.area.intersected(rect);
        pixels += item.kind == Kind::picture ? inked.w * inked.h : 0;
    }
    const double processors = static_cast<double>(workerCount());
    return std::clamp(std::floor(pixels / pixelsWorthAThread), 1.0, std::min(processors, rect.h));
}

} // namespace

// Keeps the stored rectangles from overlapping, so no pixel is repainted twice. A union can reach
// rectangles that the new one did not, so the search starts again after each merge.
void Damage::add(Rect rect) {
    if (rect.empty())
        return;
    const auto touches = [&](const Rect& other) { return other.overlaps(rect); };
    for (auto other = std::ranges::find_if(rects_, touches); other != rects_.end();
         other = std::ranges::find_if(rects_, touches)) {
        rect = rect.united(*other);
        rects_.erase(other);
    }
    rects_.push_back(rect);
}

// Items keep their order, so one pass pairs them up.
void Damage::addDifference(const DisplayList& before, const DisplayList& after) {
    // With A B C D before and A C E after, A and C pair up, and the areas of B, E and D are
    // damaged. Items that change places count as changed, as they should where they overlap.
    auto next = before.begin();
    for (const DisplayItem& item : after) {
        const auto same = std::find(next, before.end(), item);
        if (same == before.end()) {
            add(item.area);
            continue;
        }
        for (; next != same; ++next)
            add(next->area);
        ++next;
    }
    for (; next != before.end(); ++next)
        add(next->area);
}

// `viewing` is a copy, so the narrowed window holds for this node and its descendants but not for
// its siblings. Picture, text and children are listed in that order, so children lie on top.
void listContent(const Node& node, Viewing viewing, const LayerHandler& onLayer, DisplayList& list) {
    if (node.clip())
        viewing.window = viewing.window.intersected(rounded(viewing.matrix.map(*node.clip())));
    if (viewing.window.empty())
        return;

    const Symbol& symbol = node.symbol();
    // The item keeps a plain pointer, so the picture must outlive the list.
    if (const auto* picture = dynamic_cast<const SvgPicture*>(symbol.picture.get()))
        addItem({.kind = Kind::picture,
                 .serial = picture->serial(),
                 .matrix = viewing.matrix,
                 .alpha = viewing.alpha,
                 .picture = picture},
                viewing.matrix.map(picture->bounds()), viewing, list);
    // Letters can reach out of their box, so the area has a margin: size 24 with an outline of 2
    // gives 8.
    if (const std::optional<TextStyle>& style = symbol.textStyle;
        style && !node.text().empty() && canSet(*style, viewing.matrix))
        addItem({.kind = Kind::text,
                 .matrix = viewing.matrix,
                 .alpha = viewing.alpha,
                 .text = node.text(),
                 .language = node.language(),
                 .style = style},
                viewing.matrix.map(style->box.grown(style->outlineWidth + style->size / 4)), viewing, list);
    for (const auto& child : node.children())
        listNode(*child, viewing, onLayer, list);
}

Rect areaOf(const DisplayList& list) {
    Rect area;
    for (const DisplayItem& item : list)
        area = area.united(item.area);
    return area;
}

void repaint(cairo_surface_t* bitmap, const Rect& area, const DisplayList& list, const Rect& rect) {
    const double bands = bandsFor(list, rect);
    // Cairo needs the flush before its pixels are written directly, and the mark afterwards, as
    // the bands go through surfaces of their own.
    cairo_surface_flush(bitmap);
    inParallel(static_cast<std::size_t>(bands), [&](std::size_t band) {
        // A band's bottom is computed just as the next one's top, so no row is missed or painted
        // twice: 100 rows in 3 bands split at 33 and 67.
        const double top = std::round(rect.h * static_cast<double>(band) / bands);
        const double bottom = std::round(rect.h * static_cast<double>(band + 1) / bands);
        paintBand(bitmap, area, list, {rect.x, rect.y + top, rect.w, bottom - top});
    });
    cairo_surface_mark_dirty(bitmap);
}

} // namespace kelvarn
