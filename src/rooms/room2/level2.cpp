// The way out:
//  1. Four pictures of instruments give the colour cupboard, which holds the toolbox.
//  2. The three candles give the toolbox; its chisel and hammer split the stone, which holds the gem box.
//  3. The card in the pot gives the little piano, whose digits open the number cupboard: a key and a gem.
//  4. The key opens the big piano. The word in it and the mosaic card solve the laptop, which then shows the
//     signs of the last cupboard: the screw box and a gem.
//  5. The bag and the flower hold the other two gems, and the screw box a small key.
//  6. Gems and small key open the gem box, which holds the key of the door.
#include "rooms/room2/level2.hpp"

#include "rooms/room2/flags.hpp"
#include "rooms/room2/piano_puzzle.hpp"
#include "widgets/dial_puzzle.hpp"
#include "widgets/keypad_puzzle.hpp"
#include "widgets/tile_swap_puzzle.hpp"

namespace kelvarn::room2 {
namespace {

// clang-format off

std::vector<View> views() {
    // The second field is the parent view, which nests the close-ups: bg1, then s1, s2 and s23 for
    // the colour cupboard's lock. The flag given to a hotspot is the one set by solving the lock
    // in the view it leads to, so s23 goes with opencolor and s15 with use2. Views s17 and s28
    // have no hotspot here because the laptop clip supplies them on its frames 2 and 4. Each
    // armTarget number must match a target in useRules(). Merely looking at the four pictures sets
    // ph4 to ph7, which the colour cupboard's dials require.
    return {
        {"bg1"},
        {"s1",  "bg1", {hotspot("hita1", "s2"), hotspot("hita2", "s12"), hotspot("hita3", "s18")}}, // sideboard
        {"s2",  "s1",  hotspot("hita4", "s23", opencolor)},     // colour cupboard
        {"s23", "s2"},                                          //   its lock
        {"s12", "s1",  hotspot("hita5", "s13", opennumber)},    // number cupboard
        {"s13", "s12"},                                         //   its lock
        {"s18", "s1",  hotspot("hita6", "s19", openround)},     // sign cupboard
        {"s19", "s18"},                                         //   its lock
        {"s3",  "bg1"},                                         // cloth on the sideboard
        {"s4",  "bg1", offer(roseCandle)},                      // window sill
        {"s5",  "bg1", {offer(greenCandle), offer(bag)}},       // armchair
        {"s43", "bg1", armTarget(10)},                          // stone
        {"s7",  "bg1", {offer(flower), hotspot("hitla", "s16")}}, // desk
        {"s16", "s7"},                                          //   laptop
        {"s17", "s16"},                                         //   its keyboard
        {"s28", "s16"},                                         //   its mosaic
        {"s9",  "bg1", offer(scissors)},                        // sewing basket
        {"s10", "bg1", {offer(pot), set(ph4)}},                 // first picture, and the shelf under it
        {"s24", "bg1", set(ph5)},                               // second picture
        {"s25", "bg1", set(ph6)},                               // third picture
        {"s26", "bg1", set(ph7)},                               // fourth picture
        {"s11", "bg1"},                                         // little piano
        {"s14", "bg1", hotspot("hitb", "s15", use2)},           // big piano
        {"s15", "s14", armTarget(2)},                           //   its lock
        {"s20", "bg1"},                                         // wood box
        {"s27", "bg1"},                                         // gramophone
        {"s22", "bg1", armTarget(9)},                           // door
    };
}

// Puts each clip on the frame that matches the flags already set. The order matters where several
// flags move one clip, because the later send has to win: with the stone split, use10 and use11
// both hold, so stoneclick goes to 2 and then to 5. The laptop likewise climbs through 2, 4 and 5.
// The piano ends on 5 in general but on 4 in s15, the last frame of its clip there. Targets 2, 9
// and 10 are hidden again, as their use rules did.
Step restore() {
    return {
        when(ph1,        send("wood", 2)),
        when(ph8,        send("clothcandile", 2)),
        when(opencolor,  send("colorcup", 2)),
        when(opennumber, send("keyscup", 2)),
        when(openround,  send("boxcup", 2)),
        when(use10,      {send("stoneclick", 2), hide(target(10))}),
        when(use11,      send("stoneclick", 5)),
        when(ph12,       send("laptop", 2)),
        when(openlaptop, send("laptop", 4)),
        when(ph20,       send("laptop", 5)),
        when(use2,       {send("piyano", 5), inViews({"s15"}, send("piyano", 4)), hide(target(2))}),
        when(ph19,       pianoPlayed()),
        when(use9,       {send("escapeway", 5), hide(target(9))}),
    };
}

// Frame numbers are a contract shared with restore(), useRules() and panels(), so change them
// together. For the stone, the chisel's rule sends frame 2, which arms target 11; the hammer's
// rule sends frame 3, the steps run to 5, and the gem box is offered. The piano has two entries
// because its s15 clip runs 2 to 4 and then moves to s14, where frame 5 offers the word card. The
// screw box stops at 9 with a button that sets ph17 and goes to 10, where the small key lies.
std::vector<SceneClip> clips() {
    return {
        pickupClip("envelope", {"s27"}, 1, offer(mosaicCard)),
        pickupClip("colorcup", {"s2"},  2, offer(toolbox)),
        pickupClip("keyscup",  {"s12"}, 2, {offer(pianoKey), offerPiece("diamnd14")}),
        pickupClip("boxcup",   {"s18"}, 2, {offer(screwBox), offerPiece("diamnd15")}),
        pickupClip("piyano",   {"s14"}, 5, offer(wordCard)),

        openerClip("wood",         {"s20"}, "wood1",  ph1, offer(screwdriver)),
        openerClip("clothcandile", {"s3"},  "cloth1", ph8, offer(yellowCandle)),
        openerClip("laptop", {"s16"}, {{1, button("laptop1", {set(ph12), go(2)})},
                                       {2, hotspot("keysss", "s17")},
                                       {4, hotspot("keypuz", "s28")}}),

        AnimClip{.path = "stoneclick", .views = {"s43"}, .steps = frames(3, 5), .atEnd = offer(gemBox),
                 .others = {{2, armTarget(11)}}},
        AnimClip{.path = "piyano", .views = {"s15"}, .steps = frames(2, 4), .staysBlocked = true,
                 .atEnd = after(stepTime, toView("s14"))},
        AnimClip{.path = "piyanopuz.s1", .views = {"s11"}, .steps = frames(2, 5)},
        AnimClip{.path = "piyanopuz.s2", .views = {"s11"}, .steps = frames(2, 4)},
        AnimClip{.path = "piyanopuz.s3", .views = {"s11"}, .steps = frames(2, 4)},
        AnimClip{.path = "piyanopuz.s4", .views = {"s11"}, .steps = frames(2, 4)},
        exitClip("escapeway", {"s22"}, frames(2, 5)),

        AnimClip{.path = "panel1_mc.pot", .steps = frames(2, 3), .atEnd = offer(musicCard),
                 .others = {{1, button("pot1", {set(ph2), go(2)})}}},
        openerClip("panel2_mc.card",   {}, "clues1",  ph3),
        openerClip("panel3_mc.card",   {}, "clues2",  ph10),
        AnimClip{.path = "panel4_mc.bag", .steps = frames(3, 5), .atEnd = offerPiece("diamnd12"),
                 .others = {{1, button("bags", {set(ph9), go(2)})}, {2, armTarget(1)}}},
        openerClip("panel5_mc.flower", {}, "flower1", ph11, offerPiece("diamnd13")),
        panelClip("panel7_mc", {target(3)}),
        AnimClip{.path = "panel7_mc.scrowbox1", .steps = frames(2, 9),
                 .atEnd = button("clickbox", {set(ph17), go(10)}), .others = {{10, offer(gemBoxKey)}}},
        panelClip("panel8_mc", {target(4), target(5), target(6), target(7)}),
        AnimClip{.path = "panel8_mc.lockbox", .steps = frames(3, 6), .atEnd = offer(doorKey),
                 .others = {{2, armTarget(8)}}},
        openerClip("panel10_mc.toolboxx", {}, {{1, button("canbox", {set(ph18), go(2)})},
                                               {3, {offer(chisel), offer(hammer)}}}),
    };
}

// Each lock names its views, the condition it depends on, the flag it sets and the steps that
// follow. Locks with an empty view list belong to a panel instead. Code entries must lie between 1
// and the frames value, so the 10 in puzzleb3 is valid only because its dials have ten frames. In
// the mosaic, the two lists of a group must hold the same numbers, repeats included, since
// swapping only moves tiles: group z has 21 entries in both, with three 1s and three 4s. The
// freefun numbers refer to rows of freeOnce in table().
std::vector<Widget> widgets() {
    return {
        DialPuzzle{.lock = {"puzzleb1", {"s23"}, ph4 && ph5 && ph6 && ph7, opencolor, toView("s2")},
                   .dials = "z", .frames = 4, .code = {3, 4, 2, 1}},
        DialPuzzle{.lock = {"puzzleb2", {"s19"}, ph20, openround, toView("s18")},
                   .dials = "z", .frames = 4, .code = {2, 4, 1, 3}},
        DialPuzzle{.lock = {"puzzleb3", {"s13"}, ph19, opennumber, toView("s12")},
                   .dials = "z", .frames = 10, .code = {5, 8, 10, 2}},
        DialPuzzle{.lock = {"puzzleb4", {}, n(roseCandle) && n(greenCandle) && n(yellowCandle), opentool,
                            {freefun(1), send("panel10_mc.toolboxx", 3)}},
                   .dials = "z", .frames = 3, .code = {3, 1, 2}},
        KeypadPuzzle{.lock = {"keyboardpuz", {"s17"}, n(wordCard), openlaptop, {freefun(2), toView("s16")},
                              100ms, 400ms},
                     .word = "GLINT"},
        TileSwapPuzzle{
            .lock = {"roundpuz", {"s28"}, ph10, ph20, {freefun(4), toView("s16")}},
            .groups = {{"z", {6, 1, 13, 7, 4, 2, 12, 3, 1, 5, 9, 10, 3, 1, 14, 4, 8, 11, 2, 8, 4},
                             {12, 4, 5, 1, 1, 8, 3, 4, 13, 6, 7, 2, 3, 14, 1, 8, 4, 2, 9, 10, 11}},
                       {"s", {1, 2, 3, 3}, {3, 1, 2, 3}},
                       {"i", {1, 2, 3, 4}, {2, 3, 1, 4}},
                       {"l", {1, 2, 3, 3}, {1, 2, 3, 3}}},
            .glows = false},
        pianoPuzzle(),
    };
}

// Built along with the table, before there are any flags to read, so it is a test to be evaluated
// later and not a result.
Condition allGemsSet() {
    return use4 && use5 && use6 && use7;
}

// Gems may go in any order, so every socket repeats the check for a full box. If sockets 1, 3 and
// 4 are filled and the gem now goes into 2, the check after stepTime finds use4 to use7 all set
// and sends the lockbox to frame 2, which arms target 8 for the small key. It spends one piece
// instead of discarding, because the other gems share the same item.
Step setGem(const std::string& socket) {
    return {send("panel8_mc." + socket, 2), hideTarget(), spendPiece(),
            after(stepTime, when(allGemsSet(), {send("panel8_mc.lockbox", 2), advert()}))};
}

// Row n pairs target n with flag use n. Targets 1, 8 and 11 have no hideTarget() because they are
// armed by frame 2 of their own clip, and the rule sends that clip on to frame 3. The remaining
// targets are hidden explicitly, the gem sockets through setGem().
std::vector<UseRule> useRules() {
    return {
        {scissors,    target(1),  use1,  {send("panel4_mc.bag", 3), discard(), advert()}},
        {pianoKey,    target(2),  use2,  {send("piyano", 2), hideTarget(), discard(), advert()}},
        {screwdriver, target(3),  use3,  {send("panel7_mc.scrowbox1", 2), hideTarget(), discard(), advert()}},
        {gems,        target(4),  use4,  setGem("m1"), ggvar},
        {gems,        target(5),  use5,  setGem("m2"), ggvar},
        {gems,        target(6),  use6,  setGem("m3"), ggvar},
        {gems,        target(7),  use7,  setGem("m4"), ggvar},
        {gemBoxKey,   target(8),  use8,  {send("panel8_mc.lockbox", 3), discard()}},
        {doorKey,     target(9),  use9,  {send("escapeway", 2), hideTarget(), advert(), discard()}},
        {chisel,      target(10), use10, {send("stoneclick", 2), hideTarget(), discard(), advert()}},
        {hammer,      target(11), use11, {send("stoneclick", 3), hideTarget(), discard()}},
    };
}

// Icons follow the same flags and frames as the panel clips. Conditions are listed from early to
// late progress so that the furthest one decides: a cut bag has both ph9 and use1 set, and must
// end on icon 5, not 2. The toolbox's 3 is the frame on which its clip offers the chisel and
// hammer.
std::vector<Panel> panels() {
    return {
        {pot,        when(ph2, icon(3)),                              {{n(musicCard), a(9)}}},
        {musicCard,  when(ph3, icon(2))},
        {mosaicCard, when(ph10, icon(2))},
        {bag,        {when(ph9, icon(2)), when(use1, icon(5))},       {{k(12), a(12)}}},
        {flower,     when(ph11, icon(2)),                             {{k(13), a(13)}}},
        {wordCard},
        {screwBox,   {when(use3, icon(9)), when(ph17, icon(10))},     {{n(gemBoxKey), a(16)}}},
        {gemBox,     {once(use4, jj(1), icon("m1", 2)), once(use5, jj(2), icon("m2", 2)),
                      once(use6, jj(3), icon("m3", 2)), once(use7, jj(4), icon("m4", 2)),
                      when(allGemsSet(), icon(2)), when(use8, icon(6))}, {{n(doorKey), a(17)}}},
        {roseCandle},
        {toolbox,    putAway("panel10_mc.toolboxx", ph18, opentool, 3), {{n(chisel) && n(hammer), a(20)}}},
    };
}

// The table is a static local, built on the first call and then shared, so it holds only fixed
// data; progress belongs in the flags. zoomarr lists exactly the views whose parent is bg1, and a
// new one must be added in both places. The first number in a freeOnce row is what freefun() is
// called with: 3 comes from the little piano, the others from widgets(). The diamnd names must
// match those given to offerPiece().
const RoomTable& table() {
    static const RoomTable table{
        .level = 2,
        .zoomarr = {"s1", "s3", "s4", "s5", "s43", "s7", "s9", "s10",
                    "s11", "s14", "s20", "s22", "s24", "s25", "s26", "s27"},
        .views = views(),
        .restore = restore(),
        .clips = clips(),
        .widgets = widgets(),
        .useRules = useRules(),
        .panels = panels(),
        .freeOnce = {{1, {opentool,   fr(1)}, {roseCandle, greenCandle, yellowCandle}},
                     {2, {openlaptop, fr(2)}, {wordCard}},
                     {3, {ph19,       fr(3)}, {musicCard}},
                     {4, {ph20,       fr(4)}, {mosaicCard}}},
        .countedItem = {{gems, "diamnd_txt",
                         {{"diamnd12", k(12)}, {"diamnd13", k(13)}, {"diamnd14", k(14)}, {"diamnd15", k(15)}}}},
        .onPickUp = {when(n(roseCandle),   setAlpha("panel9_mc.candles.rose", 1)),
                     when(n(greenCandle),  {setAlpha("panel9_mc.candles.green", 1), setAlpha("inventory.obj1.green", 1)}),
                     when(n(yellowCandle), {setAlpha("panel9_mc.candles.yellow", 1), setAlpha("inventory.obj1.yellow", 1)})},
    };
    return table;
}

// clang-format on

} // namespace
} // namespace kelvarn::room2

// The room adds no code of its own beyond this table. The definition sits outside the unnamed
// namespace but in the same source file, so it can still reach table().
kelvarn::level2::level2(const LevelServices& services) : Room(services, room2::table()) {}
