// A package's running script, and the account of what it holds on the stage: its clips, timers and callbacks.
// Those lie outside Lua's heap, so they have caps of their own.
//
// Whatever the stage keeps for the script has a share in it, so the order in which they end does not matter.
#pragma once

#include "packages/package.hpp"
#include "packages/sandbox.hpp"
#include "root/root.hpp"

#include <set>

namespace kelvarn {

class Script : public std::enable_shared_from_this<Script> {
public:
    using Report = std::function<void(const std::string& reason)>;

    /// What Lua holds in place of a node. It is never given to another, so a stale one is harmless.
    using ClipId = std::uint64_t;

    /// The script plays inside `holder`. `stopped` is told why, if it has to be stopped.
    Script(Package package, Node& holder, Root& root, Report stopped);

    static Script& of(lua_State* lua);

    /// Runs `body` in the sandbox. If it fails, the level is taken off the stage and the way out is cleared.
    void run(const std::function<void(lua_State*)>& body);

    const Package& package() const { return package_; }
    /// Throws PackageError once the play screen has been left.
    Root& root() const;
    void spend(std::size_t instructions) { sandbox_.spend(instructions); }

    ClipId idOf(Node& clip);
    /// Null once the clip has left the stage.
    Node* clip(ClipId id) const;
    Node& addClip(Node& parent, SymbolRef symbol, const std::string& view);
    void showFrame(Node& clip, int frame);

    /// The Lua function at `index` of the stack.
    Callback callback(lua_State* lua, int index);
    /// Counts as a timer for as long as a copy of the result exists.
    Callback counted(Callback callback);
    TimerId startTimer(Node& owner, TimerId (Node::*start)(Duration, Callback), Duration time, Callback tick);
    /// Does nothing to a timer that is not the script's, such as the level's clock.
    void cancelTimer(TimerId timer);

private:
    class Lease;

    std::unique_ptr<Lease> lease(Callback giveBack);
    void stop(const std::string& reason);

    Package package_;
    Node& holder_;
    Root& root_;
    Report stopped_;
    Sandbox sandbox_;

    ClipId lastId_ = 0;
    std::map<ClipId, Node*> clips_;
    std::map<const Node*, ClipId> ids_;
    std::size_t weight_ = 0;
    std::size_t timerCount_ = 0;
    std::set<TimerId> timers_;
};

} // namespace kelvarn
