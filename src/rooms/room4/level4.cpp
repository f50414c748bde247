// The way out:
//  1. The ring of clocks, pressed through, tells the four hours that open the wall cupboard.
//  2. The book in the toy chest shows how to load the train in that cupboard, which opens the thread box.
//  3. With the thread the crane lifts a winding key out of its jar.
//  4. The lit lamp shows in which order the key winds back the four rods. Behind them is the tool case.
//  5. Its screwdriver gets the battery out of the television, and with that the radio shows a number.
//  6. The number opens the knife cupboard, and the knife the bag, which holds the patchwork.
//  7. Its ninth patch opens the bottom cupboard: the photo's missing piece. Behind the photo is the door key.
#include "rooms/room4/level4.hpp"

#include "rooms/room4/flags.hpp"
#include "widgets/dial_puzzle.hpp"

namespace kelvarn::room4 {
namespace {

// clang-format off

Condition allRodsBack() {
    return use2 && use3 && use4 && use5;
}

Condition allScrewsOut() {
    return use6 && use7 && use8 && use9;
}

std::vector<View> views() {
    return {
        {"bg1"},
        {"s1",  "bg1"},                                         // clock ring
        {"s2",  "bg1", hotspot("hita1", "s3", opennum)},        // wall cupboard
        {"s3",  "s2"},                                          //   its lock
        {"s21", "s2",  hotspot("hitk", "s22", openlevel)},      //   inside it
        {"s22", "s21"},                                         //     train
        {"s23", "s21"},                                         //     thread box
        {"s4",  "bg1", hotspot("hita5", "s16")},                // toy chest
        {"s16", "s4",  hotspot("hita4", "s17", opensix)},       //   bottom cupboard
        {"s17", "s16"},                                         //     its lock
        {"s5",  "bg1", armTarget(1)},                           // crane
        {"s6",  "bg1"},                                         // lamp
        {"s43", "bg1", hotspot("hita2", "s7", allRodsBack())},  // rod cupboard
        {"s7",  "s43", {armTarget(2), armTarget(3), armTarget(4), armTarget(5)}}, // its rods
        {"s9",  "bg1"},                                         // television
        {"s10", "bg1", armTarget(10)},                          // radio
        {"s11", "bg1", hotspot("hita3", "s12", opennumber)},    // knife cupboard
        {"s12", "s11"},                                         //   its lock
        {"s18", "bg1", armTarget(12)},                          // photo frame
        {"s14", "bg1", {armTarget(11), hotspot("hitdoor", "s19")}}, // bag and door
        {"s15", "s14", offer(patchwork)},                       //   inside the bag
        {"s19", "s14", armTarget(13)},                          //   door
    };
}

/// The light falls on the wall behind the furniture, so it is a clip of its own.
Step lampIsLit() {
    return {send("chains", 2), send("lamplight", 2), send("lamp", 2)};
}

/// The hours cover the clocks' faces for good, whichever frame the ring goes on to.
Step hoursAreTold() {
    return send("hours", 2);
}

/// Seen from close by, a rod that is back stands on the frame that holds its animation.
Step rodIsBack(int rod) {
    const std::string name = numbered("rod", rod);
    return {send(name, 3), inViews({"s7"}, send(name, 2)), hide(target(rod + 1))};
}

Step restore() {
    return {
        when(ph11,           hoursAreTold()),
        when(opennum,        send("cupboard", 2)),
        when(openlevel,      {send("lite1", 2), send("threadbox", 2),
                              send("puzzled4.z1", 5), send("puzzled4.z2", 4),
                              send("puzzled4.z3", 3), send("puzzled4.z4", 2)}),
        when(ph1,            send("toys", 2)),
        when(use1,           {send("threadtoy", 4), hide(target(1))}),
        when(ph3,            lampIsLit()),
        when(use2,           rodIsBack(1)),
        when(use3,           rodIsBack(2)),
        when(use4,           rodIsBack(3)),
        when(use5,           rodIsBack(4)),
        when(allRodsBack(),  send("rodcup", 2)),
        when(ph5,            send("tv", 2)),
        when(use6,           send("scrow1", 3)),
        when(use7,           send("scrow2", 3)),
        when(use8,           send("scrow3", 3)),
        when(use9,           send("scrow4", 3)),
        when(allScrewsOut(), send("tv", 3)),
        when(use10,          {send("radio1", 3), send("numm", 2), hide(target(10))}),
        when(opennumber,     send("knifecup", 2)),
        when(use11,          {send("bagcut", 4), hide(target(11))}),
        when(opensix,        send("buttcupboard", 2)),
        when(use12,          {send("photoframe", 2), hide(target(12))}),
        when(ph12,           send("photoframe", 3)),
        when(use13,          {send("escapeway", 7), hide(target(13))}),
    };
}

/// The last frame of a rod's animation, which is played at the display's rate.
constexpr int wound = 26;

SceneClip rodClip(int rod) {
    const std::string holes = numbered("holes", rod);
    return {numbered("rod", rod), {"s7"},
            {{2, {when(ro(rod), send(holes, wound)), when(!ro(rod), play(holes, 2, wound))}}}};
}

SceneClip holesClip(int rod) {
    return {numbered("holes", rod), {"s7"},
            {{wound, {unblock(), showItem(windingKey), set(ro(rod)),
                      after(stepTime, when(allRodsBack(), toView("s43")))}}}};
}

SceneClip screwClip(int screw) {
    return AnimClip{.path = numbered("opener.scrow", screw), .views = {"s9"}, .steps = frames(2, 3),
                    .atEnd = showItem(screwdriver)};
}

std::vector<SceneClip> clips() {
    return {
        pickupClip("threadbox",    {"s23"}, 2, offer(spool)),
        pickupClip("rodcup",       {"s43"}, 2, offer(toolCase)),
        pickupClip("knifecup",     {"s11"}, 2, offer(knife)),
        pickupClip("buttcupboard", {"s16"}, 2, offer(jigsawPiece)),

        navClip("cupboard",  {"bg1", "s2"}, 2, "zoomarrow",  "s21"),
        navClip("threadbox", {"s21"},       2, "zoomthread", "s23"),
        navClip("bagcut",    {"bg1"},       4, "zoombagr",   "s14"),

        openerClip("clockring", {"s1"}, {{1, button("clock1", {set(ph8), go(2)})},
                                         {2, button("clock2", go(3))},
                                         {3, button("clock3", {set(ph11), go(4), hoursAreTold()})},
                                         {4, button("clock4", go(1))}}),
        openerClip("toys", {"s4"}, "toy1", ph1, offer(pictureBook)),
        openerClip("lamp", {"bg1", "s5", "s6"}, {{1, button("push1", {set(ph3), lampIsLit()})}}),
        openerClip("tv", {"s9"}, {{1, button("tvprocess", {set(ph5), go(2)})},
                                  {2, {armTarget(6), armTarget(7), armTarget(8), armTarget(9)}},
                                  {3, offer(battery)}}),
        openerClip("photoframe", {"s18"}, {{2, button("pinkbut", {set(ph12), go(3)})}, {3, offer(doorKey)}}),

        rodClip(1),   rodClip(2),   rodClip(3),   rodClip(4),
        holesClip(1), holesClip(2), holesClip(3), holesClip(4),
        screwClip(1), screwClip(2), screwClip(3), screwClip(4),
        AnimClip{.path = "threadtoy", .views = {"s5"},  .steps = frames(2, 4), .atEnd = offer(windingKey)},
        AnimClip{.path = "radio1",    .views = {"s10"}, .steps = frames(2, 3), .atEnd = send("numm", 2)},
        AnimClip{.path = "bagcut",    .views = {"s14"}, .steps = frames(2, 4), .atEnd = hotspot("zoombag", "s15")},
        exitClip("escapeway", {"s19"}, frames(2, 7)),

        openerClip("panel1_mc.case",  {}, "suitcase", ph4, offer(screwdriver)),
        openerClip("panel2_mc.cloth", {}, "clues1",   ph6),
        openerClip("panel3_mc.book",  {}, "cluesh",   ph7),
    };
}

std::vector<Widget> widgets() {
    return {
        DialPuzzle{.lock = {"puzzled1", {"s3"}, ph8 && ph11, opennum, toView("s2")},
                   .dials = "z", .frames = 10, .code = {6, 6, 7, 6}},
        DialPuzzle{.lock = {"puzzled2", {"s12"}, use10, opennumber, toView("s11")},
                   .dials = "z", .frames = 10, .code = {10, 4, 6}},
        DialPuzzle{.lock = {"puzzled3", {"s17"}, ph6, opensix, {freefun(1), toView("s16")}, 0ms},
                   .dials = "s", .frames = 7, .code = {7}, .fixed = {4, 6, 5, 2, 7, 3, 2, 1}},
        DialPuzzle{.lock = {"puzzled4", {"s22"}, ph7, openlevel, {freefun(2), toView("s21")}},
                   .dials = "z", .frames = 5, .code = {5, 4, 3, 2}},
    };
}

Step windRod(int rod) {
    return {block(), hideItem(), send(numbered("rod", rod), 2), hideTarget(), when(allRodsBack(), discard())};
}

/// The target stays, so an empty hole can be worked at again.
Step unscrew(int screw) {
    return {send(numbered("opener.scrow", screw), 2), hideItem(), when(allScrewsOut(), discard()),
            after(stepTime, when(allScrewsOut(), {send("tv", 3), advert()}))};
}

std::vector<UseRule> useRules() {
    return {
        {spool,       target(1),  use1,  {send("threadtoy", 2), hideTarget(), discard(), advert()}},
        {windingKey,  target(2),  use2,  windRod(1), ph3},
        {windingKey,  target(3),  use3,  windRod(2), ph3 && use2},
        {windingKey,  target(4),  use4,  windRod(3), ph3 && use3},
        {windingKey,  target(5),  use5,  windRod(4), ph3 && use4},
        {screwdriver, target(6),  use6,  unscrew(1)},
        {screwdriver, target(7),  use7,  unscrew(2)},
        {screwdriver, target(8),  use8,  unscrew(3)},
        {screwdriver, target(9),  use9,  unscrew(4)},
        {battery,     target(10), use10, {send("radio1", 2), hideTarget(), discard(), advert()}},
        {knife,       target(11), use11, {send("bagcut", 2), hideTarget(), discard()}},
        {jigsawPiece, target(12), use12, {send("photoframe", 2), hideTarget(), discard(), advert()}},
        {doorKey,     target(13), use13, {send("escapeway", 2), hideTarget(), discard(), advert()}},
    };
}

const RoomTable& table() {
    static const RoomTable table{
        .level = 4,
        .zoomarr = {"s1", "s2", "s4", "s5", "s6", "s43", "s9", "s10", "s11", "s14", "s18", "s14"},
        .views = views(),
        .restore = restore(),
        .clips = clips(),
        .widgets = widgets(),
        .useRules = useRules(),
        .panels = {{toolCase,    when(ph4, icon(2)), {{n(screwdriver), a(5)}}},
                   {patchwork,   when(ph6, icon(2))},
                   {pictureBook, when(ph7, icon(2))}},
        .freeOnce = {{1, {opensix,   fr(1)}, {patchwork}},
                     {2, {openlevel, fr(2)}, {pictureBook}}},
    };
    return table;
}

// clang-format on

} // namespace
} // namespace kelvarn::room4

kelvarn::level4::level4(const LevelServices& services) : Room(services, room4::table()) {}
