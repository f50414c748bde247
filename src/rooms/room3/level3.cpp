// The way out:
//  1. The tea towel in the casserole gives the lemon cupboard, which holds the dough.
//  2. The rolling pin in the jug makes a pie of it; the recipe behind the photo gives its baking time.
//  3. The baked pie gives the fish cupboard, which holds the lever of the fan's switch.
//  4. The fan shakes off the radio's aerial. The radio gives the cash box under the pillow: a stud, and the
//     small key to the door key's cupboard.
//  5. The drawer, the bottle in the fridge and the porthole, which the crumpled note gives, hold three more.
//  6. The card behind the sunflowers gives the clock, which holds the cube box. The studs free its cog.
//  7. The door key uncovers the door's works, the cog completes them, and three knobs draw the bolts.
#include "rooms/room3/level3.hpp"

#include "rooms/room3/flags.hpp"
#include "widgets/dial_puzzle.hpp"
#include "widgets/lights_puzzle.hpp"
#include "widgets/needle_puzzle.hpp"

namespace kelvarn::room3 {
namespace {

// clang-format off

std::vector<View> views() {
    return {
        {"bg1"},
        {"s1",  "bg1", {offer(casserole), hotspot("lemoncup", "s2")}},      // top of the fridge
        {"s25", "bg1", {hotspot("fridgetop", "s1", n(casserole)),           // fridge, from which the pot on it
                        hotspot("worktop", "s4", n(jug))}},                 //   and the jug beside it lead closer
        {"s2",  "bg1", {hotspot("hita1", "s3", openmatch),                  // lemon cupboard, beside which
                        hotspot("fishdoor", "s8")}},                        //   the fish leads closer
        {"s3",  "s2"},                                                      //   its lock
        {"s8",  "bg1", {hotspot("hita2", "s9", opencolor), armTarget(5),    // fish cupboard and key cupboard,
                        hotspot("lemondoor", "s2")}},                       //   beside which the lemon leads closer
        {"s9",  "s8"},                                                      //   the fish
        {"s4",  "bg1", {offer(jug), hotspot("cups", "s28"),                 // worktop, beside which
                        hotspot("microwave", "s43")}},                      //   the microwave leads closer
        {"s28", "s4"},                                                      //   its drawer
        {"s43", "bg1"},                                                     // microwave
        {"s7",  "s43"},                                                     //   its timer
        {"s20", "bg1", {hotspot("hitar", "s21", openround),                 // porthole, above which
                        hotspot("cutlery", "s28")}},                        //   the drawer leads closer
        {"s21", "s20"},                                                     //   its lamps
        {"s17", "bg1", hotspot("hitff", "s31", openclock)},                 // clock cupboard
        {"s31", "s17"},                                                     //   its face
        {"s10", "bg1", armTarget(3)},                                       // switch
        {"s27", "bg1"},                                                     // rug under the fan
        {"s6",  "bg1"},                                                     // photo
        {"s12", "bg1", armTarget(4)},                                       // radio
        {"s13", "bg1"},                                                     // day bed
        {"s22", "bg1", offer(crumpledNote)},                                // waste basket
        {"s30", "bg1", offer(corkscrew)},                                   // breakfast table
        {"s26", "bg1", armTarget(6)},                                       // door
    };
}

Step restore() {
    return {
        when(ph1,          send("photoframe1", 2)),
        when(ph13,         send("pillows", 2)),
        when(ph19,         send("fridge", 3)),
        when(ph20,         send("draws", 2)),
        when(openmatch,    send("traycup", 2)),
        when(opencolor,    send("switchcup", 2)),
        when(openround,    send("roundcup", 2)),
        when(openclock,    send("flowercup", 2)),
        when(n(cubeBox),   send("flowercup", 3)),
        when(use5,         {send("keycup", 5), hide(target(5))}),
        when(use4,         {send("mikeset", 6), hide(target(4))}),

        when(ph8,          send("microowen", 2)),
        when(use2,         send("microowen", 3)),
        when(ph9,          send("microowen", 4)),
        when(openowen,     send("microowen", 5)),
        when(ph10,         send("microowen", 6)),

        when(use3,          {send("switchfit", 2), hide(target(3))}),
        when(ph11,          inViews({"s10"}, send("switchfit", 3))),
        when(ph11 && !ph12, inViews({"bg1"}, {send("switchfit", 3), send("fans", 2)})),
        when(ph12,          send("fans", 4)),

        when(use6,         {send("escapeway", 4), hide(target(6))}),
        when(use7,         send("escapeway", 5)),
        when(ph15,         send("escapeway.knobbs", 2)),
        when(ph16,         send("escapeway.knobbs", 3)),
        when(ph17,         send("escapeway", 6)),
    };
}

std::vector<SceneClip> clips() {
    return {
        pickupClip("traycup",   {"s2"},  2, offer(doughPlate)),
        pickupClip("switchcup", {"s8"},  2, offer(lever)),
        pickupClip("roundcup",  {"s20"}, 2, offer(lifebuoy)),
        pickupClip("flowercup", {"s17"}, 2, offer(cubeBox)),
        pickupClip("fans",      {"s27"}, 4, offer(aerial)),
        AnimClip{.path = "keycup", .views = {"s8"}, .steps = frames(2, 5), .atEnd = offer(doorKey)},

        openerClip("photoframe1", {"s6"},  "photoframe", ph1,  offer(recipe)),
        openerClip("pillows",     {"s13"}, "pillow",     ph13, offer(cashBox)),
        openerClip("draws",       {"s28"}, "draw1",      ph20, offer(scallop)),
        openerClip("fridge",      {"s25"}, {{1, button("fridgee", {set(ph19), go(3)})}, {3, offer(bottle)}}),
        openerClip("sunflowers",  {"s30"}, {{1, button("yellowf", go(2))},              {2, offer(clockCard)}}),
        openerClip("microowen",   {"s43"}, {{1, button("owen1", {set(ph8), go(2)})},
                                            {2, armTarget(2)},
                                            {3, button("owen2", {set(ph9), go(4)})},
                                            {4, hotspot("owen3", "s7")},
                                            {5, button("owen4", {set(ph10), go(6)})},
                                            {6, offer(bakedPie)}}),

        // The switch turns the player to the fan, wherever they have gone in the meantime.
        openerClip("switchfit", {"s10"}, {{2, button("board", when(!ph11, {set(ph11), send("swiich1", 2)}))}}),
        openerClip("swiich1",   {"s10"}, {{2, later(stepTime, toView("bg1"))}}),
        AnimClip{.path = "fans", .views = {"bg1"}, .steps = frames(2, 4),
                 .atEnd = {set(ph12), hotspot("zoomrod", "s27")}},
        AnimClip{.path = "mikeset", .views = {"s12"}, .steps = frames(3, 6)},
        displayClip("mikeset", {{6, send("nmum", 2)}}),

        AnimClip{.path = "escapeway", .views = {"s26"}, .steps = frames(2, 4), .atEnd = armTarget(7),
                 .others = {{6, endSequence()}}},
        openerClip("escapeway.knobbs", {"s26"}, {{1, button("nob",  {set(ph15), go(2)})},
                                                 {2, button("nob1", {set(ph16), go(3)})},
                                                 {3, button("nob2", {set(ph17), send("escapeway", 6)})}}),

        openerClip("panel1_mc.casserole", {}, "hotbox", ph2, offer(teaTowel)),
        openerClip("panel2_mc.towel",     {}, "dush",   ph3),
        openerClip("panel3_mc.card",      {}, "clues",  ph5),
        panelClip("panel4_mc", {target(1)}),
        AnimClip{.path = "panel4_mc.plate", .steps = {3, 4, 5, 6, 8, 9}, .atEnd = offer(rawPie)},
        openerClip("panel5_mc.pitcher",   {}, "jug",    ph6, offer(rollingPin)),
        openerClip("panel6_mc.card",      {}, "cllue",  ph7),
        openerClip("panel8_mc.boxx",      {}, {{1, button("boxclick", {set(ph14), go(2)})},
                                               {3, {offer(smallKey), offer(starfish)}}}),
        panelClip("panel9_mc", {target(9), target(10), target(11), target(12)}),
        pickupClip("panel9_mc.cubebox",   {}, 2, offer(cog)),
        openerClip("panel10_mc.note",     {}, "crushy", ph18),
        panelClip("panel11_mc", {target(8)}),
        AnimClip{.path = "panel11_mc.redbottle", .steps = frames(2, 4), .atEnd = offer(anchor)},
    };
}

std::vector<Widget> widgets() {
    return {
        LightsPuzzle{.lock = {"puzzlecmatch", {"s3"}, ph3, openmatch, {freefun(3), toView("s2")}, 300ms, 200ms},
                     .cells = 9, .groups = 1},
        LightsPuzzle{.lock = {"puzzlematch", {"s21"}, ph18, openround, {freefun(4), toView("s20")}},
                     .cells = 16, .groups = 4},
        DialPuzzle{.lock = {"puzzlec1", {"s7"}, ph7, openowen, {freefun(1), toView("s43")}},
                   .dials = "z", .frames = 10, .code = {1, 3, 1, 6}},
        DialPuzzle{.lock = {"puzzlec2", {"s9"}, n(bakedPie), opencolor, {freefun(2), toView("s8")}},
                   .dials = "z", .frames = 7, .code = {7, 5, 1, 3, 2}},
        DialPuzzle{.lock = {"puzzlec3", {}, use4, opennumber, send("panel8_mc.boxx", 3)},
                   .dials = "z", .frames = 10, .code = {7, 8, 5, 4}},
        NeedlePuzzle{.lock = {"clockpuzz", {"s31"}, ph5, openclock, {freefun(5), toView("s17")}, 0ms, 0ms},
                     .grips = {{200, {"r1", "r2", "r3", "r4", "r6", "r7"},             "a1"},
                               {380, {"r5", "r4", "r3", "r2", "r1", "a1", "a2", "a3"}, "r6"},
                               {350, {"r4", "r3", "r2", "r1", "a1", "a2", "a3"},       "r5"},
                               {270, {"r3", "r4", "r5", "r6", "r7"},                   "r1"},
                               {240, {"r1", "a1", "a2", "a3"},                         "r2"}}},
    };
}

Condition allStudsSet() {
    return use9 && use10 && use11 && use12;
}

Step setStud(const std::string& mark) {
    return {send("panel9_mc.cubebox." + mark, 2), hideTarget(),
            when(allStudsSet(), {send("panel9_mc.cubebox", 2), advert()}), discard()};
}

std::vector<UseRule> useRules() {
    return {
        {rollingPin, target(1),  use1,  {send("panel4_mc.plate", 3), hideTarget(), advert(), discard()}},
        {rawPie,     target(2),  use2,  {send("microowen", 3), advert(), discard()}},
        {lever,      target(3),  use3,  {send("switchfit", 2), hideTarget(), discard()}},
        {aerial,     target(4),  use4,  {send("mikeset", 3), hideTarget(), advert(), discard()}},
        {smallKey,   target(5),  use5,  {send("keycup", 2), hideTarget(), discard()}},
        {doorKey,    target(6),  use6,  {send("escapeway", 2), hideTarget(), advert(), discard()}},
        {cog,        target(7),  use7,  {hideBack(), send("escapeway", 5), discard()}},
        {corkscrew,  target(8),  use8,  {send("panel11_mc.redbottle", 2), hideTarget(), discard()}},
        {starfish,   target(9),  use9,  setStud("st1")},
        {scallop,    target(10), use10, setStud("st2")},
        {lifebuoy,   target(11), use11, setStud("st3")},
        {anchor,     target(12), use12, setStud("st4")},
    };
}

std::vector<Panel> panels() {
    return {
        {casserole,    when(ph2, icon(2)),                                  {{n(teaTowel), a(2)}}},
        {teaTowel,     when(ph3, icon(2))},
        {clockCard,    when(ph5, icon(2))},
        {doughPlate,   when(use1, icon(9)),                                 {{n(rawPie), a(7)}}},
        {jug,          when(ph6, icon(2)),                                  {{n(rollingPin), a(6)}}},
        {recipe,       when(ph7, icon(2))},
        {bakedPie},
        {cashBox,      putAway("panel8_mc.boxx", ph14, opennumber, 3),      {{n(smallKey) && n(starfish), a(13)}}},
        {cubeBox,      {once(use9,  xx,  icon("st1", 2)), once(use10, xx1, icon("st2", 2)),
                        once(use11, xx2, icon("st3", 2)), once(use12, xx3, icon("st4", 2)),
                        once(allStudsSet(), xx4, icon(2))},                 {{n(cog), a(17)}}},
        {crumpledNote, when(ph18, icon(2))},
        {bottle,       when(use8, icon(4)),                                 {{n(anchor), a(21)}}},
    };
}

const RoomTable& table() {
    static const RoomTable table{
        .level = 3,
        .zoomarr = {"s1", "s2", "s4", "s6", "s43", "s8", "s12", "s13",
                    "s17", "s20", "s26", "s22", "s25", "s10", "s30"},
        .views = views(),
        .restore = restore(),
        .clips = clips(),
        .widgets = widgets(),
        .useRules = useRules(),
        .panels = panels(),
        .freeOnce = {{1, {openowen,  fr(1)}, {recipe}},
                     {2, {opencolor, fr(2)}, {bakedPie}},
                     {3, {openmatch, fr(3)}, {teaTowel}},
                     {4, {openround, fr(4)}, {crumpledNote}},
                     {5, {openclock, fr(5)}, {clockCard}}},
    };
    return table;
}

// clang-format on

} // namespace
} // namespace kelvarn::room3

kelvarn::level3::level3(const LevelServices& services) : Room(services, room3::table()) {}
