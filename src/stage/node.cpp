/*
 * Builds a display tree from symbols and keeps it in step with the frame shown, the stage and
 * running tweens. `showFrame` lets `placeChildren` compare the symbol's children with the present
 * ones, then announces the new ones and runs the frame's script. Handlers and scripts may change
 * the tree in the middle of this, so parent and stage links are set before they are called, and a
 * dropped node goes to the stage, if there is one, instead of being destroyed at once. The setters
 * count up the stage's revision and timers go through its scheduler; off the stage, both steps are
 * skipped.
 */
#include "stage/node.hpp"

#include "stage/stage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace kelvarn {
namespace {

SymbolRef emptySymbol() {
    static const auto empty = std::make_shared<const Symbol>();
    return empty;
}

/// Cuts the last name off a dotted path.
std::string_view takeLastName(std::string_view& path) {
    // "a.b.c" gives "c" and leaves "a.b". A path without a dot is used up, which ends the loop in
    // `matches`.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos)
        return std::exchange(path, {});
    const std::string_view name = path.substr(dot + 1);
    path = path.substr(0, dot);
    return name;
}

// Tests a node before its descendants and leaves out `parent` itself. `find` takes the first
// entry, so this order decides which match wins.
void collectMatches(const Node& parent, std::string_view path, std::vector<Node*>& matches) {
    for (const auto& child : parent.children()) {
        if (child->matches(path))
            matches.push_back(child.get());
        collectMatches(*child, path, matches);
    }
}

void collectChildrenFirst(Node& node, std::vector<Node*>& nodes) {
    for (const auto& child : node.children())
        collectChildrenFirst(*child, nodes);
    nodes.push_back(&node);
}

// `matrix` leads from the node's own coordinates to those of the result. Hidden children are
// skipped, but whether `node` itself is visible is not checked.
Rect boundsUnder(const Node& node, const Matrix& matrix) {
    const Symbol& symbol = node.symbol();
    Rect bounds;
    if (symbol.picture)
        bounds = matrix.map(symbol.picture->bounds());
    if (symbol.touchArea)
        bounds = bounds.united(matrix.map(*symbol.touchArea));
    if (symbol.textStyle)
        bounds = bounds.united(matrix.map(symbol.textStyle->box));
    for (const auto& child : node.children())
        if (child->visible())
            bounds = bounds.united(boundsUnder(*child, matrix * child->transform()));
    // The clip comes last so that it cuts the children too. It is mapped to a bounding rectangle,
    // so under a rotation the result can be larger than what shows.
    return node.clip() ? bounds.intersected(matrix.map(*node.clip())) : bounds;
}

// Brings both axes to the length `scale` and keeps their directions: (0, 2) and (-3, 0) at a scale
// of 4 become (0, 4) and (-4, 0). An axis of length 0 has no direction, so the result is then
// unrotated.
Matrix rescaled(const Matrix& matrix, double scale) {
    const double x = std::hypot(matrix.a, matrix.b);
    const double y = std::hypot(matrix.c, matrix.d);
    if (x == 0 || y == 0)
        return {scale, 0, 0, scale, matrix.tx, matrix.ty};
    return {matrix.a / x * scale,
            matrix.b / x * scale,
            matrix.c / y * scale,
            matrix.d / y * scale,
            matrix.tx,
            matrix.ty};
}

Matrix between(const Matrix& from, const Matrix& to, double t) {
    return {std::lerp(from.a, to.a, t), std::lerp(from.b, to.b, t),   std::lerp(from.c, to.c, t),
            std::lerp(from.d, to.d, t), std::lerp(from.tx, to.tx, t), std::lerp(from.ty, to.ty, t)};
}

} // namespace

Node::Node(std::string name) : symbol_(emptySymbol()), name_(std::move(name)) {}

// `symbol_` is declared first, so it is set before the members that read from it. Placing the
// children needs the frame and the view and therefore comes last; with no stage yet, nothing is
// announced.
Node::Node(SymbolRef symbol, std::string view)
    : symbol_(std::move(symbol)), name_(symbol_->name), view_(std::move(view)), frame_(symbol_->startFrame),
      visible_(symbol_->visible), layer_(symbol_->layer), alpha_(symbol_->alpha), text_(symbol_->text),
      clip_(symbol_->clip), transform_(symbol_->transform) {
    placeChildren();
}

