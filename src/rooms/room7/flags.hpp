// The items and flags of room 7.
#pragma once

#include "rooms/framework/flags.hpp"

namespace kelvarn::room7 {

enum Item {
    knife = 1,
    cable,
    tape,
    shellBox,
    chart,
    /// Also the first pearl. The other two are counted into this item.
    pearls,
    secondPearl,
    thirdPearl,
    remote,
    bottle,
    postcard,
    strongbox,
    wheel,
    tin,
    keyCard,
    tinKey,
};

KELVARN_FLAG(zz);  // the boats have been seen through the telescope
KELVARN_FLAG(xxa); // the aquarium has been seen from close by
KELVARN_FLAG(hhg); // the cushion is pushed off the tape
KELVARN_FLAG(ttc); // the flowerpot is pushed off the tin's key
KELVARN_FLAG(rry); // the bottle is uncorked
KELVARN_FLAG(jga); // the glass over the shell box's sockets has been lifted
KELVARN_FLAG(kkh); // all pearls are set, and the shell box is open
KELVARN_FLAG(ooo); // the chart is unrolled: the path of the anchor cupboard
KELVARN_FLAG(yye); // the postcard is out of its envelope: the path of the lifebuoy cupboard
KELVARN_FLAG(jjd); // the cap has been swung off the strongbox's spindle

KELVARN_FLAG(use1);  // the rope round the loudspeaker is cut
KELVARN_FLAG(use2);  // the cable joins the lamp to its plug
KELVARN_FLAG(use3);  // the joint is taped, and the lamp shines
KELVARN_FLAG(use4);  // the television is on
KELVARN_FLAG(use5);  // a pearl is set in the first empty socket, `h`
KELVARN_FLAG(use6);  // in the second, `e`
KELVARN_FLAG(use7);  // in the third, `l`
KELVARN_FLAG(use8);  // the wheel has opened the strongbox
KELVARN_FLAG(use9);  // the tin is open
KELVARN_FLAG(use10); // the door is unlocked

KELVARN_FLAG(aa1);  // the boat cupboard is open
KELVARN_FLAG(aa2);  // the lighthouse cupboard is open
KELVARN_FLAG(aa3);  // the aquarium's number cupboard is open
KELVARN_FLAG(aa4);  // the weather cupboard is open
KELVARN_FLAG(yoo1); // the anchor cupboard is open
KELVARN_FLAG(yoo2); // the lifebuoy cupboard is open

KELVARN_FLAG(frk2); // the emptied shell box has left the bar
KELVARN_FLAG(efr2); // the chart's panel has taken the chart

} // namespace kelvarn::room7
