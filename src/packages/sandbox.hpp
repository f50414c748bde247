// A Lua state that can reach nothing outside itself, and whose memory and work are capped.
//
// Lua is linked in its C++ build, where an error is an exception, so it unwinds the frames that it crosses.
// Scripts get neither pcall, coroutines nor metatables: nothing of theirs can catch an error, or run after
// it.
#pragma once

#include "packages/package_error.hpp"
#include "stage/scheduler.hpp"

#include <lua.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace kelvarn {

class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// Runs `body` as one callback at the stage's time `now`. Only in here may Lua be asked for anything that
    /// can fail. Throws PackageError for an error in the script, and when it has gone over a cap.
    void run(Duration now, const std::function<void(lua_State*)>& body);
    /// Counts work that is done for the script outside Lua as so many instructions.
    void spend(std::size_t instructions);
    /// Lets go of a value that luaL_ref has put into the registry.
    void forget(int reference);

private:
    /// What the callbacks of one second of the stage's time have used together.
    struct Second {
        Duration start{0};
        std::size_t instructions = 0;
        Duration processorTime{0};
    };

    static void* allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize);
    static void watch(lua_State* lua, lua_Debug* event);

    std::size_t memory_ = 0;
    std::size_t instructions_ = 0;
    Second second_;
    Duration lastReading_{0};
    std::unique_ptr<lua_State, decltype(&lua_close)> lua_;
};

/// Compiles source text, never bytecode, into a function on top of the stack.
void pushChunk(lua_State* lua, std::string_view source, const std::string& name);

/// Calls `function` on Lua's behalf, and hands Lua the message of what it throws.
template <class Function>
int withLuaErrors(lua_State* lua, Function function) {
    try {
        return function();
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

} // namespace kelvarn