Node::~Node() = default;

std::string Node::path() const {
    std::string path = parent_ ? parent_->path() : std::string();
    // Unnamed nodes leave no gap: "door" in an unnamed node in "room" is "room.door".
    if (!path.empty() && !name_.empty())
        path += '.';
    return path + name_;
}

bool Node::matches(std::string_view path) const {
    if (name_.empty() || path.empty() || path.back() == '.' || !answersTo(takeLastName(path)))
        return false;
    const Node* ancestor = this;
    while (!path.empty()) {
        const std::string_view name = takeLastName(path);
        // Ancestors in between may be skipped: "a.c" fits the node x.a.b.c, climbing past b to a.
        // Taking the nearest match is enough, as it leaves the most ancestors for the remaining
        // names.
        do
            ancestor = ancestor->parent_;
        while (ancestor && !ancestor->answersTo(name));
        if (!ancestor)
            return false;
    }
    return true;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::vector<Node*> Node::findAll(std::string_view path) const {
    std::vector<Node*> matches;
    collectMatches(*this, path, matches);
    return matches;
}

Node* Node::find(std::string_view path) const {
    const std::vector<Node*> matches = findAll(path);
    return matches.empty() ? nullptr : matches.front();
}

Node& Node::at(std::string_view path) const {
    if (Node* found = find(path))
        return *found;
    throw AssetError(symbol_->source + ": \"" + this->path() + "\" holds no " + std::string(path));
}

void Node::adopt(std::unique_ptr<Node> child) {
    Node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    // The stage is set before the announcement, so that handlers can already start timers on the
    // node. Off the stage `announce` finds nothing to do; the subtree is announced once an
    // ancestor is added to a node on the stage.
    added.setStage(stage_);
    changed();
    added.announce();
}

void Node::remove() {
    if (!parent_)
        return;
    Node& parent = *parent_;
    const auto place = std::ranges::find(parent.children_, this, &std::unique_ptr<Node>::get);
    // Taken out first, or the erase would destroy the node. If the parent was never on a stage,
    // the node dies in `release`, so nothing may touch its members after that call.
    std::unique_ptr<Node> self = std::move(*place);
    parent.children_.erase(place);
    parent.release(std::move(self));
}

void Node::release(std::unique_ptr<Node> child) {
    child->parent_ = nullptr;
    // A handler may drop a child of a node that has itself just left the stage. The former stage
    // then keeps that child alive.
    Stage* stage = stage_ ? stage_ : formerStage_;
    child->setStage(nullptr);
    if (stage)
        stage->retire(std::move(child));
}

void Node::setStage(Stage* stage) {
    if (stage_)
        formerStage_ = stage_;
    stage_ = stage;
    for (const auto& child : children_)
        child->setStage(stage);
}

// The list is made first, since a handler may send a node to another frame and so change the tree.
void Node::announce() {
    std::vector<Node*> arrivals;
    if (stage_)
        collectChildrenFirst(*this, arrivals);
    for (Node* node : arrivals) {
        // The stage is tested here because an earlier handler may have removed this node, and
        // again below because its own watcher may have. The search starts at the parent, so a
        // node's handler is not told of the node itself.
        if (node->stage_ && !node->name_.empty()) {
            const Node* watcher = node->parent_;
            while (watcher && !watcher->onDescendantAdded_)
                watcher = watcher->parent_;
            if (watcher)
                watcher->onDescendantAdded_(*node);
        }
        if (node->stage_)
            node->addedToStage();
    }
}

void Node::changed() {
    if (stage_)
        ++stage_->revision_;
}

std::string_view Node::label() const {
    const auto index = static_cast<std::size_t>(frame_ - 1);
    return index < symbol_->labels.size() ? std::string_view(symbol_->labels[index]) : std::string_view();
}

int Node::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(symbol_->labels, label);
    if (found == symbol_->labels.end())
        throw AssetError(symbol_->source + ": \"" + path() + "\" has no frame " + std::string(label));
    return static_cast<int>(found - symbol_->labels.begin()) + 1;
}

