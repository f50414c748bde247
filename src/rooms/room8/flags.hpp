// The items and flags of room 8.
#pragma once

#include "rooms/framework/flags.hpp"

namespace kelvarn::room8 {

enum Item {
    lever = 1,
    watch,
    notebook,
    crank,
    valve,
    cometBox,
    scroll,
    orb,
    owlEye,
    star,
    doorKey,
};

KELVARN_FLAG(ph1); // the planets in the three lenses have been seen
KELVARN_FLAG(ph2); // the radio has found its station
KELVARN_FLAG(ph3); // the stars under the comet have been seen
KELVARN_FLAG(ph6); // the course on the sea chart has been seen

KELVARN_FLAG(bbv); // the watch is open
KELVARN_FLAG(ot);  // the notebook is open
KELVARN_FLAG(ttr); // the comet box's flap has been lifted off its lock
KELVARN_FLAG(yt);  // the scroll is unrolled
KELVARN_FLAG(dq);  // the star in the orb has been pressed

KELVARN_FLAG(use1); // the switch has its lever
KELVARN_FLAG(use2); // the orrery has been cranked
KELVARN_FLAG(use3); // the radio has its valve
KELVARN_FLAG(use4); // the owl has its eye
KELVARN_FLAG(use5); // the star is in the orb
KELVARN_FLAG(use6); // the door is unlocked

KELVARN_FLAG(vvp);  // the planet cupboard is open
KELVARN_FLAG(vvp1); // the weather drawer is open
KELVARN_FLAG(vvp2); // the drawer under the radio is open
KELVARN_FLAG(vvp6); // the map drawer is open
KELVARN_FLAG(vvp7); // the roll-top desk is open
KELVARN_FLAG(vvp8); // the comet box is open
KELVARN_FLAG(fms);  // the safe is open

KELVARN_FLAG(frq3); // the once-guard of the free-once method that takes the notebook

} // namespace kelvarn::room8
