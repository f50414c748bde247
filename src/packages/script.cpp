/*
 * Ties a Lua script to the stage and keeps account of what it holds there. The stage enters
 * through run, which passes the work to the sandbox and clears the level if it fails; functions
 * called by Lua get back to their Script through `of`. Ids, weights, timers and registry
 * references are each paired with a Lease, whose destructor undoes the entry, so the account
 * follows the lifetime of the stage's objects.
 */
#include "packages/script.hpp"

#include "stage/stage.hpp"

namespace kelvarn {
namespace {

constexpr std::size_t maxWeight = 20'000;
constexpr int maxDepth = 64;
constexpr std::size_t maxTimers = 200;
/// A node that is removed lives until the event is over, so making nodes has to count as work.
constexpr std::size_t instructionsPerNode = 10;

int depthOf(const Node& node) {
    return node.parent() ? depthOf(*node.parent()) + 1 : 0;
}

} // namespace

/// Gives something back to the script's account when it ends.
class Script::Lease : public Behaviour {
public:
    Lease(std::shared_ptr<Script> script, Callback giveBack)
        : script_(std::move(script)), giveBack_(std::move(giveBack)) {}
    // The body runs before the members are destroyed, so script_ still keeps the script alive
    // while giveBack_ uses its bare pointer to it.
    ~Lease() override { giveBack_(); }
    // A copy would give the same thing back twice.
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

private:
    std::shared_ptr<Script> script_;
    Callback giveBack_;
};

Script::Script(Package package, Node& holder, Root& root, Report stopped)
    : package_(std::move(package)), holder_(holder), root_(root), stopped_(std::move(stopped)) {
    // No lease may be taken in this constructor: shared_from_this works only once a shared_ptr
    // owns the script.
    sandbox_.run({}, [this](lua_State* lua) { *static_cast<Script**>(lua_getextraspace(lua)) = this; });
}

Script& Script::of(lua_State* lua) {
    return **static_cast<Script**>(lua_getextraspace(lua));
}

void Script::run(const std::function<void(lua_State*)>& body) {
    try {
        sandbox_.run(holder_.stage().now(), body);
    } catch (const PackageError& error) {
        stop(error.what());
    }
}

// Every timer and listener of the script belongs to a clip, and ends with it.
void Script::stop(const std::string& reason) {
    stopped_(reason);
    // A script may leave the level and fail afterwards; the screen is then no longer its own to
    // change.
    if (!holder_.onStage())
        return;
    while (!holder_.children().empty())
        holder_.children().back()->remove();
    root_.ophide().setVisible(false);
    root_.options().setVisible(true);
}

Root& Script::root() const {
    if (!holder_.onStage())
        throw PackageError("the level is over");
    return root_;
}

std::unique_ptr<Script::Lease> Script::lease(Callback giveBack) {
    return std::make_unique<Lease>(shared_from_this(), std::move(giveBack));
}

Script::ClipId Script::idOf(Node& clip) {
    if (const auto known = ids_.find(&clip); known != ids_.end())
        return known->second;
    const ClipId id = ids_[&clip] = ++lastId_;
    clips_[id] = &clip;
    // Both entries go when the clip is destroyed. A later node may get the same address, and would
    // inherit the old id if ids_ still held it.
    clip.own(lease([this, id] { ids_.erase(clips_.extract(id).mapped()); }));
    return id;
}

Node* Script::clip(ClipId id) const {
    const auto found = clips_.find(id);
    // A removed clip stays in the map until it is destroyed, hence the second test.
    return found != clips_.end() && found->second->onStage() ? found->second : nullptr;
}

Node& Script::addClip(Node& parent, SymbolRef symbol, const std::string& view) {
    // A view is shown as a layer.
    const std::size_t weight = weightOf(*symbol) + (view.empty() ? 0 : bitmapWeight);
    // All checks, and spend, come before the node is made, so a refusal leaves the stage and
    // weight_ unchanged. A total of exactly 20,000 still passes.
    if (weight_ + weight > maxWeight)
        throw PackageError("too many clips");
    if (depthOf(parent) >= maxDepth)
        throw PackageError("clips are nested too deeply");
    spend(weight * instructionsPerNode);

    Node& clip = parent.add(std::make_unique<Node>(std::move(symbol), view));
    weight_ += weight;
    clip.own(lease([this, weight] { weight_ -= weight; }));
    return clip;
}

void Script::showFrame(Node& clip, int frame) {
    // Charged at the same rate as adding the clip: with a weight of 100 a change costs 1,000, so a
    // callback can make fewer than a thousand.
    spend(weightOf(clip.symbol()) * instructionsPerNode);
    clip.gotoAndStop(frame);
}

Callback Script::callback(lua_State* lua, int index) {
    luaL_checktype(lua, index, LUA_TFUNCTION);
    lua_pushvalue(lua, index);
    const int function = luaL_ref(lua, LUA_REGISTRYINDEX);
    // std::function must be copyable and a Lease is not, so the copies share one. The registry
    // reference is released with the last of them.
    return [this, function, held = std::shared_ptr(lease([this, function] { sandbox_.forget(function); }))] {
        run([function](lua_State* state) {
            lua_rawgeti(state, LUA_REGISTRYINDEX, function);
            lua_call(state, 0, 0);
        });
    };
}

Callback Script::counted(Callback callback) {
    if (timerCount_ >= maxTimers)
        throw PackageError("too many timers and tweens");
    ++timerCount_;
    // The callback may be empty, as for a tween without one, and still takes up a place.
    return [callback = std::move(callback), held = std::shared_ptr(lease([this] { --timerCount_; }))] {
        if (callback)
            callback();
    };
}

TimerId Script::startTimer(Node& owner, TimerId (Node::*start)(Duration, Callback), Duration time,
                           Callback tick) {
    // The tick has to know an id that exists only once the timer has started, so it shares a box
    // that is filled in afterwards. The local `held` lasts until the return, so the erase cannot
    // come before the insert.
    const auto id = std::make_shared<TimerId>(noTimer);
    const std::shared_ptr held = lease([this, id] { timers_.erase(*id); });
    *id = (owner.*start)(time, counted([tick = std::move(tick), held] { tick(); }));
    timers_.insert(*id);
    return *id;
}

void Script::cancelTimer(TimerId timer) {
    if (timers_.contains(timer))
        holder_.cancel(timer);
}

} // namespace kelvarn
