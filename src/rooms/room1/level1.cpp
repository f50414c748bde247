// The way out:
//  1. The hat's lining gives the fish door of the dresser; its net fishes a key out of the tank.
//  2. The key opens the garden cupboard; its can waters five flowers, which give the frame over the hearth.
//  3. The case in the frame holds the hands of the clock, and the clock a light bulb.
//  4. Tea in the cup gives the rings of the bureau, and the bulb in both lamps the animal tiles inside it.
//  5. The card in the bureau's boxes opens the ocarina, whose key fits the heart door of the dresser.
//  6. When lantern, matches and the coat's candle are at hand the power fails. The lit lantern throws the
//     stars that open the window.
#include "rooms/room1/level1.hpp"

#include "rooms/room1/flags.hpp"
#include "root/clock_text.hpp"
#include "widgets/tile_swap_puzzle.hpp"

namespace kelvarn::room1 {
namespace {

// clang-format off

/// The steps that `make` gives for the numbers from 1 to `count`.
Step each(int count, const std::function<Step(int)>& make) {
    return count == 0 ? Step() : Step{each(count - 1, make), make(count)};
}

// An animation of this room takes Back away as well.

Step hold()    { return {hideBack(), block()}; }
Step release() { return {showBack(), unblock()}; }
Step holdUntil(int frame) { return {hold(), after(stepTime, go(frame))}; }

// A door that swings to and fro.

Step standsOpen(Door door) { return {set(p(door)), clear(q(door))}; }
Step standsShut(Door door) { return {set(q(door)), clear(p(door))}; }

// The power cut.

/// All three things that bring it on have happened.
Condition dark()     { return e6 && e7 && a34; }
Condition powerCut() { return dark() && !a35; }

/// The lamps go out with the rest of the room, and come back with it when the lantern is lit.
Step lightsOut() {
    return when(powerCut(), {
        show("power1_mc"), show("power2_mc"), show("powercut_mc"), show("powercut_mc1"), show("storm"),
        hide("mains"), hide("hit1"), hide("hit2"), hide("hit3"), hide("hit5"), hide("hit6"), hide("hit7"),
        hide("kit1"), hide("kit2"), hide("kit3"), hide("kit4")});
}

/// Follows each of the three.
Step mayStrike() {
    return when(powerCut(), {lightsOut(), show("lightning"), later(150ms, hide("lightning"))});
}

/// The flowers open together, since four of them would give their order away too early.
Step bloom() {
    return when(a29, each(flowerCount, [](int flower) {
        return Step{hide(numbered("fl", flower) + ".bud"), show(numbered("fl", flower) + ".bloom")};
    }));
}

std::vector<View> views() {
    return {
        {"bg1", "", {set(begin), when(a8, hide("hit6"))}},
        {"page1",       "bg1", {hotspot("flowerszoom", "page3"), hotspot("puzzle", "starpuz")}}, // window
        {"starpuz",     "bg1"},                                             //   its latch
        {"page2",       "bg1"},                                             // teacup
        {"page3",       "bg1", hotspot("dublezoom", "page4")},              // flowers
        {"page4",       "bg1", {hotspot("secself.fish", "fish_puzzle"),     // dresser
                                hotspot("finallighting", "light", !dark())}},
        {"fish_puzzle", "bg1"},                                             //   its fish lock
        {"light",       "bg1"},                                             //   the lantern on it
        {"page5",       "bg1"},                                             // clock and table lamp
        {"page7",       "bg1", hotspot("hit_zoom", "page6", a8)},           // bureau
        {"page6",       "bg1"},                                             //   its rings

        {"bg2", "", {hotspot("kit1", "page8"), hotspot("kit2", "page9"),
                     hotspot("kit3", "page10"), hotspot("kit4", "page11")}},
        {"page8",       "bg2", offer(hat)},                                 // mantelpiece
        {"page9",       "bg2"},                                             // fish tank
        {"page10",      "bg2", {offer(ocarina), button("coat", send("coat", 2))}}, // coat and garden cupboard
        {"page11",      "bg2"},                                             // floor lamp
    };
}

Step restore() {
    return {
        hide("next_btn"), inViews({"bg1"}, show("next_btn")),
        hide("prev_btn"), inViews({"bg2"}, show("prev_btn")),

        // The lantern raises no blocker, so its view may have been left before a use had played out.
        when(h13, set(a36)),
        when(h14, {set(a35), clear(a36)}),
        lightsOut(),
        hide("lightning"),

        when(n(teapot),     send("window", 2)),
        when(a1,            send("teacup", 4)),
        each(flowerCount, [](int flower) { return when(watered(flower), send(numbered("fl", flower), 4)); }),
        bloom(),
        when(a3,            {when(!q(fishDoor), send("secself", 2)), when(q(fishDoor), send("secself", 3))}),
        when(a18,           send("firself", 2)),
        when(p(heartDoor),  send("firself", 3)),
        when(q(heartDoor),  send("firself", 4)),
        when(a36,           send("lerndern", 3)),
        when(a35,           send("lerndern", 5)),
        when(a19,           {when(!q(clockDoor), send("clock", 3)), when(q(clockDoor), send("clock", 4))}),
        when(a8,            send("self", 2)),
        when(a27,           send("self", 3)),

        when(a17,           send("frame_flower", 2)),
        when(a10,           send("fishtang", 3)),
        when(a13,           send("fishtang", 4)),
        when(a11,           send("cleanself", 2)),
        when(p(gardenDoor), send("cleanself", 3)),
        when(q(gardenDoor), send("cleanself", 4)),
        when(a14,           send("coat", 2)),
        when(n(ocarina),    hide("shadow1")),

        when(a37,           send("frontwindow", 2)),
    };
}

std::vector<Twin> twins() {
    return {
        {"teacup",       "bg1",   "teacup2"},
        {"doubledoor",   "bg1",   "doubledoor2"},
        {"doubledoor",   "page3", "doubledoor2"},
        {"self",         "bg1",   "self1"},
        {"clock",        "bg1",   "frontclock"},
        {"flowers",      "page1", "sideflower"},
        {"flowers",      "page4", "floers"},
        {"fishtang",     "bg2",   "fishhtang"},
        {"cleanself",    "bg2",   "selfinclean"},
        {"coat",         "bg2",   "coat1"},
        {"frame_flower", "bg2",   "flowerframe"},
    };
}

SceneClip lamp(const std::string& path, const std::string& view, const std::string& socket,
               Flag empty, Flag holdsBulb, Flag wasLit) {
    return {path, {view}, {{1, {set(empty), armTarget(socket)}},
                           {2, holdUntil(3)},
                           {3, {release(), clear(empty), set(holdsBulb), set(wasLit)}}}};
}

/// Whoever leaves a lamp takes the bulb along.
Step takeBulbFrom(Flag empty, Flag holdsBulb) {
    return when(holdsBulb, {clear(holdsBulb), set(empty), showItem(bulb), dropSelection(), clear(hi(6))});
}

SceneClip flower(int number) {
    const Step canComesBack = when(!a29, {showItem(wateringCan), dropSelection(), clear(hi(4))});
    return {numbered("fl", number), {"page3"}, {{2, holdUntil(3)},
                                                {3, holdUntil(4)},
                                                {4, {release(), canComesBack, bloom()}}}};
}

/// Each press turns it on by one of three positions. Both rings belong at the third.
SceneClip keyRing(const std::string& path, const std::string& grip, Flag atSecond, Flag atThird) {
    const Step check([open = Step{set(a8), after(400ms, toView("page7"))}](const Cue& cue) {
        const Node& scene = cue.room.scene();
        if (scene.at("key1").frame() == 3 && scene.at("key2").frame() == 3)
            open(cue);
    });
    return {path, {"page6"}, {{1, button(grip + "1", go(2))},
                              {2, {set(atSecond), button(grip + "2", go(3))}},
                              {3, {set(atThird), button(grip + "3", go(1)), when(h1, check)}}}};
}

/// The ocarina opens when the first three holes are stopped, and no other.
SceneClip hole(int number) {
    const Condition fingered = ho(1) && ho(2) && ho(3) && !(ho(4) || ho(5) || ho(6) || ho(7) || ho(8));
    const Step check = when(n(fingeringCard) && fingered, {set(a33), send("panel5.instrument", 2)});
    return AnimClip{.path = numbered("panel5.holl", number), .steps = frames(2, 4), .delay = 50ms,
                    .blocker = Blocker::none, .atEnd = {set(ho(number)), number <= 3 ? check : Step()}};
}

Step armHole(int number) {
    return button(numbered("holl", number), send(numbered("holl", number), 2));
}

/// The lantern is either on the shelf, `lendern`, or on top of the dresser, `lendern1`.
Step lanternLook() {
    return {when(a34, {hide("lendern"), show("lendern1")}), when(a36, send("lendern1", 3)),
            when(a35, send("lendern1", 4))};
}

std::vector<SceneClip> clips() {
    std::vector<SceneClip> clips{
        openerClip("walls", {}, {{1, {hotspot("next_btn", "bg2"), hotspot("prev_btn", "bg1")}}}),
        decorClip("tm_btn.time_txt"),

        pickupClip("window", {"page1"}, 1, offer(teapot)),
        openerClip("teacup", {"page2"}, {{1, armTarget("teacupp")},
                                         {2, holdUntil(3)},
                                         {3, holdUntil(4)},
                                         {4, {set(a1), after(stepTime, release())}}}),
        targetClip("flowers", {"page3"}, 1, {"fl1", "fl2", "fl3", "fl4", "fl5"}),
        keyRing("key1", "log", a4, a5),
        keyRing("key2", "ke",  a6, a7),
        displayClip("self", {{2, set(a9)}}),
        pickupClip("self", {"page7"}, 3, offer(boxes)),

        openerClip("secself", {"page4"}, {{2, {standsOpen(fishDoor), offer(net), button("handle1", go(3))}},
                                          {3, {standsShut(fishDoor), button("handle2", go(2))}}}),
        displayClip("firself", {{3, lanternLook()}, {4, lanternLook()}, {5, lanternLook()}}),
        openerClip("firself", {"page4"}, {
            {1, armTarget("firsef")},
            {2, {set(a18), button("handle5", {go(3), send("secself", 3)})}},
            {3, {standsOpen(heartDoor), offer(matches), button("handle6", go(4)),
                 button("lendern", {set(a34), mayStrike(), show("finallighting"), go(5)})}},
            {4, {standsShut(heartDoor), button("handle7", go(3))}},
            {5, {offer(matches), button("handle6", go(4))}}}),
        openerClip("lerndern", {"light"}, {{1, armTarget("lernd1")},
                                           {2, after(200ms, go(3))},
                                           {3, {set(a36), armTarget("lernd1")}},
                                           {4, after(200ms, go(5))},
                                           {5, {set(a35), clear(a36), hide("powercut_mc1")}}}),

        openerClip("clock", {"page5"}, {
            {1, armTarget("clock_mc")},
            {2, holdUntil(3)},
            {3, {set(a19), release(), standsOpen(clockDoor), offer(bulb), button("clkdoor", go(4))}},
            {4, {standsShut(clockDoor), when(n(bulb), hide("glassbulb")), button("clkdoor2", go(3))}}}),
        lamp("lamp1", "page5",  "dome",  a20, a21, a26),
        lamp("lamp2", "page11", "dome2", a22, a23, a25),

        pickupClip("frame_flower", {"page8"}, 2, offer(handsCase)),
        openerClip("fishtang", {"page9"}, {{1, armTarget("fishtangg")},
                                           {2, holdUntil(3)},
                                           {3, {set(a10), offer(cloverKey), after(stepTime, release())}},
                                           {4, set(a13)}}),
        openerClip("cleanself", {"page10"}, {
            {1, armTarget("selfclean")},
            {2, {set(a11), button("zm", go(3))}},
            {3, {set(a12), standsOpen(gardenDoor), offer(wateringCan), button("handle3", go(4)),
                 button("handle3a", go(4))}},
            {4, {standsShut(gardenDoor), button("zmm", go(3))}}}),
        pickupClip("coat", {"page10"}, 2, {set(a14), offer(candle)}),

        openerClip("panel1.csr",  {}, "hat", a2),
        openerClip("panel2.csrr", {}, {{1, button("ump", go(2))}, {2, offer(clockHands)}}),
        openerClip("panel3.boxx", {}, {{1, button("box1", go(2))}, {2, after(400ms, go(3))},
                                       {3, button("box2", go(4))}, {4, after(400ms, go(5))},
                                       {5, button("box3", go(6))}, {6, offer(fingeringCard)}}),
        decorClip("panel4.clue"),
        openerClip("panel5.instrument", {}, {
            {1, each(holeCount, armHole)},
            {2, holdUntil(3)},
            {3, {release(), offer(heartKey)}}}),

        {"frontwindow", {"bg1"}, {{2, {block(Blocker::panelStop), hide("next_btn"), endSequence()}}}},
    };
    for (const int number : frames(1, flowerCount))
        clips.push_back(flower(number));
    for (const int number : frames(1, holeCount))
        clips.push_back(hole(number));
    return clips;
}

/// Every tile puzzle here is solved when each tile shows the picture of its own number.
Widget tiles(Lock lock, const Step& onSuccess, std::string prefix, const std::vector<int>& start) {
    lock.startDelay = 0ms;
    lock.successDelay = 100ms;
    lock.onSuccess = onSuccess;
    return TileSwapPuzzle{.lock = std::move(lock),
                          .groups = {{std::move(prefix), start, frames(1, static_cast<int>(start.size()))}},
                          .glows = false, .staysArmed = false};
}

std::vector<Widget> widgets() {
    return {
        tiles({"pu",  {"fish_puzzle"}, a2,         a3,  toView("page4")},         set(a3),  "p", {2, 1, 4, 3}),
        tiles({"puu", {"page8"},       a29,        a17, send("frame_flower", 2)}, set(a16), "q", {5, 1, 2, 3, 4}),
        // The bureau's tiles can be played from the wall as well, but only at the bureau do they take the bulb.
        tiles({"pu",  {"page7", "bg1"}, a25 && a26, a27, send("self", 3)},
              inViews({"page7"}, discardInPlace(bulb)), "j", {4, 3, 2, 1}),
        tiles({"pu",  {"starpuz"},     a35,        a37, toView("bg1")},           set(a37), "j", {3, 1, 2}),
    };
}

UseRule water(int flower) {
    const std::string name = numbered("fl", flower);
    const Step last = when(flo(1) && flo(2) && flo(3) && flo(4) && flo(5), {discard(), set(a29), advert()});
    return {wateringCan, name, watered(flower), {set(flo(flower)), hideItem(), send(name, 2), last}, !flo(flower)};
}

std::vector<UseRule> useRules() {
    return {
        {teapot,     "teacupp",   h1,  {send("teacup", 2), discard(), advert()}},
        {net,        "fishtangg", h2,  {send("fishtang", 2), discard(), advert()}},
        {cloverKey,  "selfclean", h3,  {send("cleanself", 2), discard()}},
        water(1), water(2), water(3), water(4), water(5),
        {heartKey,   "firsef",    e5,  {send("firself", 2), discard(), advert()}},
        {clockHands, "clock_mc",  h5,  {send("clock", 2), discard(), advert()}},
        {bulb,       "dome",      h6,  {send("lamp1", 2), hideItem(), advert()}},
        {bulb,       "dome2",     h7,  {send("lamp2", 2), hideItem()}},
        {candle,     "lernd1",    h13, {set(e10), send("lerndern", 2), discard(), advert()}},
        {matches,    "lernd1",    h14, {set(e11), send("lerndern", 4), discard(), advert()}, h13},
    };
}

/// The item's picture takes the frame of its panel's content, if that is one of `shown`.
Step follow(const std::string& content, const std::vector<int>& shown) {
    Step all;
    for (const int frame : shown) {
        const Step copy = icon(frame);
        all = {all, Step([=](const Cue& cue) {
                   if (cue.room.at(content).frame() == frame)
                       copy(cue);
               }, copy.mentions())};
    }
    return all;
}

std::vector<Panel> panels() {
    const auto reopen = [](int hole) { return Step{send(numbered("panel5.holl", hole), 1), clear(ho(hole))}; };
    return {
        {hat,       follow("panel1.csr", {2})},
        {handsCase, follow("panel2.csrr", {2})},
        {boxes,     follow("panel3.boxx", {3, 5, 6})},
        {fingeringCard},
        {ocarina,   {when(!a33, each(holeCount, reopen)), follow("panel5.instrument", {2, 3})}},
    };
}

Step onPickUp() {
    return {
        when(n(cloverKey) && !a13, send("fishtang", 4)),
        once(n(candle),        e6, mayStrike()),
        once(n(matches),       e7, {mayStrike(), when(dark(), show("finallighting"))}),
        once(n(net),           e1, discard(hat)),
        once(n(clockHands),    e2, discard(handsCase)),
        once(n(fingeringCard), e3, discard(boxes)),
        once(n(heartKey),      e4, {discard(ocarina), discard(fingeringCard)}),
    };
}

const RoomTable& table() {
    static const RoomTable table{
        .level = 1,
        .variant = {.slot = "block", .back = "back_btn", .stop = "stop_action_mc", .panelStop = "panel_stop_mc",
                    .panelSuffix = "", .panelSlide = 0ms, .closesPanel = PointerEvent::press,
                    .keepsSelection = true, .anyUse = std::nullopt, .panelIsOpen = pc},
        .hasOverlay = true,
        .zoomarr = {"page1", "page2", "page3", "page4", "page5", "page6", "page7"},
        .views = views(),
        .restore = restore(),
        .clips = clips(),
        .twins = twins(),
        .widgets = widgets(),
        .useRules = useRules(),
        .panels = panels(),
        .onPickUp = onPickUp(),
        .onBack = {takeBulbFrom(a20, a21), takeBulbFrom(a22, a23)},
        .hiItems = {teapot, net, cloverKey, wateringCan, clockHands, bulb, heartKey, candle, matches},
    };
    return table;
}

// clang-format on

} // namespace
} // namespace kelvarn::room1

namespace kelvarn {

level1::level1(const LevelServices& services) : Room(services, room1::table()) {}

void level1::addedToStage() {
    Room::addedToStage();
    every(1s, [this] { timerfun(); });
}

void level1::timerfun() {
    at("time_txt").setText(clockText(++tcount_));
}

} // namespace kelvarn
