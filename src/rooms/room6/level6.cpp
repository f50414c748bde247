// The way out:
//  1. The flags in the telescope, lowest first, open the desk. Its book gives the potion cupboard: a letter.
//  2. The name under the portrait opens the prince's cupboard. Its crown lowers the portrait.
//  3. The note on the desk gives the three wheels behind the portrait, which hide a candle.
//  4. The candle lights the alcove: a casket and a letter. The armour and the hollow book hold two more.
//  5. The letters open the hatch with the orchard box, and the fruit on the tapestry opens that.
//  6. Its scroll shows the order of the arms on the casket's tiles. The casket holds the key of the door.
#include "rooms/room6/level6.hpp"

#include "rooms/room6/flags.hpp"
#include "widgets/dial_puzzle.hpp"
#include "widgets/tile_swap_puzzle.hpp"

namespace kelvarn::room6 {
namespace {

// clang-format off

std::vector<View> views() {
    // The flag at the end of a hotspot takes the hotspot away once it is set: `hita1` leads to the
    // desk's lock in s3, and solving that lock sets `aml`, so the way in is gone from then on.
    // After `use2`, going to s15 leads straight on to s16, and the dark alcove is not met again.
    // Entering s9 arms target 1 and also sets `rv`, which the lock in s11 asks for.
    return {
        {"bg1"},
        {"s1",  "bg1", set(rrv1)},                                              // through the telescope
        {"s2",  "bg1", {hotspot("hita1", "s3", aml), hotspot("hita6", "s8")}},  // desk
        {"s3",  "s2"},                                                          //   its lock
        {"s8",  "s2",  {button("hita64", {hide("hita64"), send("fla", 2)}), offer(sealedNote)}}, // its top
        {"s4",  "bg1", hotspot("hita2", "s5", aml1)},                           // potion cupboard
        {"s5",  "s4"},                                                          //   its lock
        {"s10", "bg1", hotspot("hita4", "s11", aml2)},                          // prince's cupboard
        {"s11", "bg1"},                                                         //   its lock
        {"s6",  "bg1", button("hita3", {hide("hita3"), set(mm), send("blkcp4", 2)})}, // armour
        {"s12", "bg1", hotspot("hita95", "s9", use1)},                          // fireplace
        {"s9",  "s12", {armTarget(1), set(rv)}},                                //   portrait
        {"s14", "s12"},                                                         //   the wheels behind it
        {"s15", "bg1", {armTarget(2), when(use2, toView("s16"))}},              // alcove, dark
        {"s16", "bg1"},                                                         // alcove, lit
        {"s19", "bg1", hotspot("hita11", "s20", kkh)},                          // letter wall
        {"s20", "s19", {armTarget(3), armTarget(4), armTarget(5), armTarget(6)}}, // its sockets
        {"s23", "bg1"},                                                         // tapestry
        {"s24", "bg1", hotspot("hita24", "s25")},                               // towards the door
        {"s25", "bg1", armTarget(7)},                                           //   door
    };
}

// Puts the scene clips at the frames the flags call for. The locks of the cupboards move no clip
// themselves, so it is the send() here that shows them open: solving `gnpz` sets `aml` and goes to
// s2, and `blk` then goes to frame 2, where it offers the potion book. What lies in the item
// panels is left to panels().
Step restore() {
    // The line for `sym` has to follow the one for `use1`. Both flags hold once the wheels are
    // solved, so `dorbr` goes to 2 and then to 3, where the candle is. The other way round it
    // would end at 2, which leads to the wheels. `blkcp4` goes right to 5, its last frame, so the
    // visor does not rise a second time.
    return {
        when(aml,  send("blk", 2)),
        when(aml1, send("nbv", 2)),
        when(aml2, send("prce", 2)),
        when(mm,   {send("blkcp4", 5), hide("hita3")}),
        when(vth,  {send("fla", 2), hide("hita64")}),
        when(use1, send("dorbr", 2)),
        when(sym,  send("dorbr", 3)),
        when(use2, send("lght1", 2)),
        when(use3, {send("h", 2), hide(target(3))}),
        when(use4, {send("e", 2), hide(target(4))}),
        when(use5, {send("l", 2), hide(target(5))}),
        when(use6, {send("o", 2), hide(target(6))}),
        when(kkh,  send("wlpz11", 2)),
        when(use7, send("dor", 6)),
    };
}

// A path may have two entries, for different frames or views: `dorbr` leads to the wheels at frame
// 2 and offers the candle at frame 3, while `lght1` offers its things in s16 and is the way there
// from bg1.
std::vector<SceneClip> clips() {
    // The casket and the orchard box do not go through their frames in order. In `panel3_mc.grn`
    // the button goes from 1 to 3, the bare tiles, and solving them sends the clip to 2, where the
    // key is. Frame 2 is thus the end and 3 the middle, and the sends in widgets() rely on it.
    return {
        pickupClip("blk",    {"s2"},  2, offer(potionBook)),
        pickupClip("nbv",    {"s4"},  2, offerPiece("object2")),
        pickupClip("prce",   {"s10"}, 2, offer(crown)),
        pickupClip("fla",    {"s8"},  2, {set(vth), offerPiece("object4")}),
        pickupClip("dorbr",  {"s12"}, 3, offer(candle)),
        pickupClip("lght1",  {"s16"}, 2, {offer(castleCasket), offerPiece("object9")}),
        pickupClip("wlpz11", {"s19"}, 2, offer(orchardBox)),

        navClip("dorbr", {"bg1", "s12", "s24"}, 2, "hita5",   "s14"),
        navClip("lght1", {"bg1"},               2, "hita202", "s16"),

        AnimClip{.path = "blkcp4", .views = {"s6"}, .steps = frames(2, 5), .blocker = Blocker::panelStop,
                 .atEnd = offerPiece("object3")},
        AnimClip{.path = "brdr", .views = {"s9"}, .steps = frames(2, 5), .blocker = Blocker::panelStop,
                 .atEnd = toView("s12")},
        AnimClip{.path = "dor", .views = {"s25"}, .steps = frames(2, 6), .blocker = Blocker::panelStop,
                 .atEnd = endSequence()},

        openerClip("panel1_mc.book",   {}, "clu1", aa1),
        openerClip("panel2_mc.note",   {}, "clu2", aa2),
        openerClip("panel3_mc.grn",    {}, {{1, button("cl34", {set(uua), go(3)})}, {2, offer(doorKey)}}),
        openerClip("panel4_mc.hfd",    {}, {{1, button("bbx", {set(yyr), go(3)})}, {2, offer(castleScroll)}}),
        openerClip("panel5_mc.scroll", {}, "kli", hpo),
    };
}

// Ties a clip or an item to the name it has in a further view, so that a change made close by
// shows from afar: `blk` belongs to s2 and is `blkk` in bg1. The number in an object's name is its
// value in `Item`, so `object7` is the sealed note.
std::vector<Twin> twins() {
    return {
        {"blk",     "bg1", "blkk"},
        {"nbv",     "bg1", "wlpz"},  {"nbv",     "s12", "glu"},
        {"prce",    "bg1", "sfpz"},  {"prce",    "s12", "gluu1"},
        {"blkcp4",  "bg1", "ll"},
        {"fla",     "bg1", "flj1"},  {"fla",     "s2",  "flj"},
        {"object7", "bg1", "nnj1"},  {"object7", "s2",  "nnj"},
        {"dorbr",   "bg1", "bbb"},   {"dorbr",   "s24", "drage"},
        {"lght1",   "bg1", "uplht"}, {"lght1",   "s15", "lght"},
        {"wlpz11",  "bg1", "jpj"},   {"object10", "bg1", "mmc"},
    };
}

// In a lock, the flag after the views is the clue that must come first, and the next is the one
// that solving sets: `crpz` needs `aa1` and sets `aml1`. `btn` and `stpz` name no view and no
// clue, and send a panel's clip to frame 2 instead of changing the view.
std::vector<Widget> widgets() {
    // A code has one frame for each dial, from 1 to `frames`. In `row4` the rings hold each place
    // from 1 to 12 once, and each pair of partners joins two rings: 1 and 2 the first and second,
    // 3 and 4 the second and third, 5 and 6 the third and first. Without the pairs no tile could
    // pass from wheel to wheel.
    return {
        DialPuzzle{.lock = {"gnpz", {"s3"}, rrv1, aml, toView("s2")},
                   .dials = "s", .frames = 4, .code = {1, 2, 3, 4}},
        DialPuzzle{.lock = {"crpz", {"s5"}, aa1, aml1, {freefun(1), toView("s4")}},
                   .dials = "s", .frames = 4, .code = {3, 1, 4, 2}},
        DialPuzzle{.lock = {"pri", {"s11"}, rv, aml2, toView("s10")},
                   .dials = "s", .frames = 26, .code = {16, 18, 9, 14, 3, 5}},
        DialPuzzle{.lock = {"btn", {}, {}, oid, send("panel4_mc.hfd", 2)},
                   .dials = "s", .frames = 11, .code = {4, 7, 9, 11}},
        TileSwapPuzzle{.lock = {"row4", {"s14"}, aa2, sym, {freefun(2), toView("s12")}, 0ms},
                       .groups = {{"l", {}, {1, 4, 6, 10, 8, 2, 11, 12, 3, 5, 7, 9}}},
                       .partners = {{1, 2}, {3, 4}, {5, 6}},
                       .rings = {{1, 6, 7, 8}, {2, 9, 10, 3}, {5, 11, 4, 12}}},
        TileSwapPuzzle{.lock = {"stpz", {}, {}, sym5, {freefun(3), send("panel3_mc.grn", 2)}, 0ms},
                       .groups = {{"s", {}, {4, 8, 12, 15, 3, 7, 11, 16, 2, 6, 10, 14, 1, 5, 9, 13}}},
                       .partners = TileSwapPuzzle::neighbours(4)},
    };
}

// The letters are only counted, so any of them fits any socket, in any order. The rule's own use
// flag must be set before this step runs, or the fourth letter would not open the hatch.
Step setLetter(const std::string& socket) {
    // `kkh` is set before the move to s19, because restore() opens `wlpz11` on that flag.
    return {send(socket, 2), hideTarget(), spendPiece(),
            when(use3 && use4 && use5 && use6, {set(kkh), toView("s19"), advert()})};
}

std::vector<UseRule> useRules() {
    // `brdr` goes to s12 by itself after frame 5, so the crown's rule names no view. The candle's
    // rule has to, since `lght1` offers the casket and the letter only in s16.
    return {
        {crown,   target(1), use1, {send("brdr", 2), hideTarget(), discard(), advert()}},
        {candle,  target(2), use2, {send("lght1", 2), hideTarget(), discard(), toView("s16"), advert()}},
        {letters, target(3), use3, setLetter("h"), ggvar},
        {letters, target(4), use4, setLetter("e"), ggvar},
        {letters, target(5), use5, setLetter("l"), ggvar},
        {letters, target(6), use6, setLetter("o"), ggvar},
        {doorKey, target(7), use7, {send("dor", 2), hideTarget(), discard(), advert()}},
    };
}

// Each row also names what makes its item leave the bar, with a guard so that it happens once. The
// casket and the scroll both go when the door key is taken, so each has its own guard, fr(11) and
// fr(7).
std::vector<Panel> panels() {
    return {
        {potionBook,   when(aa1, icon(2)),                  {{v(letters),      fr(1)}}},
        {sealedNote,   when(aa2, icon(2)),                  {{v(candle),       fr(2)}}},
        {castleCasket, putAway("panel3_mc.grn", uua, sym5), {{v(doorKey),      fr(11)}}},
        {orchardBox,   putAway("panel4_mc.hfd", yyr, oid),  {{v(castleScroll), fr(4)}}},
        {castleScroll, when(hpo, icon(2)),                  {{v(doorKey),      fr(7)}}},
    };
}

const RoomTable& table() {
    // The numbers in `freeOnce` are those that widgets() gives to freefun(): `crpz` calls
    // freefun(1), which concerns the potion book. The same three items stand in panels() too,
    // under other guards, so neither way uses up the other's.
    static const RoomTable table{
        .level = 6,
        .variant = secondVariant(),
        .zoomarr = {"s1", "s2", "s4", "s6", "s12", "s10", "s15", "s19", "s23", "s24"},
        .views = views(),
        .restore = restore(),
        .clips = clips(),
        .twins = twins(),
        .widgets = widgets(),
        .useRules = useRules(),
        .panels = panels(),
        .freeOnce = {{1, {{}, fr(44)}, {potionBook}},
                     {2, {{}, fr(45)}, {sealedNote}},
                     {3, {{}, frr45},  {castleScroll}}},
        .countedItem = {{letters, "butt_txt",
                         {{"object2", v(2)}, {"object3", v(3)}, {"object4", v(4)}, {"object9", v(9)}}}},
    };
    return table;
}

// clang-format on

} // namespace
} // namespace kelvarn::room6

// Every level6 shares this one const table, built when the first is made. Progress is kept in the
// flags, not here.
kelvarn::level6::level6(const LevelServices& services) : Room(services, room6::table()) {}
