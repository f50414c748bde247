// The items and flags of room 5.
#pragma once

#include "rooms/framework/flags.hpp"

namespace kelvarn::room5 {

enum Item {
    tileCard = 1,
    matchBox,
    burningMatch,
    wateringCan,
    book,
    magnet,
    magnetBox,
    nest,
    cupboardKey,
    rope,
    birds,
    sketchbook,
    coinBox,
    coin,
    doorKey,
    sunflowerPot,
    tulipPot,
    bluebellPot,
    lilyPot,
    sunflower,
    tulip,
    bluebell,
    lily,
};

KELVARN_FLAG(ph1);  // the butterflies on the mantelpiece have been seen
KELVARN_FLAG(ph2);  // the tile card is unfolded
KELVARN_FLAG(ph3);  // the first match is struck
KELVARN_FLAG(ph4);  // the second
KELVARN_FLAG(ph5);  // the third, which catches
KELVARN_FLAG(ph6);  // the sofa's cushion is lifted
KELVARN_FLAG(ph7);  // the book is open
KELVARN_FLAG(ph8);  // the sketchbook is open: the creatures to be counted
KELVARN_FLAG(ph9);  // the first bird sits on the bird house
KELVARN_FLAG(ph10); // the second, and the house opens
KELVARN_FLAG(ph11); // the rope is thrown out
KELVARN_FLAG(ph12); // the sunflower's pot is out of the book
KELVARN_FLAG(ph13); // the tulip's
KELVARN_FLAG(ph14); // the bluebell's
KELVARN_FLAG(ph15); // the lily's

KELVARN_FLAG(use1);  // the wood has been set alight
KELVARN_FLAG(use2);  // the magnet has opened its box
KELVARN_FLAG(use3);  // the keyhole cupboard is unlocked
KELVARN_FLAG(use4);  // a bird has been put on the bird house
KELVARN_FLAG(use5);  // the coin is in the coin box
KELVARN_FLAG(use6);  // the door is unlocked
KELVARN_FLAG(use7);  // the rope is tied to the ring outside
KELVARN_FLAG(use8);  // the sunflower is watered
KELVARN_FLAG(use9);  // the tulip
KELVARN_FLAG(use10); // the bluebell
KELVARN_FLAG(use11); // the lily
KELVARN_FLAG(use12); // the sunflower is in the picture
KELVARN_FLAG(use13); // the tulip
KELVARN_FLAG(use14); // the bluebell
KELVARN_FLAG(use15); // the lily

KELVARN_FLAG(opencolor);  // the butterfly cupboard is open
KELVARN_FLAG(opencoins);  // the tile cupboard is open
KELVARN_FLAG(opennumber); // the iron cupboard is open
KELVARN_FLAG(opensymbol); // the creature buttons show their four fruits
KELVARN_FLAG(opencolors); // the fruit cupboard is open

KELVARN_FLAG(clvar1); // the ladybird button has had its presses
KELVARN_FLAG(clvar2); // the snail
KELVARN_FLAG(clvar3); // the bee
KELVARN_FLAG(clvar4); // the dragonfly

KELVARN_FLAG(k11); // the bird in the keyhole cupboard has been picked up
KELVARN_FLAG(k12); // the one in the fruit cupboard

} // namespace kelvarn::room5
