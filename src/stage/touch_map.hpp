// The hit test: which node a touch lands on, and where a node can be touched.
//
// A node is touched on the touch areas that it was drawn with, or else on the bounding rectangle of its
// drawing. On the stage every area is an upright rectangle.
#pragma once

#include "stage/node.hpp"

namespace kelvarn {

/// The touch areas of a tree as they are at one moment.
class TouchMap {
public:
    explicit TouchMap(const Node& root);

    Node* nodeAt(Point point) const;
    /// Every node with a listener that a touch can reach, from the bottom to the top.
    std::vector<Node*> touchable() const;
    /// A point where a touch lands on `node`, if there is any.
    std::optional<Point> pointOn(const Node& node) const;
    /// Whether a square of that side fits where touches land on `node`.
    bool hasRoomFor(const Node& node, double side) const;

private:
    struct Area {
        Node* node;
        Rect rect;
    };

    void collect(const Node& parent, const Matrix& matrix, const Rect& window);
    std::optional<Rect> freeSquare(const Node& node, double side) const;

    /// From the bottom to the top.
    std::vector<Area> areas_;
};

} // namespace kelvarn
