// The stage: the root of the display tree, its clock, and the one pointer.
#pragma once

#include "stage/node.hpp"

#include <cstdint>

namespace kelvarn {

class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Node& root() { return root_; }
    const Node& root() const { return root_; }

    const Perspective& perspective() const { return perspective_; }
    void setPerspective(const Perspective& perspective) { perspective_ = perspective; }

    /// Changes whenever something that can be seen may have changed.
    std::uint64_t revision() const { return revision_; }

    Duration now() const { return scheduler_.now(); }
    /// Runs the timers, tweens and frames of the next `span`, in order.
    void advance(Duration span);
    /// How long the stage can be left alone; for ever if there is no answer.
    std::optional<Duration> idleFor() const;

    // The pointer, in the stage's coordinates. A finger cannot hover, so `pointerDown` first moves there.
    void pointerMove(Point point);
    void pointerDown(Point point);
    void pointerUp(Point point);
    /// The pointer has left the window.
    void pointerLeave();
    /// The release will never come: a drag ends where it is, and nothing is clicked.
    void pointerCancel();
    /// Whether the pointer rests on something that shows the hand cursor.
    bool wantsHandCursor() const;

private:
    friend class Node;

    struct Drag {
        Node* owner = nullptr;
        Node::PointHandler onMove;
        Node::PointHandler onRelease;
    };

    /// Takes a node that has left the tree, and keeps it until the current event is over.
    void retire(std::unique_ptr<Node> node);
    void hover(Node* target);
    void releaseButton();

    Scheduler scheduler_;
    Perspective perspective_;
    std::uint64_t revision_ = 1;

    std::optional<Point> pointer_;
    /// The node under the pointer and its ancestors.
    std::vector<Node*> hovered_;
    Node* pressed_ = nullptr;
    Drag drag_;

    std::vector<std::unique_ptr<Node>> retired_;
    Node root_;
};

} // namespace kelvarn
