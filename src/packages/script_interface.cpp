/*
 * Translates between Lua's stack and the Script, Node and Root objects. offerInterface builds the
 * globals, and the functions in their tables are reached through callUpvalue, which turns C++
 * exceptions into Lua errors. A typical function checks its arguments, finds its clip with self,
 * acts on it, and returns the number of results it has pushed. Lua holds a clip as userdata with
 * nothing but an id inside, which is looked up again at each use, so a clip that has gone gives an
 * error and not a dangling pointer.
 */
#include "packages/script_interface.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace kelvarn {
namespace {

// The name under which the metatable is registered; luaL_checkudata refuses userdata of any other
// kind by it.
constexpr const char* clipType = "clip";
constexpr std::size_t maxTextBytes = 256;
/// Shorter times are raised to this, so that no chain of timers can hold the clock still.
constexpr Duration shortestTime = 10ms;
/// In instructions: what a call costs that may wait for the disk.
constexpr std::size_t rootCallCost = 100'000;

// Both ends are allowed.
struct Range {
    double least;
    double most;
};

constexpr Range coordinates{-100'000, 100'000};
constexpr Range scales{0, 100};
constexpr Range alphas{0, 1};
constexpr Range angles{-100'000, 100'000};
constexpr Range milliseconds{0, 86'400'000};

// Arguments.

double numberAt(lua_State* lua, int index, Range range) {
    const double number = luaL_checknumber(lua, index);
    // Phrased as "not inside" because every comparison with NaN is false: NaN is refused here,
    // where a test for "outside" would let it through.
    if (!(number >= range.least && number <= range.most))
        throw PackageError("a number is out of range");
    return number;
}

std::optional<double> fieldAt(lua_State* lua, int index, const char* name, Range range) {
    const bool present = lua_getfield(lua, index, name) != LUA_TNIL;
    const auto number = present ? std::optional(numberAt(lua, -1, range)) : std::nullopt;
    // The pop matters to the caller: tween looks for an optional callback at 4, where a leftover
    // field would sit if the script gave only three arguments.
    lua_pop(lua, 1);
    return number;
}

Duration timeAt(lua_State* lua, int index) {
    // Milliseconds become whole microseconds: 25.4 gives 25,400, while 0.5 gives 500 and is raised
    // to 10,000. The range check comes first, so llround never meets a value it cannot represent.
    return std::max(Duration(std::llround(numberAt(lua, index, milliseconds) * 1000)), shortestTime);
}

std::string textAt(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, index, &length);
    // The limit counts bytes, so text outside ASCII reaches it with fewer characters.
    luaL_argcheck(lua, length <= maxTextBytes, index, "the text is too long");
    // Built with the length, so a zero byte inside the text does not cut it short.
    return {text, length};
}

Callback optionalCallbackAt(lua_State* lua, int index) {
    // Nil or nothing gives an empty Callback; any other value that is not a function raises an
    // error in Script::callback.
    return lua_isnoneornil(lua, index) ? Callback() : Script::of(lua).callback(lua, index);
}

Script::ClipId clipIdAt(lua_State* lua, int index) {
    return *static_cast<Script::ClipId*>(luaL_checkudata(lua, index, clipType));
}

Node& self(lua_State* lua) {
    // With Lua's colon syntax the clip is argument 1, so a method's own arguments start at 2.
    if (Node* clip = Script::of(lua).clip(clipIdAt(lua, 1)))
        return *clip;
    throw PackageError("the clip has left the stage");
}

const DrawingRef& drawingAt(lua_State* lua, int index) {
    const std::string path = textAt(lua, index);
    const auto& drawings = Script::of(lua).package().drawings;
    // Checked first, so that the script's author reads the missing path and not the message of a
    // failed at(). The reference returned points into the script's own package.
    if (!drawings.contains(path))
        throw PackageError("the package has no " + path);
    return drawings.at(path);
}

// Results.

int give(lua_State* lua, Node& clip) {
    *static_cast<Script::ClipId*>(lua_newuserdatauv(lua, sizeof(Script::ClipId), 0)) =
        Script::of(lua).idOf(clip);
    // The metatable gives the value its methods and also marks it as a clip for clipIdAt. Giving a
    // clip twice makes two userdata with one id.
    luaL_setmetatable(lua, clipType);
    return 1;
}

int giveWhole(lua_State* lua, lua_Integer number) {
    lua_pushinteger(lua, number);
    return 1;
}

int giveTruth(lua_State* lua, bool truth) {
    lua_pushboolean(lua, truth);
    return 1;
}

// Clips.

int add(lua_State* lua) {
    // There are three forms: without a path an empty clip, with a path the drawing's root, and
    // with a path and a name that one symbol.
    if (lua_isnoneornil(lua, 2))
        return give(lua, Script::of(lua).addClip(self(lua), std::make_shared<const Symbol>(), {}));
    const DrawingRef& drawing = drawingAt(lua, 2);
    SymbolRef symbol = lua_isnoneornil(lua, 3) ? rootOf(drawing) : symbolOf(drawing, textAt(lua, 3));
    return give(lua, Script::of(lua).addClip(self(lua), std::move(symbol), {}));
}

