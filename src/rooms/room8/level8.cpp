// The way out:
//  1. The planets in the three lenses give the cupboard, and the card in it the drawer below: a watch.
//  2. The watch gives the roll-top desk. Its crank opens the orrery's sun, whose valve mends the radio.
//  3. The radio's station gives the drawer under it. The eye in that wakes the owl, which gives up a star.
//  4. The sea chart gives the map drawer, and the stars under the comet give the box in it: a scroll.
//  5. The scroll gives the safe. The star opens the orb from the safe, which holds the key of the door.
// Two things only help. The cupboard's lever lights the projector, which shows where crank, valve and eye
// belong, and the desk's notebook shows how the orb is opened.
#include "rooms/room8/level8.hpp"

#include "rooms/room8/flags.hpp"
#include "widgets/dial_puzzle.hpp"
#include "widgets/tile_swap_puzzle.hpp"

namespace kelvarn::room8 {
namespace {

Step zoomOut() {
    return Step([](const Cue& cue) { dynamic_cast<level8&>(cue.room).backfuc(); });
}

// clang-format off

std::vector<Hotspot> hotspots() {
    return {
        {10},       // switch
        {13, ph3},  // sky, and the telescope that points at it
        {9},        // planet cupboard
        {9},        // weather drawer
        {8},        // door
        {9},        // map drawer
        {9},        // roll-top desk
        {12},       // safe
        {13, ph1},  // three lenses
        {8},        // orrery
        {9,  ph6},  // sea chart
        {9},        // radio
        {9},        // drawer under the radio
        {9},        // owl
        {9},        // cat
    };
}

std::vector<SceneClip> clips() {
    return {
        pickupClip("kkt",   {}, 2, offer(lever)),
        pickupClip("drw1",  {}, 2, offer(watch)),
        pickupClip("rl",    {}, 2, {offer(notebook), offer(crank)}),
        pickupClip("gdrw4", {}, 2, offer(cometBox)),
        pickupClip("sap",   {}, 2, offer(orb)),
        pickupClip("bdrw",  {}, 2, offer(owlEye)),

        openerClip("swch", {}, {{2, button("son", {zoomOut(), go(3)})},
                                {3, send("lght", 2)}}),
        openerClip("rdo",  {}, {{1, button("rcl", go(2))},
                                {2, button("clk2", go(3))},
                                {3, armTarget(3)},
                                {5, button("clk3", go(6))},
                                {6, button("clk4", {set(ph2), go(7)})}}),

        AnimClip{.path = "bbg",  .steps = frames(2, 6), .atEnd = offer(valve)},
        AnimClip{.path = "yh",   .steps = frames(2, 3), .blocker = Blocker::none, .atEnd = offer(star)},
        AnimClip{.path = "door", .steps = frames(2, 6), .atEnd = {zoomOut(), endSequence()}},

        openerClip("panel1_mc.watch", {}, "pcl", bbv),
        AnimClip{.path = "panel2_mc.notebook", .steps = frames(2, 5),
                 .others = {{1, button("bkop", {set(ot), go(2)})}}},
        openerClip("panel3_mc.obj6", {}, {{1, button("ht", {set(ttr), go(3)})},
                                          {2, offer(scroll)}}),
        openerClip("panel4_mc.scroll", {}, "bk", yt),
        AnimClip{.path = "panel5_mc.obj8", .steps = frames(3, 4), .blocker = Blocker::none, .atEnd = offer(doorKey),
                 .others = {{1, armTarget(5)}, {2, button("dpc", {freefun(4), set(dq), go(3)})}}},
    };
}

std::vector<Widget> widgets() {
    return {
        DialPuzzle{.lock = {"numPzl1_lvl8", {}, ph1, vvp, send("kkt", 2)},
                   .dials = "s", .frames = 4, .code = {3, 2, 4}},
        DialPuzzle{.lock = {"numPzl2_lvl8", {}, vvp, vvp1, send("drw1", 2)},
                   .dials = "s", .frames = 4, .code = {3, 2, 1}},
        DialPuzzle{.lock = {"numPzl3_lvl8", {}, ph2, vvp2, send("bdrw", 2)},
                   .dials = "s", .frames = 10, .code = {10, 6, 8}},
        DialPuzzle{.lock = {"numPzl4_lvl8", {}, ph6, vvp6, send("gdrw4", 2)},
                   .dials = "s", .frames = 4, .code = {4, 3, 2, 1}},
        DialPuzzle{.lock = {"numPzl5_lvl8", {}, bbv, vvp7, {freefun(1), send("rl", 2)}},
                   .dials = "s", .frames = 4, .code = {2, 1, 3, 4}},
        DialPuzzle{.lock = {"numPzl6_lvl8", {}, ph3, vvp8, send("panel3_mc.obj6", 2)},
                   .dials = "s", .frames = 10, .code = {9, 4, 7, 2}},
        TileSwapPuzzle{.lock = {"swapPzl_lvl8", {}, yt, fms, {freefun(2), send("sap", 2)}, 0ms},
                       .groups = {{"s", {}, {2, 1, 8, 5, 6, 7, 3, 9, 4}}},
                       .checksEveryPress = false, .staysArmed = false},
    };
}

std::vector<UseRule> useRules() {
    return {
        {lever,   target(1), use1, {send("swch", 2), hideTarget(), discard(), advert()}},
        {crank,   target(2), use2, {send("bbg", 2), hideTarget(), discard(), advert()}},
        {valve,   target(3), use3, {send("rdo", 5), discard()}},
        {owlEye,  target(4), use4, {send("yh", 2), hideTarget(), discard()}},
        {star,    target(5), use5, {send("panel5_mc.obj8", 2), discard()}},
        {doorKey, target(6), use6, {send("door", 2), hideTarget(), discard(), advert()}},
    };
}

std::vector<Panel> panels() {
    return {
        {watch,    when(bbv, icon(2)),                                  {{n(notebook), a(1)}}},
        {notebook, when(ot, icon(5)),                                   {{use5,        a(2)}}},
        {cometBox, putAway("panel3_mc.obj6", ttr, vvp8),                {{n(scroll),   a(3)}}},
        {scroll,   when(yt, icon(2)),                                   {{n(orb),      a(4)}}},
        {orb,      when(use5, {icon(2), when(dq, icon(4))}),            {{n(doorKey),  a(5)}}},
    };
}

const RoomTable& table() {
    static const RoomTable table{
        .level = 8,
        .variant = {.back = "pback_btn", .panelOpen = {555.65, 346.15}, .panelHidden = {-724.35, 346.15},
                    .panelSlide = 500ms},
        .endScreen = "scorepage",
        .hasOverlay = true,
        // The picture is made once and keeps its frames, so there is nothing to restore.
        .views = {{.script = {armTarget(1), armTarget(2), armTarget(4), armTarget(6)}}},
        .clips = clips(),
        .widgets = widgets(),
        .useRules = useRules(),
        .panels = panels(),
        .freeOnce = {{1, {{}, fr(1)}, {watch}},
                     {2, {{}, fr(2)}, {scroll}},
                     {4, {{}, frq3},  {notebook}}},
        .mentions = Zoom::mentions(hotspots()),
    };
    return table;
}

// clang-format on

} // namespace
} // namespace kelvarn::room8

namespace kelvarn {

level8::level8(const LevelServices& services) : Room(services, room8::table()) {}

void level8::addedToStage() {
    Room::addedToStage();
    zoom_ = &own(std::make_unique<room8::Zoom>(*this, room8::hotspots()));
}

} // namespace kelvarn
