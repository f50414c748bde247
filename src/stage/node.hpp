// A node of the display tree: a clip with frames, children, a place, listeners and timers.
//
// Timers, tweens and listeners belong to a node and end when it leaves the stage, so nothing of a view or a
// screen that was left can reach the game. A removed node stays alive until the event that removed it is
// over, so a handler may remove its own node.
#pragma once

#include "stage/scheduler.hpp"
#include "stage/symbol.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarn {

class Stage;

/// The values that a tween ends on. What is left out stays as it is.
struct TweenTarget {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> alpha;
};

/// The two ends of a running tween.
struct Motion {
    Matrix from;
    Matrix to;
};

/// Code and state that live exactly as long as a node.
class Behaviour {
public:
    virtual ~Behaviour() = default;
};

enum class PointerEvent { press, click, over, out };

class Node {
public:
    using PointHandler = std::function<void(Point)>;
    using NodeHandler = std::function<void(Node&)>;

    /// An empty container.
    explicit Node(std::string name = {});
    /// An instance of `symbol`, on its start frame, with the parts that stand in `view`.
    explicit Node(SymbolRef symbol, std::string view = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree.

    const std::string& name() const { return name_; }
    /// A renamed node still answers to the name that it was drawn under.
    void rename(std::string name) { name_ = std::move(name); }
    bool answersTo(std::string_view name) const { return name == name_ || name == symbol_->name; }
    /// The names from the root down to this node, joined by dots.
    std::string path() const;
    /// Whether the node has the last name of the dotted `path`, and its ancestors the others, in order.
    bool matches(std::string_view path) const;
    const Symbol& symbol() const { return *symbol_; }
    const SymbolRef& symbolRef() const { return symbol_; }
    const std::string& view() const { return view_; }
    Node* parent() const { return parent_; }
    /// From the bottom to the top.
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool isWithin(const Node& ancestor) const;
    bool onStage() const { return stage_ != nullptr; }
    /// Only for a node that is on the stage.
    Stage& stage() const { return *stage_; }

    /// Every descendant that matches `path`, from the bottom to the top.
    std::vector<Node*> findAll(std::string_view path) const;
    /// The first of them, or null.
    Node* find(std::string_view path) const;
    /// The first of them. Throws AssetError if the drawing lacks it.
    Node& at(std::string_view path) const;

    /// Puts `child` on top of the other children. It stays whatever frame this node goes to.
    template <class Derived>
    Derived& add(std::unique_ptr<Derived> child) {
        Derived& added = *child;
        adopt(std::move(child));
        return added;
    }
    Node& add(SymbolRef symbol) { return add(std::make_unique<Node>(std::move(symbol))); }
    void remove();

    /// Calls `handler` for every named node that comes onto the stage below this one, children before their
    /// parent. Only the nearest ancestor with a handler is told.
    void onDescendantAdded(NodeHandler handler) { onDescendantAdded_ = std::move(handler); }

    template <class Derived>
    Derived& own(std::unique_ptr<Derived> behaviour) {
        Derived& owned = *behaviour;
        behaviours_.push_back(std::move(behaviour));
        return owned;
    }

    // The timeline. Frames count from 1. Children that the new frame lacks are removed, the ones that only it
    // has are made anew, and then its script runs, also if the node already stood there.

    int frame() const { return frame_; }
    int frameCount() const { return symbol_->frameCount; }
    /// The label of the frame shown; empty if it has none.
    std::string_view label() const;
    /// Throws AssetError if no frame has that label.
    int frameOf(std::string_view label) const;
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label) { gotoAndStop(frameOf(label)); }
    /// Goes on by one frame per displayed frame until `stop` or the last frame.
    void gotoAndPlay(int frame);
    void stop();
    void setFrameScript(int frame, Callback script) { frameScripts_[frame] = std::move(script); }
    void runFrameScript();

