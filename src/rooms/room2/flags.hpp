// The items and flags of room 2.
#pragma once

#include "rooms/framework/flags.hpp"

namespace kelvarn::room2 {

enum Item {
    roseCandle = 1,
    scissors,
    pot,
    toolbox,
    pianoKey,
    screwBox,
    screwdriver,
    gemBox,
    musicCard,
    greenCandle,
    bag,
    gems,
    mosaicCard,
    flower,
    wordCard,
    gemBoxKey,
    doorKey,
    yellowCandle,
    chisel,
    hammer,
};

KELVARN_FLAG(ph1);  // the wood box is open
KELVARN_FLAG(ph2);  // the pot is tipped over
KELVARN_FLAG(ph3);  // the music card is unrolled: the tune of the little piano
KELVARN_FLAG(ph4);  // the plaque under the first picture has been seen
KELVARN_FLAG(ph5);  // the second
KELVARN_FLAG(ph6);  // the third
KELVARN_FLAG(ph7);  // the fourth
KELVARN_FLAG(ph8);  // the cloth is lifted off the yellow candle
KELVARN_FLAG(ph9);  // the bag's flap is open, showing its cord
KELVARN_FLAG(ph10); // the mosaic card is out of its envelope
KELVARN_FLAG(ph11); // the flower has opened
KELVARN_FLAG(ph12); // the laptop's lid is up
KELVARN_FLAG(ph17); // the screw box's lid is off
KELVARN_FLAG(ph18); // the toolbox's flap is up, showing its lock
KELVARN_FLAG(ph19); // the little piano has been played
KELVARN_FLAG(ph20); // the laptop's mosaic is solved

KELVARN_FLAG(use1);  // the bag's cord is cut
KELVARN_FLAG(use2);  // the piano is unlocked
KELVARN_FLAG(use3);  // the screws are out
KELVARN_FLAG(use4);  // the first gem is in its socket
KELVARN_FLAG(use5);  // the second
KELVARN_FLAG(use6);  // the third
KELVARN_FLAG(use7);  // the fourth
KELVARN_FLAG(use8);  // the gem box is unlocked
KELVARN_FLAG(use9);  // the door is unlocked
KELVARN_FLAG(use10); // the chisel stands in the stone
KELVARN_FLAG(use11); // the stone is split

KELVARN_FLAG(opencolor);  // the colour cupboard is open
KELVARN_FLAG(opennumber); // the number cupboard is open
KELVARN_FLAG(openround);  // the sign cupboard is open
KELVARN_FLAG(opentool);   // the toolbox is open
KELVARN_FLAG(openlaptop); // the laptop has its password

/// The gem `diamndN` has been picked up.
constexpr Flag k(int gem) {
    return {"k", gem};
}

/// The gem in that socket shows in the gem box's picture in the bar.
constexpr Flag jj(int socket) {
    return {"jj", socket};
}

} // namespace kelvarn::room2