int addView(lua_State* lua) {
    const DrawingRef& drawing = drawingAt(lua, 2);
    const std::string name = textAt(lua, 3);
    const auto camera = drawing->cameras.find(name);
    // addClip takes an empty view name to mean no view, so it must not get that far.
    if (name.empty() || camera == drawing->cameras.end())
        throw PackageError(drawing->root.source + " has no view " + name);
    Node& view = Script::of(lua).addClip(self(lua), rootOf(drawing), name);
    view.setTransform(Matrix::fitting(camera->second, roomArea));
    view.setClip(camera->second);
    // This is the layer for which addClip has charged bitmapWeight.
    view.makeLayer();
    return give(lua, view);
}

int find(lua_State* lua) {
    Node* found = self(lua).find(textAt(lua, 2));
    // Returning no result makes the call yield nil in Lua, so a script can test for a missing
    // clip.
    return found ? give(lua, *found) : 0;
}

int at(lua_State* lua) {
    return give(lua, self(lua).at(textAt(lua, 2)));
}

int remove(lua_State* lua) {
    self(lua).remove();
    return 0;
}

int onStage(lua_State* lua) {
    // Not through self, which throws for the very clips that should get false here.
    return giveTruth(lua, Script::of(lua).clip(clipIdAt(lua, 1)) != nullptr);
}

int isSame(lua_State* lua) {
    // Compares ids alone, so clips that have left the stage can be compared too.
    return giveTruth(lua, clipIdAt(lua, 1) == clipIdAt(lua, 2));
}

int frame(lua_State* lua) {
    return giveWhole(lua, self(lua).frame());
}

int frameCount(lua_State* lua) {
    return giveWhole(lua, self(lua).frameCount());
}

int gotoAndStop(lua_State* lua) {
    Node& clip = self(lua);
    const Range frames{1, static_cast<double>(clip.frameCount())};
    // lua_type and not lua_isstring, which also holds for numbers. So "3" is taken as a label and
    // 3 as a frame. Frames count from 1, and a fraction is dropped after the range check: 2.9
    // shows frame 2.
    Script::of(lua).showFrame(clip, lua_type(lua, 2) == LUA_TSTRING
                                        ? clip.frameOf(textAt(lua, 2))
                                        : static_cast<int>(numberAt(lua, 2, frames)));
    return 0;
}

int setVisible(lua_State* lua) {
    // Lua's own truth applies: nil or a missing argument hides the clip, and 0 shows it.
    self(lua).setVisible(lua_toboolean(lua, 2));
    return 0;
}

int setText(lua_State* lua) {
    self(lua).setText(textAt(lua, 2));
    return 0;
}

template <void (Node::*set)(double), const Range& range>
int setNumber(lua_State* lua) {
    (self(lua).*set)(numberAt(lua, 2, range));
    return 0;
}

int position(lua_State* lua) {
    const Point point = self(lua).position();
    lua_pushnumber(lua, point.x);
    lua_pushnumber(lua, point.y);
    return 2;
}

int setPosition(lua_State* lua) {
    self(lua).setPosition({numberAt(lua, 2, coordinates), numberAt(lua, 3, coordinates)});
    return 0;
}

int on(lua_State* lua) {
    // In the order of PointerEvent.
    constexpr std::array<const char*, 5> events{"press", "click", "over", "out", nullptr};
    Node& clip = self(lua);
    // luaL_checkoption returns the position in the list, which becomes the enum value; the null
    // pointer ends the list.
    const auto event = static_cast<PointerEvent>(luaL_checkoption(lua, 2, nullptr, events.data()));
    clip.on(event, optionalCallbackAt(lua, 3));
    // Worked out anew from both listeners, so that changing one of them does not take away the
    // hand while the other still needs it.
    clip.setHandCursor(clip.listener(PointerEvent::press) || clip.listener(PointerEvent::click));
    return 0;
}

// One body serves both `after` and `every`; the template argument picks the method of Node. The
// script gets a plain integer, which it can later hand to cancel.
template <TimerId (Node::*start)(Duration, Callback)>
int startTimer(lua_State* lua) {
    Script& script = Script::of(lua);
    Node& clip = self(lua);
    const Duration time = timeAt(lua, 2);
    const TimerId timer = script.startTimer(clip, start, time, script.callback(lua, 3));
    return giveWhole(lua, static_cast<lua_Integer>(timer));
}

int cancel(lua_State* lua) {
    // Only argument 2 is read, so a timer can be cancelled through any clip, even one that has
    // left the stage.
    Script::of(lua).cancelTimer(static_cast<TimerId>(luaL_checkinteger(lua, 2)));
    return 0;
}

