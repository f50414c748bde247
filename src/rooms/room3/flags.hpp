// The items and flags of room 3.
#pragma once

#include "rooms/framework/flags.hpp"

namespace kelvarn::room3 {

enum Item {
    casserole = 1,
    teaTowel,
    doughPlate,
    jug,
    clockCard,
    rollingPin,
    rawPie,
    recipe,
    bakedPie,
    lever,
    aerial,
    cashBox,
    smallKey,
    starfish,
    doorKey,
    cubeBox,
    cog,
    crumpledNote,
    bottle,
    corkscrew,
    anchor,
    scallop,
    lifebuoy,
};

KELVARN_FLAG(ph1);  // the photo is swung aside
KELVARN_FLAG(ph2);  // the casserole's lid is off
KELVARN_FLAG(ph3);  // the tea towel is unfolded: the tiles of the lemon cupboard
KELVARN_FLAG(ph5);  // the clock card is open: the five turns of the sunflower clock
KELVARN_FLAG(ph6);  // the jug is tipped over
KELVARN_FLAG(ph7);  // the recipe is open: the baking time
KELVARN_FLAG(ph8);  // the microwave has been opened
KELVARN_FLAG(ph9);  // it has been shut on the pie
KELVARN_FLAG(ph10); // it has been opened on the baked pie
KELVARN_FLAG(ph11); // the fan's switch has been thrown
KELVARN_FLAG(ph12); // the fan has turned, and shaken off the aerial
KELVARN_FLAG(ph13); // the pillow is moved
KELVARN_FLAG(ph14); // the cash box's lock has been looked at
KELVARN_FLAG(ph15); // the door's first bolt is drawn
KELVARN_FLAG(ph16); // the second
KELVARN_FLAG(ph17); // the third, which opens it
KELVARN_FLAG(ph18); // the note is smoothed out: the lamps of the porthole
KELVARN_FLAG(ph19); // the fridge is open
KELVARN_FLAG(ph20); // the drawer is open

KELVARN_FLAG(use1);  // the dough is rolled
KELVARN_FLAG(use2);  // the pie is in the microwave
KELVARN_FLAG(use3);  // the switch has its lever
KELVARN_FLAG(use4);  // the radio has its aerial, and shows the cash box's code
KELVARN_FLAG(use5);  // the key cupboard is unlocked
KELVARN_FLAG(use6);  // the door's works are uncovered
KELVARN_FLAG(use7);  // the cog is in them
KELVARN_FLAG(use8);  // the bottle is uncorked
KELVARN_FLAG(use9);  // the starfish is in the cube box
KELVARN_FLAG(use10); // the scallop
KELVARN_FLAG(use11); // the lifebuoy
KELVARN_FLAG(use12); // the anchor

KELVARN_FLAG(openowen);   // the pie is baked
KELVARN_FLAG(opencolor);  // the fish cupboard is open
KELVARN_FLAG(opennumber); // the cash box is open
KELVARN_FLAG(openmatch);  // the lemon cupboard is open
KELVARN_FLAG(openround);  // the porthole is open
KELVARN_FLAG(openclock);  // the clock cupboard is open

KELVARN_FLAG(xx);  // the cube box's picture in the bar shows the starfish
KELVARN_FLAG(xx1); // the scallop
KELVARN_FLAG(xx2); // the lifebuoy
KELVARN_FLAG(xx3); // the anchor
KELVARN_FLAG(xx4); // its open lid

} // namespace kelvarn::room3