void Node::gotoAndStop(int frame) {
    // Stopping comes first, so that the frame's script can call `gotoAndPlay` without having it
    // cancelled.
    stop();
    showFrame(frame);
}

void Node::gotoAndPlay(int frame) {
    stop();
    playing_ = everyFrame([this] {
        // Stops before showing the last frame, so that its script can start playing again. With 3
        // frames, from frame 1, the first tick shows 2 and the second stops and shows 3.
        if (frame_ + 1 >= frameCount())
            stop();
        if (frame_ < frameCount())
            showFrame(frame_ + 1);
    });
    // Shown after the timer is set, so that a `stop` in this frame's script takes effect.
    showFrame(frame);
}

void Node::stop() {
    cancel(std::exchange(playing_, noTimer));
}

void Node::showFrame(int frame) {
    frame = std::clamp(frame, 1, frameCount());
    if (frame != frame_) {
        frame_ = frame;
        changed();
        for (Node* child : placeChildren())
            child->announce();
    }
    // A handler may have sent the node elsewhere meanwhile. If it went to 5 on the way to 2, the
    // inner call has already run the script of 5, and running it here would repeat it.
    if (frame == frame_)
        runFrameScript();
}

void Node::runFrameScript() {
    const auto found = frameScripts_.find(frame_);
    // Runs a copy, since the script may replace itself through `setFrameScript`.
    if (stage_ && found != frameScripts_.end())
        Callback(found->second)();
}

/// Brings the timeline's children in line with the frame, and returns the new ones.
std::vector<Node*> Node::placeChildren() {
    std::vector<std::unique_ptr<Node>> before = std::exchange(children_, {});
    auto old = before.begin();
    std::vector<Node*> made;
    for (const Symbol& symbol : symbol_->children) {
        const bool wanted = symbol.standsOn(frame_) && symbol.standsIn(view_);
        // Placed children stand in the symbol's order, ahead of those added by code, so one pass
        // over both lists pairs them up. If `old` belongs to a later symbol, it waits while
        // missing ones are made before it.
        if (old != before.end() && (*old)->placed_ && (*old)->symbol_.get() == &symbol) {
            if (wanted)
                children_.push_back(std::move(*old));
            else
                release(std::move(*old));
            ++old;
        } else if (wanted) {
            // The child's reference shares ownership with the parent's symbol, which holds the
            // child's symbol inside it.
            Node& child = *children_.emplace_back(std::make_unique<Node>(SymbolRef(symbol_, &symbol), view_));
            child.parent_ = this;
            child.placed_ = true;
            child.setStage(stage_);
            made.push_back(&child);
        }
    }
    // What is left was added by code and stays on top.
    std::move(old, before.end(), std::back_inserter(children_));
    return made;
}

void Node::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        changed();
}

bool Node::shown() const {
    return visible_ && (!parent_ || parent_->shown());
}

void Node::setAlpha(double alpha) {
    if (std::exchange(alpha_, alpha) != alpha)
        changed();
}

void Node::setGlow(bool glow) {
    if (std::exchange(glow_, glow) != glow)
        changed();
}

void Node::setText(std::string text, std::string_view language) {
    if (text != text_ || language != language_)
        changed();
    text_ = std::move(text);
    language_ = language;
}

void Node::setClip(const Rect& clip) {
    clip_ = clip;
    changed();
}

void Node::setTransform(const Matrix& transform) {
    if (std::exchange(transform_, transform) != transform)
        changed();
}

void Node::setPosition(Point position) {
    setTransform({transform_.a, transform_.b, transform_.c, transform_.d, position.x, position.y});
}

double Node::scale() const {
    return std::hypot(transform_.a, transform_.b);
}

void Node::setScale(double scale) {
    setTransform(rescaled(transform_, scale));
}

double Node::rotation() const {
    const double degrees = std::atan2(transform_.b, transform_.a) * 180 / std::numbers::pi;
    // Rounded, so that a whole number of degrees reads back as it was set.
    return std::fmod(std::round(degrees * 1e6) / 1e6 + 360, 360);
}

