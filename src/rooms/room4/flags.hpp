// The items and flags of room 4.
#pragma once

#include "rooms/framework/flags.hpp"

namespace kelvarn::room4 {

enum Item {
    spool = 1,
    pictureBook,
    windingKey,
    toolCase,
    screwdriver,
    battery,
    knife,
    patchwork,
    jigsawPiece,
    doorKey,
};

KELVARN_FLAG(ph1);  // the toy chest is open
KELVARN_FLAG(ph3);  // the lamp is lit: the order of the rods
KELVARN_FLAG(ph4);  // the tool case is open
KELVARN_FLAG(ph5);  // the television is switched on, and shows its screws
KELVARN_FLAG(ph6);  // the patchwork is spread out: the ninth patch
KELVARN_FLAG(ph7);  // the picture book is open: the train's load
KELVARN_FLAG(ph8);  // the first clock of the ring has been woken
KELVARN_FLAG(ph11); // the third, at which all four tell their hours
KELVARN_FLAG(ph12); // the photo frame has swung open

KELVARN_FLAG(use1);  // the crane has its thread
KELVARN_FLAG(use2);  // the first rod is wound back
KELVARN_FLAG(use3);  // the second
KELVARN_FLAG(use4);  // the third
KELVARN_FLAG(use5);  // the fourth
KELVARN_FLAG(use6);  // the television's first screw is out
KELVARN_FLAG(use7);  // the second
KELVARN_FLAG(use8);  // the third
KELVARN_FLAG(use9);  // the fourth
KELVARN_FLAG(use10); // the radio has its battery, and shows a number
KELVARN_FLAG(use11); // the bag is cut open
KELVARN_FLAG(use12); // the photo is whole, and its button is out
KELVARN_FLAG(use13); // the door is unlocked

KELVARN_FLAG(opennum);    // the wall cupboard is open
KELVARN_FLAG(openlevel);  // the thread box in it is open
KELVARN_FLAG(opennumber); // the knife cupboard is open
KELVARN_FLAG(opensix);    // the bottom cupboard is open

/// The animation of `rodN` has been played to its end.
constexpr Flag ro(int rod) {
    return {"ro", rod};
}

} // namespace kelvarn::room4
