// The way out:
//  1. The butterflies on the mantelpiece give the butterfly cupboard, whose card gives the tile cupboard.
//  2. Its matches burn the wood, which bares the digits of the iron cupboard: the watering can.
//  3. The can grows the four flowers from the book. They complete the picture, which hides the magnet box.
//  4. The magnet from the sofa opens it. The key in the nest opens the keyhole cupboard: a rope and a bird.
//  5. The sketchbook gives the creature buttons, and they the fruit cupboard: the other bird.
//  6. The birds open the bird house. The coin from the floor opens the box in it: the key of the door.
//  7. There are no stairs outside, so the rope has to do.
#include "rooms/room5/level5.hpp"

#include "rooms/room5/flags.hpp"
#include "widgets/count_puzzle.hpp"
#include "widgets/dial_puzzle.hpp"
#include "widgets/rotate_puzzle.hpp"

namespace kelvarn::room5 {
namespace {

// clang-format off

std::vector<View> views() {
    return {
        {"bg1"},
        {"s1",  "bg1", set(ph1)},                                           // mantelpiece
        {"s6",  "bg1", armTarget(1)},                                       // hearth
        {"s12", "bg1", {armTarget(12), armTarget(13), armTarget(14), armTarget(15)}}, // picture
        {"s15", "bg1", {hotspot("hita1", "s3", opencolor), armTarget(3)}},  // butterfly and keyhole cupboards
        {"s3",  "s15"},                                                     //   the butterfly lock
        {"s4",  "bg1", hotspot("hitab", "s5", opencoins)},                  // tile cupboard
        {"s5",  "s4"},                                                      //   its tiles
        {"s7",  "bg1", hotspot("hita2", "s8", opennumber)},                 // iron cupboard
        {"s8",  "s7"},                                                      //   its lock
        {"s17", "bg1", {hotspot("hita3", "s19"), hotspot("hita5", "s21")}}, // dresser
        {"s19", "s17", hotspot("hita4", "s20", opensymbol)},                //   its shelf
        {"s20", "s19"},                                                     //     the creature buttons
        {"s21", "s17", hotspot("hita7", "s27", opencolors)},                //   fruit cupboard
        {"s27", "s21"},                                                     //     its lock
        {"s13", "bg1"},                                                     // sofa
        {"s16", "bg1", offer(sketchbook)},                                  // tea table
        {"s22", "bg1"},                                                     // lily pond
        {"s26", "bg1", hotspot("hita8", "s28")},                            // window
        {"s28", "s26", armTarget(4)},                                       //   bird house
        {"s24", "bg1", hotspot("hita9", "s25", use6)},                      // door
        {"s25", "s24", armTarget(6)},                                       //   its lock
    };
}

Condition pictureComplete() {
    return use12 && use13 && use14 && use15;
}

Step showFruit(const std::string& button, const std::string& window, int fruit) {
    return {send("puzzleeclick." + button, 2), send("puzzleeclick." + window, fruit)};
}

Step restore() {
    return {
        when(n(book),    send("books", 2)),
        when(ph6,        send("sofa", 2)),
        when(opencolor,  send("cluecup", 2)),
        when(opencoins,  send("matchcup", 2)),
        when(opennumber, send("knifecup", 2)),
        when(opencolors, send("villcups", 2)),
        when(opensymbol, {showFruit("s1", "r1", 4), showFruit("s2", "r2", 3),
                          showFruit("s3", "r3", 5), showFruit("s4", "r4", 2)}),
        when(use1,       {send("wood", 7), hide(target(1))}),
        when(use3,       {send("villcup", 6), hide(target(3))}),
        when(use12,      {send("fixphoto.s1", 2), hide(target(12))}),
        when(use13,      {send("fixphoto.s2", 2), hide(target(13))}),
        when(use14,      {send("fixphoto.s3", 2), hide(target(14))}),
        when(use15,      {send("fixphoto.s4", 2), hide(target(15))}),
        when(pictureComplete(), send("fixphoto", 2)),
        when(ph9,        send("villtarget", 2)),
        when(ph10,       {send("villtarget", 4), hide(target(4))}),
        // There is no leaving the door once the rope is tied, so its later frames are never restored.
        when(use6,       send("escapeway", 7)),
    };
}

/// The book gives up its pots one by one. Each is lifted out of its hollow by a touch, so it is drawn loose.
FrameScript potInBook(int number, Flag taken, Item pot) {
    const std::string hollow = numbered("flower", number);
    return {number, button(hollow, {set(taken), go(number + 1), store(pot), takes(hollow)})};
}

SceneClip growing(std::string path, std::vector<int> steps, Item flower) {
    return AnimClip{.path = std::move(path), .steps = std::move(steps),
                    .atEnd = {offer(flower), showItem(wateringCan)}};
}

std::vector<SceneClip> clips() {
    return {
        pickupClip("books",    {"bg1"}, 1, offer(book)),
        pickupClip("lostcoin", {"bg1"}, 1, offer(coin)),
        pickupClip("cluecup",  {"s15"}, 2, offer(tileCard)),
        pickupClip("matchcup", {"s4"},  2, offer(matchBox)),
        pickupClip("knifecup", {"s7"},  2, offer(wateringCan)),
        pickupClip("villcups", {"s21"}, 2, offerPiece("vilobj12")),
        pickupClip("fixphoto", {"s12"}, 2, offer(magnetBox)),
        openerClip("sofa",     {"s13"}, "bedd", ph6, offer(magnet)),

        AnimClip{.path = "wood", .views = {"s6"}, .steps = frames(6, 7)},
        AnimClip{.path = "villcup", .views = {"s15"}, .steps = frames(2, 6),
                 .atEnd = {offer(rope), offerPiece("vilobj11")}},
        AnimClip{.path = "villtarget", .views = {"s28"}, .steps = frames(3, 4), .atEnd = offer(coinBox),
                 .others = {{2, set(ph9)}, {3, set(ph10)}}},
        AnimClip{.path = "escapeway", .views = {"s25"}, .steps = frames(2, 6), .staysBlocked = true,
                 .atEnd = after(stepTime, toView("s24"))},
        targetClip("escapeway", {"s24"}, 7, {target(7)}),
        AnimClip{.path = "longrope", .views = {"s24"}, .steps = frames(2, 4), .staysBlocked = true,
                 .atEnd = {hideOptions(), later(400ms, {score(), leave()})},
                 .others = {{1, button("rope", {set(ph11), go(2)})}}},

        openerClip("panel1_mc.card", {}, "clues", ph2),
        AnimClip{.path = "panel2_mc.matches", .steps = frames(4, 5), .atEnd = offer(burningMatch),
                 .others = {{1, button("match1", {set(ph3), go(2)})},
                            {2, button("match2", {set(ph4), go(3)})},
                            {3, button("match3", {set(ph5), go(4)})}}},
        openerClip("panel3_mc.book", {}, "bookclick", ph7),
        openerClip("panel3_mc.addfl", {}, {potInBook(1, ph12, sunflowerPot), potInBook(2, ph13, tulipPot),
                                           potInBook(3, ph14, bluebellPot),  potInBook(4, ph15, lilyPot)}),
        panelClip("panel4_mc", {target(8)}),
        growing("panel4_mc.firstfl", {2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 23, 25, 28, 30}, sunflower),
        panelClip("panel7_mc", {target(9)}),
        growing("panel7_mc.secfl",   {2, 4, 6, 8, 10, 12, 14, 15}, tulip),
        panelClip("panel5_mc", {target(10)}),
        growing("panel5_mc.thirdfl", {2, 4, 6, 8, 9, 11}, bluebell),
        panelClip("panel6_mc", {target(11)}),
        growing("panel6_mc.fourfl",  {2, 4, 7, 10, 13, 16, 19, 22, 25}, lily),
        panelClip("panel8_mc", {target(2)}),
        AnimClip{.path = "panel8_mc.magnetbox", .steps = frames(2, 6), .atEnd = offer(nest)},
        pickupClip("panel9_mc.nest", {}, 1, offer(cupboardKey)),
        openerClip("panel10_mc.sketches", {}, "cluee", ph8),
        panelClip("panel11_mc", {target(5)}),
        pickupClip("panel11_mc.coinboxx", {}, 2, offer(doorKey)),
    };
}

std::vector<Widget> widgets() {
    return {
        DialPuzzle{.lock = {"puzzlee1", {"s3"}, ph1, opencolor, toView("s15")},
                   .dials = "z", .frames = 3, .code = {3, 1, 2}},
        RotatePuzzle{.lock = {"puzzlesymbol", {"s5"}, ph2, opencoins, {freefun(2), toView("s4")}},
                     .target = {3, 4, 3, 4,
                                1, 2, 1, 2,
                                3, 4, 3, 4,
                                1, 2, 1, 2}},
        DialPuzzle{.lock = {"puzzlee2", {"s8"}, use1, opennumber, toView("s7")},
                   .dials = "z", .frames = 10, .code = {9, 10, 4, 6}},
        CountPuzzle{.lock = {"puzzleeclick", {"s20"}, ph8, opensymbol, {freefun(1), toView("s19")}, 300ms, 0ms},
                    .buttons = {{4, 4, clvar1}, {3, 3, clvar2}, {4, 5, clvar3}, {2, 2, clvar4}}},
        DialPuzzle{.lock = {"puzzlee3", {"s27"}, opensymbol, opencolors, toView("s21")},
                   .dials = "z", .frames = 4, .code = {3, 2, 4, 1}},
    };
}

/// The can is away while the flower grows, and is used up with the fourth.
Step water(const std::string& pot) {
    return {send(pot, 2), hideItem(), hideTarget(), when(use8 && use9 && use10 && use11, discard())};
}

Step putInPicture(const std::string& place) {
    return {send("fixphoto." + place, 2), hideTarget(), discard(),
            later(stepTime, when(pictureComplete(), {send("fixphoto", 2), advert()}))};
}

/// Frame 2 sets `ph9`, so the second bird's case has to be looked at first.
Step perchBird() {
    return {when(ph9, {send("villtarget", 3), hideTarget()}), when(!ph9, send("villtarget", 2)), spendPiece()};
}

std::vector<UseRule> useRules() {
    return {
        {burningMatch, target(1),  use1,  {send("wood", 6), hideTarget(), discard(), advert()}},
        {magnet,       target(2),  use2,  {send("panel8_mc.magnetbox", 2), hideTarget(), discard(), advert()}},
        {cupboardKey,  target(3),  use3,  {send("villcup", 2), hideTarget(), discard(), advert()}},
        {birds,        target(4),  use4,  perchBird(), ggvar},
        {coin,         target(5),  use5,  {send("panel11_mc.coinboxx", 2), hideTarget(), discard(), advert()}},
        {doorKey,      target(6),  use6,  {send("escapeway", 2), hideTarget(), discard()}},
        {rope,         target(7),  use7,  {hideBack(), send("escapeway", 8), discard(), advert()}},
        {wateringCan,  target(8),  use8,  water("panel4_mc.firstfl")},
        {wateringCan,  target(9),  use9,  {water("panel7_mc.secfl"), advert()}},
        {wateringCan,  target(10), use10, water("panel5_mc.thirdfl")},
        {wateringCan,  target(11), use11, {water("panel6_mc.fourfl"), advert()}},
        {sunflower,    target(12), use12, putInPicture("s1")},
        {tulip,        target(13), use13, putInPicture("s2")},
        {bluebell,     target(14), use14, putInPicture("s3")},
        {lily,         target(15), use15, putInPicture("s4")},
    };
}

std::vector<Panel> panels() {
    return {
        {tileCard,     when(ph2, icon(2))},
        {matchBox,     {when(ph3, icon(2)), when(ph4, icon(3)), when(ph5, icon(5))}, {{n(burningMatch), a(3)}}},
        {book,         {when(ph7, icon(2)), when(ph12, icon("addfl", 2)), when(ph13, icon("addfl", 3)),
                        when(ph14, icon("addfl", 4)), when(ph15, icon("addfl", 5))},
                                              {{ph12 && ph13 && ph14 && ph15, a(16)}}},
        {sunflowerPot, when(use8, icon(30)),  {{n(sunflower), a(20)}}},
        {bluebellPot,  when(use10, icon(11)), {{n(bluebell), a(22)}}},
        {lilyPot,      when(use11, icon(25)), {{n(lily), a(23)}}},
        {tulipPot,     when(use9, icon(15)),  {{n(tulip), a(21)}}},
        {magnetBox,    when(use2, icon(6)),   {{n(nest), a(8)}}},
        {nest,         {},                    {{n(cupboardKey), a(9)}}},
        {sketchbook,   when(ph8, icon(2))},
        {coinBox,      when(use5, icon(2)),   {{n(doorKey), a(15)}}},
    };
}

const RoomTable& table() {
    static const RoomTable table{
        .level = 5,
        .zoomarr = {"s1", "s4", "s6", "s7", "s15", "s12", "s13", "s16", "s17", "s26", "s22", "s24", "s17"},
        .views = views(),
        .restore = restore(),
        .clips = clips(),
        .widgets = widgets(),
        .useRules = useRules(),
        .panels = panels(),
        .freeOnce = {{1, {opensymbol, fr(1)}, {sketchbook}},
                     {2, {opencoins,  fr(2)}, {tileCard}}},
        .countedItem = {{birds, "vill_txt", {{"vilobj11", k11}, {"vilobj12", k12}}}},
    };
    return table;
}

// clang-format on

} // namespace
} // namespace kelvarn::room5

kelvarn::level5::level5(const LevelServices& services) : Room(services, room5::table()) {}
