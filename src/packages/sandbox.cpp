/*
 * Runs Lua code on a budget. The allocator refuses blocks beyond the memory cap, a hook charges
 * instructions and processor time while code runs, and the library is pruned before any script is
 * loaded. run opens the account of one callback, calls the body under lua_pcall and settles at the
 * end; spend compares what was used with the caps. A C++ exception in the body or the hook crosses
 * Lua as a Lua error and leaves run as a PackageError.
 */
#include "packages/sandbox.hpp"

#include <cstdlib>
#include <ctime>
#include <utility>

namespace kelvarn {
namespace {

constexpr std::size_t maxMemory = 16 << 20;
constexpr std::size_t maxInstructionsPerCallback = 1'000'000;
constexpr std::size_t maxInstructionsPerSecond = 5'000'000;
/// One instruction can copy or compare megabytes, so counting them is not enough.
constexpr Duration maxProcessorTimePerSecond = 500ms;
// A callback that only runs Lua code meets its cap of 1,000,000 at look 5,000 and is stopped at
// the next one.
constexpr int instructionsPerLook = 200;

// Nothing can interrupt a function of the standard library, so only those are kept whose time is bounded by
// the memory cap. Patterns, string.rep and table.move are not.
constexpr std::string_view prelude = R"lua(
    local pairs, assert = pairs, assert

    local function keep(library, names)
        local kept = {}
        for name in names:gmatch("%S+") do kept[name] = true end
        for name in pairs(library) do
            if not kept[name] then library[name] = nil end
        end
    end

    -- A table with a few far keys can claim any length.
    local function checked(list)
        assert(#list <= 1000000, "the list is too long")
        return list
    end

    local insert, remove, sort = table.insert, table.remove, table.sort
    function table.insert(list, ...) return insert(checked(list), ...) end
    function table.remove(list, ...) return remove(checked(list), ...) end
    function table.sort(list, before) return sort(list, before or function(a, b) return a < b end) end

    keep(table, "concat insert pack remove sort unpack")
    keep(_G, "assert error ipairs math next pairs select string table tonumber tostring type")
    keep(string, "byte char format len lower reverse sub upper")
)lua";

/// Unlike the wall clock, this does not blame the script for a busy machine.
Duration processorTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + Duration(time.tv_nsec / 1000);
}

int runBody(lua_State* lua) {
    const auto& body = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(lua, 1));
    return withLuaErrors(lua, [&] {
        body(lua);
        return 0;
    });
}

} // namespace

// lua_ is the last member, so memory_ is ready when lua_newstate first calls allocate, and still
// there when lua_close frees the last block.
Sandbox::Sandbox() : lua_(lua_newstate(allocate, this), lua_close) {
    if (!lua_)
        throw std::bad_alloc();
    lua_sethook(lua_.get(), watch, LUA_MASKCOUNT | LUA_MASKCALL, instructionsPerLook);
    run({}, [](lua_State* lua) {
        luaL_requiref(lua, LUA_GNAME, luaopen_base, 1);
        luaL_requiref(lua, LUA_MATHLIBNAME, luaopen_math, 1);
        luaL_requiref(lua, LUA_STRLIBNAME, luaopen_string, 1);
        luaL_requiref(lua, LUA_TABLIBNAME, luaopen_table, 1);
        // The prelude prunes `string` last, because its own keep function needs gmatch, which that
        // step removes.
        pushChunk(lua, prelude, "library");
        lua_call(lua, 0, 0);
    });
}

void Sandbox::run(Duration now, const std::function<void(lua_State*)>& body) {
    // A second starts with a callback, not on a whole second: after a start at 0 s, one at 0.4 s
    // shares the account and one at 1.2 s opens a new one.
    if (now - second_.start >= 1s)
        second_ = {.start = now};
    instructions_ = 0;
    // A fresh reading, so that time spent between callbacks is not charged to the script.
    lastReading_ = processorTime();

    lua_State* lua = lua_.get();
    lua_pushcfunction(lua, runBody);
    lua_pushlightuserdata(lua, const_cast<std::function<void(lua_State*)>*>(&body));
    if (lua_pcall(lua, 1, 0, 0) != LUA_OK) {
        // Copied before the pop, after which Lua may free the string. A script can also raise a
        // table, which has no text to read.
        const std::string reason =
            lua_type(lua, -1) == LUA_TSTRING ? lua_tostring(lua, -1) : "an error without a message";
        lua_pop(lua, 1);
        throw PackageError(reason);
    }
    // Charges the time since the hook's last look, so even a body that has finished can fail here.
    spend(0);
}

void Sandbox::spend(std::size_t instructions) {
    instructions_ += instructions;
    second_.instructions += instructions;
    const Duration reading = processorTime();
    second_.processorTime += reading - std::exchange(lastReading_, reading);
    if (instructions_ > maxInstructionsPerCallback)
        throw PackageError("too much work in one callback");
    if (second_.instructions > maxInstructionsPerSecond || second_.processorTime > maxProcessorTimePerSecond)
        throw PackageError("too much work in one second");
}

void Sandbox::forget(int reference) {
    luaL_unref(lua_.get(), LUA_REGISTRYINDEX, reference);
}

void* Sandbox::allocate(void* sandbox, void* block, std::size_t oldSize, std::size_t newSize) {
    std::size_t& memory = static_cast<Sandbox*>(sandbox)->memory_;
    // For a new block Lua passes its type in place of the old size.
    const std::size_t others = memory - (block ? oldSize : 0);
    // Lua frees a block by asking for size 0.
    if (newSize == 0) {
        std::free(block);
        memory = others;
        return nullptr;
    }
    // Compared by subtraction, so a huge size cannot overflow a sum. With 16,000,000 bytes in use,
    // growing a block from 1,000,000 to 2,000,000 leaves others at 15,000,000 and room for
    // 1,777,216: it is refused, and the old block and the count stay as they were.
    void* resized = newSize <= maxMemory - others ? std::realloc(block, newSize) : nullptr;
    if (resized)
        memory = others + newSize;
    return resized;
}

void Sandbox::watch(lua_State* lua, lua_Debug* event) {
    void* sandbox = nullptr;
    lua_getallocf(lua, &sandbox);
    withLuaErrors(lua, [&] {
        // A call event adds no instructions but reads the clock, so a slow library function is
        // noticed at the next call.
        static_cast<Sandbox*>(sandbox)->spend(event->event == LUA_HOOKCOUNT ? instructionsPerLook : 0);
        return 0;
    });
}

void pushChunk(lua_State* lua, std::string_view source, const std::string& name) {
    // The "@" makes Lua quote the name as a file name in messages. On failure the message is
    // already on top of the stack, where lua_error expects it.
    if (luaL_loadbufferx(lua, source.data(), source.size(), ("@" + name).c_str(), "t") != LUA_OK)
        lua_error(lua);
}

} // namespace kelvarn
