// The items and flags of room 6.
#pragma once

#include "rooms/framework/flags.hpp"

namespace kelvarn::room6 {

/// Scene objects 3, 4 and 9 are further pieces of `letters`.
enum Item {
    potionBook = 1,
    letters = 2,
    crown = 5,
    castleCasket = 6,
    sealedNote = 7,
    candle = 8,
    orchardBox = 10,
    castleScroll = 11,
    doorKey = 12,
};

KELVARN_FLAG(rrv1); // the four towers have been seen through the telescope
KELVARN_FLAG(rv);   // the name under the portrait has been read
KELVARN_FLAG(aa1);  // the potion book is open
KELVARN_FLAG(aa2);  // the note is unfolded: the pattern of the three wheels
KELVARN_FLAG(hpo);  // the scroll is unrolled: the order of the casket's tiles
KELVARN_FLAG(uua);  // the casket's cover has been lifted off its tiles
KELVARN_FLAG(yyr);  // the orchard box's flap has been lifted off its lock
KELVARN_FLAG(mm);   // the armour's visor is up
KELVARN_FLAG(vth);  // the hollow book on the desk is open
KELVARN_FLAG(kkh);  // all four letters are set, and the hatch under them is open

KELVARN_FLAG(use1); // the prince has his crown, and the portrait is lowered
KELVARN_FLAG(use2); // the candle lights the alcove
KELVARN_FLAG(use3); // the H is in the wall
KELVARN_FLAG(use4); // the E
KELVARN_FLAG(use5); // the L
KELVARN_FLAG(use6); // the O
KELVARN_FLAG(use7); // the door is unlocked

KELVARN_FLAG(aml);  // the desk's cupboard is open
KELVARN_FLAG(aml1); // the potion cupboard is open
KELVARN_FLAG(aml2); // the prince's cupboard is open
KELVARN_FLAG(sym);  // the three wheels are solved
KELVARN_FLAG(sym5); // the casket is open
KELVARN_FLAG(oid);  // the orchard box is open

KELVARN_FLAG(frr45); // the once-guard of the third free-once method

} // namespace kelvarn::room6