void Node::setRotation(double degrees) {
    // Applied from right to left: scale, turn, then move. Only the lengths of the axes are carried
    // over, so skew and mirroring are not kept.
    setTransform(Matrix::translation(transform_.tx, transform_.ty) * Matrix::rotation(degrees) *
                 Matrix::scaling(scale(), std::hypot(transform_.c, transform_.d)));
}

Matrix Node::toStage() const {
    return parent_ ? parent_->toStage() * transform_ : transform_;
}

Rect Node::bounds() const {
    // Clips of ancestors are not applied, only those of the node and what is below it.
    return boundsUnder(*this, toStage());
}

Rect Node::localBounds() const {
    return boundsUnder(*this, {});
}

void Node::on(PointerEvent event, Callback listener) {
    if (listener)
        listeners_[event] = std::move(listener);
    else
        listeners_.erase(event);
}

void Node::arm(Callback onPress) {
    // Read before the callback is moved away. An empty one, as from `disarm`, clears both cursor
    // and listener.
    handCursor_ = static_cast<bool>(onPress);
    on(PointerEvent::press, std::move(onPress));
}

const Callback& Node::listener(PointerEvent event) const {
    static const Callback none;
    const auto found = listeners_.find(event);
    return found == listeners_.end() ? none : found->second;
}

bool Node::hasListener() const {
    return !listeners_.empty();
}

void Node::beginDrag(PointHandler onMove, PointHandler onRelease) {
    if (stage_)
        stage_->drag_ = {this, std::move(onMove), std::move(onRelease)};
}

TimerId Node::after(Duration delay, Callback callback) {
    return stage_ ? stage_->scheduler_.after(*this, delay, std::move(callback)) : noTimer;
}

TimerId Node::every(Duration period, Callback callback) {
    return stage_ ? stage_->scheduler_.every(*this, period, std::move(callback)) : noTimer;
}

TimerId Node::everyFrame(Callback callback) {
    return stage_ ? stage_->scheduler_.everyFrame(*this, std::move(callback)) : noTimer;
}

void Node::cancel(TimerId timer) {
    if (stage_ && timer != noTimer)
        stage_->scheduler_.cancel(timer);
}

void Node::tween(const TweenTarget& target, Duration duration, Callback done) {
    if (!stage_)
        return;
    stopTween();
    // Starts from the present transform, so replacing a running tween causes no jump. The steps
    // work on copies of both ends, so a position or alpha set meanwhile is overwritten by the next
    // step.
    Motion motion{transform_, target.scale ? rescaled(transform_, *target.scale) : transform_};
    motion.to.tx = target.x.value_or(transform_.tx);
    motion.to.ty = target.y.value_or(transform_.ty);
    motion_ = motion;
    const double alphaTo = target.alpha.value_or(alpha_);

    tweenStep_ = everyFrame([this, motion, alphaFrom = alpha_, alphaTo, start = stage_->now(), duration] {
        // `left` falls from 1 to 0, so half the time covers 1 - 0.25 = 0.75 of the way. With a
        // duration of 0 the end is due before the next frame and cancels this step, so nothing is
        // divided by 0.
        const double left = 1 - std::chrono::duration<double>(stage_->now() - start) / duration;
        const double eased = 1 - left * left;
        setTransform(between(motion.from, motion.to, eased));
        setAlpha(std::lerp(alphaFrom, alphaTo, eased));
    });
    tweenEnd_ = after(duration, [this, motion, alphaTo, done = std::move(done)] {
        // Stops first, so that a tween started by `done` is not cancelled. The end values are then
        // set exactly, whether or not a frame fell on the end.
        stopTween();
        setTransform(motion.to);
        setAlpha(alphaTo);
        if (done)
            done();
    });
}

void Node::stopTween() {
    cancel(std::exchange(tweenStep_, noTimer));
    cancel(std::exchange(tweenEnd_, noTimer));
    if (std::exchange(motion_, std::nullopt))
        changed();
}

} // namespace kelvarn
