/*
 * Flattens the tree into a list of clipped rectangles in stage coordinates, each node's own areas
 * before those of its children. A touch goes to the last rectangle that contains it, and a node's
 * free places are those that no later rectangle of another node covers. The list is a snapshot
 * with raw node pointers, so it has to be built again after the tree changes.
 */
#include "stage/touch_map.hpp"

#include <algorithm>

namespace kelvarn {
namespace {

/// The touch areas drawn in `node` itself, not those of the named clips inside it.
std::vector<Rect> drawnAreas(const Node& node, const Matrix& matrix) {
    std::vector<Rect> areas;
    if (node.symbol().touchArea)
        areas.push_back(matrix.map(*node.symbol().touchArea));
    for (const auto& child : node.children())
        if (child->name().empty() && child->symbol().touchArea)
            areas.push_back((matrix * child->transform()).map(*child->symbol().touchArea));
    return areas;
}

} // namespace

TouchMap::TouchMap(const Node& root) {
    collect(root, root.transform(), stageArea);
}

void TouchMap::collect(const Node& parent, const Matrix& matrix, const Rect& window) {
    for (const auto& child : parent.children()) {
        // Skipping a hidden or touch-disabled child skips its whole subtree as well, because the
        // recursion below is not reached.
        if (!child->visible() || !child->touchEnabled() ||
            (child->children().empty() && !child->takesTouches()))
            continue;
        const Matrix toStage = matrix * child->transform();
        // Clips add up on the way down: a descendant is cut by every clip above it.
        const Rect inner = child->clip() ? window.intersected(toStage.map(*child->clip())) : window;
        if (child->takesTouches()) {
            std::vector<Rect> rects = drawnAreas(*child, toStage);
            if (rects.empty())
                rects.push_back(child->bounds());
            for (const Rect& rect : rects)
                if (rect.overlaps(inner))
                    areas_.push_back({child.get(), rect.intersected(inner)});
        }
        // Collected after the child's own areas, so that its descendants win over it in nodeAt().
        collect(*child, toStage, inner);
    }
}

Node* TouchMap::nodeAt(Point point) const {
    const auto found = std::find_if(areas_.rbegin(), areas_.rend(),
                                    [point](const Area& area) { return area.rect.contains(point); });
    return found == areas_.rend() ? nullptr : found->node;
}

std::vector<Node*> TouchMap::touchable() const {
    std::vector<Node*> nodes;
    // The areas of one node stand next to each other in the list, so comparing with the last node
    // found is enough to avoid duplicates.
    for (const Area& area : areas_)
        if (area.node->hasListener() && (nodes.empty() || nodes.back() != area.node) && pointOn(*area.node))
            nodes.push_back(area.node);
    return nodes;
}

std::optional<Point> TouchMap::pointOn(const Node& node) const {
    // A roomy spot is preferred; the small square is tried only if the large one fits nowhere.
    for (const double side : {32, 2})
        if (const std::optional<Rect> square = freeSquare(node, side))
            return square->centre();
    return std::nullopt;
}

bool TouchMap::hasRoomFor(const Node& node, double side) const {
    return freeSquare(node, side).has_value();
}

// If a square fits anywhere, it also fits when pushed left and up against an edge; so only the middle and
// those places are tried.
std::optional<Rect> TouchMap::freeSquare(const Node& node, double side) const {
    constexpr double slack = 0.01;
    for (auto area = areas_.begin(); area != areas_.end(); ++area) {
        if (area->node != &node)
            continue;
        const Rect own = area->rect;
        std::vector<Rect> covers;
        // For an area at 0,0 of 100 by 40 and side 32, the lefts start as 34 and 0. A cover over
        // its full height from x 20 to 60 adds 60; the squares at 34 and 0 hit the cover, and the
        // one at 60 fits.
        std::vector<double> lefts{own.centre().x - side / 2, own.x};
        std::vector<double> tops{own.centre().y - side / 2, own.y};
        // Only later areas lie above this one. Those of the same node are no obstacle, since a
        // touch there still lands on it.
        for (auto above = area + 1; above != areas_.end(); ++above) {
            if (above->node != &node && above->rect.overlaps(own)) {
                covers.push_back(above->rect);
                lefts.push_back(above->rect.right());
                tops.push_back(above->rect.bottom());
            }
        }
        for (const double top : tops) {
            for (const double left : lefts) {
                // Shrunk slightly, so that rounding does not reject a square that fits exactly.
                const Rect square = Rect{left, top, side, side}.grown(-slack);
                if (own.contains(square) &&
                    std::ranges::none_of(covers, [&](const Rect& cover) { return cover.overlaps(square); }))
                    return square;
            }
        }
    }
    return std::nullopt;
}

} // namespace kelvarn
