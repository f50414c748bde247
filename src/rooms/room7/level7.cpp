// The way out:
//  1. The boats in the telescope, by size, give the boat cupboard. Its knife opens the loudspeaker: a cable.
//  2. The cable and the tape under the cushion mend the lamp. The shapes of its spots lead to the shell box.
//  3. The creatures in the aquarium give the number cupboard: a pearl, and the chart to the second pearl.
//  4. The bottle holds the third. The pearls open the shell box, which holds the remote control.
//  5. The television's forecast, by the hour, leads to the postcard, and its path to the strongbox.
//  6. The wheel opens the strongbox, the key under the flowerpot the tin in it, and the tin's card the door.
#include "rooms/room7/level7.hpp"

#include "rooms/room7/flags.hpp"
#include "widgets/dial_puzzle.hpp"
#include "widgets/path_puzzle.hpp"

namespace kelvarn::room7 {
namespace {

// clang-format off

std::vector<View> views() {
    // s6 and s27 are corners with views of their own, which therefore name the corner and not bg1
    // as the view they belong to. The flag at the end of a hotspot takes it away: once `use10` is
    // set, s27 no longer leads to s4, s20 or s26. The cushion's button only sends `plo` to 2. The
    // clip sets `hhg` there, and the when() keeps the button hidden on a later visit.
    return {
        {"bg1"},
        {"s1",  "bg1", set(zz)},                                // telescope
        {"s2",  "bg1", hotspot("hita1", "s3", aa1)},            // boat cupboard
        {"s3",  "s2"},                                          //   its lock
        {"s15", "bg1", hotspot("hita7", "s16", aa3)},           // number cupboard
        {"s16", "s15"},                                         //   its lock
        {"s17", "bg1", hotspot("hita8", "s18", yoo1)},          // anchor cupboard
        {"s18", "s17"},                                         //   its lock

        // The sofa's corner.
        {"s6",  "bg1", {hotspot("hita2", "s5"), hotspot("hita3", "s7", use3), hotspot("hita4", "s9"),
                        hotspot("hita6", "s14"), hotspot("hita9", "s22"), hotspot("hita11", "s25"), offer(bottle)}},
        {"s5",  "s6",  {button("hita21", send("plo", 2)), when(hhg, hide("hita21"))}}, // cushion
        {"s7",  "s6",  armTarget(2)},                           // lamp
        {"s9",  "s6",  hotspot("hita5", "s10", aa2)},           // lighthouse cupboard
        {"s10", "s9"},                                          //   its lock
        {"s14", "s6",  set(xxa)},                               // aquarium
        {"s22", "s6",  hotspot("hita10", "s23", yoo2)},         // lifebuoy cupboard
        {"s23", "s22"},                                         //   its lock
        {"s25", "s6",  offer(wheel)},                           // shelf

        // The door's corner.
        {"s27", "bg1", {hotspot("hita12", "s26", use10), hotspot("hita13", "s20", use10),
                        hotspot("hita15", "s19", use4), hotspot("hita16", "s4", use10)}},
        {"s26", "s27", button("hita94", {hide("hita94"), send("flr", 2)})}, // flowerpot
        {"s19", "s27", armTarget(4)},                           // television
        {"s20", "s27", hotspot("hita14", "s21", aa4)},          // weather cupboard
        {"s21", "s20"},                                         //   its lock
        {"s4",  "s27", {armTarget(1), armTarget(10)}},          // loudspeaker and card reader
    };
}

// Puts the scene clips at the frames the flags call for. The locks set a flag and change the view
// but move no clip, so their cupboards are opened here: solving `colorpzl` sets `aa1` and goes to
// s2, and `blw` then goes to 2, where the knife is. The pearls, the strongbox and the tin lie in
// item panels and are left to panels().
Step restore() {
    // Later sends win, so the order counts. `spk` goes to 6, its last frame, and then to 5 in bg1
    // and s27, the two views where it has a twin. With the joint taped, `use2` and `use3` both
    // hold, and `lmp` goes to 3 and then to 7. The other way round it would end at 3, the frame
    // that arms the tape's target.
    return {
        when(aa1,   send("blw", 2)),
        when(aa2,   send("mnv", 2)),
        when(aa3,   send("mmb", 2)),
        when(aa4,   send("gry", 2)),
        when(yoo1,  send("nnv", 2)),
        when(yoo2,  send("gnw", 2)),
        when(hhg,   send("plo", 2)),
        when(ttc,   send("flr", 2)),
        when(use1,  {send("spk", 6), inViews({"bg1", "s27"}, send("spk", 5)), hide(target(1))}),
        when(use2,  {send("lmp", 3), hide(target(2))}),
        when(use3,  send("lmp", 7)),
        when(use4,  send("tvv", 2)),
        when(use10, {send("dor", 4), send("door", 2)}),
    };
}

/// Shows a pearl in each socket of the shell box that has one, and takes that socket's target away.
Step showPearls() {
    // When the box is open at frame 3, this has to come after the three armTarget() calls, or a
    // socket that is already filled would take another pearl.
    return {when(use5, {send("h", 2), hide(target(5))}),
            when(use6, {send("e", 2), hide(target(6))}),
            when(use7, {send("l", 2), hide(target(7))})};
}

// Some targets are armed by a clip's frame and not by a view. The cable brings `lmp` to 3, which
// arms target 3 for the tape, and the tape then plays frames 4 to 7.
std::vector<SceneClip> clips() {
    // The shell box and the strongbox go from frame 1 to 3 and only then to 2. In `panel2_mc.bbl`
    // the glass is lifted at 1, the pearls are set at 3, and 2 offers the remote control. In
    // `panel4_mc.bllk` frame 3 takes the wheel and 2 offers the tin. Sending either clip to 2 too
    // early would skip its puzzle.
    return {
        pickupClip("blw", {"s2"},         2, offer(knife)),
        pickupClip("mnv", {"s9"},         2, offer(shellBox)),
        pickupClip("mmb", {"s15"},        2, {offerPiece("object6"), offer(chart)}),
        pickupClip("nnv", {"s17"},        2, offerPiece("object7")),
        pickupClip("gry", {"s20"},        2, offer(postcard)),
        pickupClip("gnw", {"s22"},        2, offer(strongbox)),
        pickupClip("plo", {"s5"},         2, {set(hhg), offer(tape)}),
        pickupClip("flr", {"s26", "bg1"}, 2, {set(ttc), offer(tinKey)}),

        AnimClip{.path = "spk", .views = {"s4"}, .steps = frames(2, 6), .blocker = Blocker::panelStop,
                 .atEnd = offer(cable)},
        AnimClip{.path = "lmp", .views = {"s7"}, .steps = frames(4, 7), .blocker = Blocker::none,
                 .others = {{3, armTarget(3)}}},
        AnimClip{.path = "dor", .views = {"s4"}, .steps = frames(2, 4), .blocker = Blocker::panelStop,
                 .atEnd = toView("s27")},
        SceneClip{"door", {"s27"}, {{2, endSequence()}}},

        decorClip("print"),
        decorClip("mirror"),

        AnimClip{.path = "panel1_mc.bottle", .steps = frames(2, 4), .blocker = Blocker::none,
                 .atEnd = offerPiece("object8"), .others = {{1, button("batl", {set(rry), go(2)})}}},
        openerClip("panel2_mc.bbl", {}, {{1, {button("aab", {set(jga), go(3)}), showPearls()}},
                                         {3, {armTarget(5), armTarget(6), armTarget(7), showPearls()}},
                                         {2, offer(remote)}}),
        openerClip("panel3_mc.postcard", {}, "ggr", yye),
        openerClip("panel4_mc.bllk", {}, {{1, button("irn", {set(jjd), go(3)})},
                                          {3, armTarget(8)},
                                          {2, offer(tin)}}),
        AnimClip{.path = "panel5_mc.gbx", .steps = frames(2, 5), .atEnd = offer(keyCard),
                 .others = {{1, armTarget(9)}}},
        openerClip("panel6_mc.chart", {}, "uuy", ooo),
        decorClip("panel6_mc.compass"),
    };
}

std::vector<Twin> twins() {
    // The number in an object's name is its value in `Item`: `object1` is the knife and `object13`
    // the wheel. The bottle, `object10`, is offered in s6 but can be seen from four other views,
    // so it has a row for each.
    return {
        {"blw", "bg1", "bwl"},   {"object1",  "bg1", "nife"},
        {"mnv", "bg1", "kko1"},  {"object4",  "bg1", "pnk1"},   {"mnv", "s6",  "kko"},   {"object4",  "s6",  "pnk"},
        {"gry", "bg1", "gfd1"},  {"object11", "bg1", "kkk"},    {"gry", "s27", "gfd"},   {"object11", "s27", "vc"},
        {"gnw", "bg1", "gnw4"},  {"object12", "bg1", "drbk"},   {"gnw", "s6",  "gnpd"},  {"object12", "s6",  "bbc"},
        {"plo", "bg1", "peelo"}, {"object3",  "bg1", "tpe1"},   {"plo", "s6",  "pplo"},  {"object3",  "s6",  "tpe"},
        {"mmb", "bg1", "mmb1"},  {"object5",  "bg1", "ppr"},    {"object6", "bg1", "ball3"},
        {"nnv", "bg1", "brnwl"}, {"object7",  "bg1", "balll1"},
        {"spk", "bg1", "sppk"},  {"object2",  "bg1", "wwr1"},   {"spk", "s27", "sppk1"},
        {"flr", "bg1", "jddi1"}, {"flr", "s27", "jddi"},
        {"lmp", "bg1", "llmp"},  {"lmp", "s6",  "lmp1"},
        {"tvv", "bg1", "ttv"},   {"tvv", "s27", "jhj"},
        {"dor", "s27", "gncd"},
        {"object10", "bg1", "grnbl"}, {"object10", "s7", "btt"}, {"object10", "s14", "btt1"},
        {"object10", "s25", "btt2"},
        {"object13", "bg1", "whl1"},  {"object13", "s6", "whl"},
    };
}

// The flag after the views is the clue a lock waits for, and the next is the one that solving
// sets. This keeps the order of the room: `cappzl` needs `use3`, the shining lamp, and `dd` needs
// `use4`, the television.
std::vector<Widget> widgets() {
    // The path puzzles give only the number of cells and the length of the path, 8 of 16 and 14 of
    // 25. Their freefun() numbers are rows of `freeOnce` and not places in this list: `clkpz`
    // calls freefun(2) for the chart, and `ee` calls freefun(1) for the postcard.
    return {
        DialPuzzle{.lock = {"colorpzl", {"s3"}, zz, aa1, toView("s2")},
                   .dials = "s", .frames = 4, .code = {2, 3, 4, 1}},
        DialPuzzle{.lock = {"cappzl", {"s10"}, use3, aa2, toView("s9")},
                   .dials = "s", .frames = 4, .code = {2, 1, 3, 4}},
        DialPuzzle{.lock = {"numpzl", {"s16"}, xxa, aa3, toView("s15")},
                   .dials = "s", .frames = 10, .code = {6, 4, 9, 5}},
        DialPuzzle{.lock = {"dd", {"s21"}, use4, aa4, toView("s20")},
                   .dials = "s", .frames = 4, .code = {4, 3, 2, 1}},
        PathPuzzle{.lock = {"clkpz", {"s18"}, ooo, yoo1, {set(fix), freefun(2), toView("s17")}},
                   .cells = 16, .length = 8, .progress = "jkk", .decoysFlash = true},
        PathPuzzle{.lock = {"ee", {"s23"}, yye, yoo2, {set(fix), freefun(1), toView("s22")}},
                   .cells = 25, .length = 14, .progress = "skk"},
    };
}

// Any pearl fits any socket, as they are counted and not told apart. The box stays at frame 3
// until the last one, so hideTarget() is needed to close the socket just filled.
Step setPearl(const std::string& socket) {
    // The rule's use flag must be set before this runs. With `use5` and `use6` set, a pearl in `l`
    // adds `use7`, and only then does the box go to frame 2 and offer the remote control.
    return {send("panel2_mc." + socket, 2), hideTarget(), spendPiece(),
            when(use5 && use6 && use7, {set(kkh), send("panel2_mc.bbl", 2), advert()})};
}

// `ggvar` goes with the rules for the pearls, the counted item, which spend one piece where the
// others discard the whole item.
std::vector<UseRule> useRules() {
    // The rules for the tape, the wheel and the tin's key have no hideTarget(): each moves the
    // clip off the frame that armed its target. The card plays `dor` from 2 to 4, which goes to
    // s27. There restore() has `door` at 2 by `use10`, and that frame starts the ending.
    return {
        {knife,   target(1),  use1,  {send("spk", 2), hideTarget(), discard(), advert()}},
        {cable,   target(2),  use2,  {send("lmp", 3), hideTarget(), discard(), advert()}},
        {tape,    target(3),  use3,  {send("lmp", 4), discard()}},
        {remote,  target(4),  use4,  {send("tvv", 2), hideTarget(), discard()}},
        {pearls,  target(5),  use5,  setPearl("h"), ggvar},
        {pearls,  target(6),  use6,  setPearl("e"), ggvar},
        {pearls,  target(7),  use7,  setPearl("l"), ggvar},
        {wheel,   target(8),  use8,  {send("panel4_mc.bllk", 2), discard()}},
        {tinKey,  target(9),  use9,  {send("panel5_mc.gbx", 2), discard(), advert()}},
        {keyCard, target(10), use10, {send("dor", 2), hideTarget(), discard(), advert()}},
    };
}

// An item leaves the bar when the thing it led to is taken: the chart goes with the second pearl,
// the shell box with the remote control. The guards differ, because a shared one would let only
// the first of its items go.
std::vector<Panel> panels() {
    // The shell box also shows its pearls on the icon, one for each socket filled. The opened tin
    // has to be sent to 5, the last frame of `panel5_mc.gbx`, since its frame 1 arms target 9 for
    // a key that is already used up.
    return {
        {bottle,    when(rry, icon(4)),                                         {{v(thirdPearl), fr(2)}}},
        {shellBox,  {putAway("panel2_mc.bbl", jga, kkh), when(use5, icon("h", 2)),
                     when(use6, icon("e", 2)), when(use7, icon("l", 2))},       {{v(remote), frk2}}},
        {postcard,  when(yye, icon(2)),                                         {{v(strongbox)}}},
        {strongbox, putAway("panel4_mc.bllk", jjd, use8),                       {{v(tin), fr(22)}}},
        {tin,       when(use9, {icon(5), send("panel5_mc.gbx", 5)}),            {{v(keyCard), fr(222)}}},
        {chart,     when(ooo, icon(2)),                                         {{v(secondPearl), efr2}}},
    };
}

const RoomTable& table() {
    // Designated initialisers must keep the order in which RoomTable declares its members. In
    // `countedItem` the first pearl is v(pearls), because that value of `Item` is both the first
    // pearl and the item the others are counted into. The chart and the postcard can be freed here
    // or in panels(), each time under a different guard.
    static const RoomTable table{
        .level = 7,
        .variant = secondVariant(),
        .zoomarr = {"s1", "s2", "s27", "s6", "s15", "s17"},
        .views = views(),
        .restore = restore(),
        .clips = clips(),
        .twins = twins(),
        .widgets = widgets(),
        .useRules = useRules(),
        .panels = panels(),
        .freeOnce = {{1, {{}, fr(44)}, {postcard}},
                     {2, {{}, fr(45)}, {chart}}},
        .countedItem = {{pearls, "butt_txt",
                         {{"object6", v(pearls)}, {"object7", v(secondPearl)}, {"object8", v(thirdPearl)}}}},
    };
    // The table is a local static, so it is built once and the reference stays valid for each room
    // made from it.
    return table;
}

// clang-format on

} // namespace
} // namespace kelvarn::room7

// Hands over the shared table and adds nothing of its own, so a change to the room belongs in the
// functions above.
kelvarn::level7::level7(const LevelServices& services) : Room(services, room7::table()) {}