int tween(lua_State* lua) {
    Node& clip = self(lua);
    luaL_checktype(lua, 2, LUA_TTABLE);
    // A field that the table lacks stays empty in the target, and one out of range stops the call
    // before the tween starts.
    const TweenTarget target{fieldAt(lua, 2, "x", coordinates), fieldAt(lua, 2, "y", coordinates),
                             fieldAt(lua, 2, "scale", scales), fieldAt(lua, 2, "alpha", alphas)};
    const Duration time = timeAt(lua, 3);
    // Wrapped even without a callback, so that each tween counts towards the cap on timers.
    clip.tween(target, time, Script::of(lua).counted(optionalCallbackAt(lua, 4)));
    return 0;
}

// The root contract.

Root& paidRoot(lua_State* lua) {
    // Paid before the root is touched. At 100,000 a call, no more than ten fit into one callback's
    // 1,000,000 instructions.
    Script::of(lua).spend(rootCallCost);
    return Script::of(lua).root();
}

int scoreFunc(lua_State* lua) {
    Root& root = paidRoot(lua);
    // The level comes from the root and not from the script, which therefore cannot name another
    // one.
    root.scoreFunc(root.lev());
    return 0;
}

template <void (Root::*method)()>
int callRoot(lua_State* lua) {
    (paidRoot(lua).*method)();
    return 0;
}

int showScreen(lua_State* lua) {
    const std::string label = textAt(lua, 1);
    // The script cannot open other screens; any other label is an error at argument 1.
    luaL_argcheck(lua, label == "escapepage", 1, "a level can only show \"escapepage\"");
    Script::of(lua).root().showScreen(label);
    return 0;
}

template <Node& (Root::*part)()>
int setPartVisible(lua_State* lua) {
    // Stricter than a clip's setVisible: a missing or mistyped value is an error and does not hide
    // the part.
    luaL_checktype(lua, 2, LUA_TBOOLEAN);
    (Script::of(lua).root().*part)().setVisible(lua_toboolean(lua, 2));
    return 0;
}

// The tables that the script sees.

constexpr luaL_Reg clipMethods[] = {
    {"add", add},
    {"addView", addView},
    {"find", find},
    {"at", at},
    {"remove", remove},
    {"onStage", onStage},
    {"frame", frame},
    {"frameCount", frameCount},
    {"gotoAndStop", gotoAndStop},
    {"setVisible", setVisible},
    {"setText", setText},
    {"setAlpha", setNumber<&Node::setAlpha, alphas>},
    {"setScale", setNumber<&Node::setScale, scales>},
    {"setRotation", setNumber<&Node::setRotation, angles>},
    {"position", position},
    {"setPosition", setPosition},
    {"on", on},
    {"after", startTimer<&Node::after>},
    {"every", startTimer<&Node::every>},
    {"cancel", cancel},
    {"tween", tween},
};
// These are called with a dot, so their arguments start at 1, while the methods of ophide and
// options are called with a colon and read theirs at 2.
constexpr luaL_Reg rootFunctions[] = {
    {"scoreFunc", scoreFunc},
    {"incFunc", callRoot<&Root::incFunc>},
    {"interAdFun", callRoot<&Root::interAdFun>},
    {"showScreen", showScreen},
};
constexpr luaL_Reg ophideMethods[] = {{"setVisible", setPartVisible<&Root::ophide>}};
constexpr luaL_Reg optionsMethods[] = {{"setVisible", setPartVisible<&Root::options>}};

int callUpvalue(lua_State* lua) {
    // The real function travels as upvalue 1, so it finds its arguments on the stack as if called
    // directly. Lua's own errors are not std::exception and pass through withLuaErrors unchanged.
    return withLuaErrors(lua, [lua] { return lua_tocfunction(lua, lua_upvalueindex(1))(lua); });
}

/// Each function is wrapped, so that it is free to throw.
void pushTable(lua_State* lua, std::span<const luaL_Reg> functions) {
    lua_newtable(lua);
    for (const auto& [name, function] : functions) {
        lua_pushcfunction(lua, function);
        // Takes the function just pushed off the stack and keeps it as the closure's upvalue.
        lua_pushcclosure(lua, callUpvalue, 1);
        lua_setfield(lua, -2, name);
    }
}

void setTable(lua_State* lua, const char* field, std::span<const luaL_Reg> functions) {
    pushTable(lua, functions);
    // The new table lies on top, so the one that receives it is at -2.
    lua_setfield(lua, -2, field);
}

} // namespace

void offerInterface(lua_State* lua, Node& stage) {
    // This has to come before the first give, which looks the metatable up by name.
    luaL_newmetatable(lua, clipType);
    setTable(lua, "__index", clipMethods);
    // Needs no wrapper, since it raises only Lua's own errors.
    lua_pushcfunction(lua, isSame);
    lua_setfield(lua, -2, "__eq");
    lua_pop(lua, 1);
    give(lua, stage);
    lua_setglobal(lua, "stage");

    pushTable(lua, rootFunctions);
    setTable(lua, "ophide", ophideMethods);
    setTable(lua, "options", optionsMethods);
    // A copy made at the start: a script that overwrites root.lev does not change what scoreFunc
    // reports.
    lua_pushinteger(lua, Script::of(lua).root().lev());
    lua_setfield(lua, -2, "lev");
    lua_setglobal(lua, "root");
}

} // namespace kelvarn
