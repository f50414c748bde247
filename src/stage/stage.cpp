/*
 * Carries pointer input and time to the display tree. Each pointer event is tested against a
 * TouchMap built afresh, and the listener that runs belongs to the touched node or to an ancestor.
 * Listeners may take nodes out of the tree in mid-event, so retire() drops the stage's raw
 * pointers to them at once but keeps the nodes alive in retired_, which is emptied when the event
 * or timer step is over.
 */
#include "stage/stage.hpp"

#include "stage/touch_map.hpp"

#include <algorithm>
#include <utility>

namespace kelvarn {
namespace {

/// The node that handles `event` for a touch on `target`: itself, or the nearest ancestor that listens.
Node* handlerOf(Node* target, PointerEvent event) {
    // A blocker without a listener ends the walk too and is returned; notify() then does nothing,
    // so its ancestors never hear of the touch.
    while (target && !target->listener(event) && !target->symbol().blocker)
        target = target->parent();
    return target;
}

// The listener is copied, since it may replace itself.
void notify(Node* node, PointerEvent event) {
    // An earlier listener of the same event may have taken the node off the stage.
    if (node && node->onStage() && node->listener(event))
        Callback(node->listener(event))();
}

bool holds(const std::vector<Node*>& nodes, const Node* node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

} // namespace

Stage::Stage() {
    root_.stage_ = this;
}

void Stage::advance(Duration span) {
    const Duration limit = now() + span;
    // Clearing before each runNext() frees what one callback retired before the next callback
    // runs.
    do
        retired_.clear();
    while (scheduler_.runNext(limit));
}

std::optional<Duration> Stage::idleFor() const {
    const std::optional<Duration> due = scheduler_.nextDue();
    return due ? std::optional(*due - now()) : std::nullopt;
}

void Stage::pointerMove(Point point) {
    // After pointerLeave() pointer_ is empty, so any point counts as a move. hover() runs even
    // without a move, since the tree may have changed under a resting pointer.
    const bool moved = std::exchange(pointer_, point) != point;
    hover(TouchMap(root_).nodeAt(point));
    // The handler is copied because retire() may reset drag_ while it runs.
    if (moved && drag_.owner)
        Node::PointHandler(drag_.onMove)(point);
    retired_.clear();
}

void Stage::pointerDown(Point point) {
    releaseButton();
    pointerMove(point);
    // Tested again, because listeners run by pointerMove() may have changed the tree.
    Node* target = pressed_ = TouchMap(root_).nodeAt(point);
    if (target && target->symbol().button)
        target->gotoAndStop(2);
    notify(handlerOf(target, PointerEvent::press), PointerEvent::press);
    retired_.clear();
}

void Stage::pointerUp(Point point) {
    if (pointer_ != point)
        pointerMove(point);
    // Must be read before releaseButton() clears pressed_.
    Node* clicked = handlerOf(pressed_, PointerEvent::click);
    releaseButton();
    // drag_ is emptied before the handler runs, so a new drag begun in onRelease is kept.
    if (const Drag drag = std::exchange(drag_, {}); drag.owner)
        drag.onRelease(point);
    // Handlers are compared, not touched nodes: pressing one child and releasing on its sibling
    // still clicks a parent that listens for both.
    if (clicked && clicked == handlerOf(TouchMap(root_).nodeAt(point), PointerEvent::click))
        notify(clicked, PointerEvent::click);
    retired_.clear();
}

void Stage::pointerLeave() {
    pointer_.reset();
    hover(nullptr);
    retired_.clear();
}

void Stage::pointerCancel() {
    // With pressed_ cleared first, pointerUp() has nothing to click but still ends the drag.
    releaseButton();
    if (pointer_)
        pointerUp(*pointer_);
}

bool Stage::wantsHandCursor() const {
    const Node* node = pointer_ ? TouchMap(root_).nodeAt(*pointer_) : nullptr;
    return node && node->handCursor();
}

void Stage::hover(Node* target) {
    std::vector<Node*> entered;
    for (Node* node = target; node; node = node->parent())
        entered.push_back(node);
    // hovered_ is replaced before listeners run, so that retire() can prune it. Ancestors common
    // to both lists hear nothing.
    const std::vector<Node*> left = std::exchange(hovered_, entered);
    for (Node* node : left)
        if (!holds(entered, node))
            notify(node, PointerEvent::out);
    for (Node* node : entered)
        if (!holds(left, node))
            notify(node, PointerEvent::over);
}

void Stage::releaseButton() {
    if (Node* node = std::exchange(pressed_, nullptr); node && node->symbol().button)
        node->gotoAndStop(1);
}

void Stage::retire(std::unique_ptr<Node> node) {
    // The node must already be out of the tree, since onStage() is what tells the stale pointers,
    // including those to its descendants.
    ++revision_;
    scheduler_.dropOrphans();
    std::erase_if(hovered_, [](const Node* hovered) { return !hovered->onStage(); });
    if (pressed_ && !pressed_->onStage())
        pressed_ = nullptr;
    if (drag_.owner && !drag_.owner->onStage())
        drag_ = {};
    retired_.push_back(std::move(node));
}

} // namespace kelvarn