    // The look.

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Whether it and all its ancestors are visible.
    bool shown() const;
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    /// A white glow around everything that the node shows.
    bool glow() const { return glow_; }
    void setGlow(bool glow);
    const std::string& text() const { return text_; }
    /// The tag of the text's language, if known: Chinese and Japanese draw the same letters differently.
    const std::string& language() const { return language_; }
    void setText(std::string text, std::string_view language = {});
    /// The rectangle, in its own coordinates, outside which the node is neither seen nor touched.
    const std::optional<Rect>& clip() const { return clip_; }
    void setClip(const Rect& clip);
    bool isLayer() const { return layer_; }
    void makeLayer() { layer_ = true; }

    // The place.

    const Matrix& transform() const { return transform_; }
    void setTransform(const Matrix& transform);
    Point position() const { return {transform_.tx, transform_.ty}; }
    void setPosition(Point position);
    double scale() const;
    void setScale(double scale);
    /// From 0 up to 360.
    double rotation() const;
    void setRotation(double degrees);
    /// From the node's own coordinates to the stage's.
    Matrix toStage() const;
    /// The bounding rectangle on the stage of its pictures, text and touch areas.
    Rect bounds() const;
    /// The same in its own coordinates.
    Rect localBounds() const;

    // Input. A node has one listener per event: a new one replaces the old, and an empty one removes it. Only
    // nodes with a listener, buttons and blockers take touches; mere drawing lets them through.

    void on(PointerEvent event, Callback listener);
    /// A press listener together with the hand cursor.
    void arm(Callback onPress);
    void disarm() { arm({}); }
    const Callback& listener(PointerEvent event) const;
    bool hasListener() const;
    bool takesTouches() const { return hasListener() || symbol_->blocker || symbol_->button; }
    bool handCursor() const { return handCursor_ || symbol_->button; }
    void setHandCursor(bool hand) { handCursor_ = hand; }
    /// While this is off, nothing in or below the node takes touches.
    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// Follows the pointer over the whole stage until it is released, in the stage's coordinates.
    void beginDrag(PointHandler onMove, PointHandler onRelease);

    // Time. On a node that is not on the stage these do nothing.

    TimerId after(Duration delay, Callback callback);
    TimerId every(Duration period, Callback callback);
    TimerId everyFrame(Callback callback);
    void cancel(TimerId timer);
    /// Eases out to `target`. It replaces a running tween, whose `done` is then never called.
    void tween(const TweenTarget& target, Duration duration, Callback done = {});
    void stopTween();
    const std::optional<Motion>& motion() const { return motion_; }

protected:
    /// Called when the node has come onto the stage, after its descendants were announced.
    virtual void addedToStage() {}

private:
    friend class Stage;

    void adopt(std::unique_ptr<Node> child);
    void showFrame(int frame);
    std::vector<Node*> placeChildren();
    void release(std::unique_ptr<Node> child);
    void setStage(Stage* stage);
    void announce();
    void changed();

    SymbolRef symbol_;
    std::string name_;
    std::string view_;
    Stage* stage_ = nullptr;
    /// The stage that it has left, which keeps what is removed from it alive until the event is over.
    Stage* formerStage_ = nullptr;
    Node* parent_ = nullptr;
    /// It was placed by its parent's timeline rather than added by code.
    bool placed_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    NodeHandler onDescendantAdded_;

    int frame_ = 1;
    std::map<int, Callback> frameScripts_;
    TimerId playing_ = noTimer;

    bool visible_ = true;
    bool glow_ = false;
    bool layer_ = false;
    double alpha_ = 1;
    std::string text_;
    std::string language_;
    std::optional<Rect> clip_;
    Matrix transform_;

    std::map<PointerEvent, Callback> listeners_;
    bool handCursor_ = false;
    bool touchEnabled_ = true;

    std::optional<Motion> motion_;
    TimerId tweenStep_ = noTimer;
    TimerId tweenEnd_ = noTimer;
};

} // namespace kelvarn
