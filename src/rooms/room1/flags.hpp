// The items and flags of room 1.
#pragma once

#include "rooms/framework/flags.hpp"

namespace kelvarn::room1 {

enum Item {
    teapot = 1,
    hat,
    net,
    cloverKey,
    wateringCan,
    candle,
    handsCase,
    clockHands,
    bulb,
    boxes,
    fingeringCard,
    ocarina,
    heartKey,
    matches,
};

inline constexpr int flowerCount = 5;
inline constexpr int holeCount = 8;

KELVARN_FLAG(begin); // the room has started
KELVARN_FLAG(pc);    // a panel is open

// Uses.
KELVARN_FLAG(h1);  // the teapot on the cup
KELVARN_FLAG(h2);  // the net on the fish tank
KELVARN_FLAG(h3);  // the clover key on the garden cupboard
KELVARN_FLAG(h5);  // the hands on the clock
KELVARN_FLAG(h6);  // the bulb on the table lamp
KELVARN_FLAG(h7);  // the bulb on the floor lamp
KELVARN_FLAG(h13); // the candle on the lantern
KELVARN_FLAG(h14); // the matches on the lantern

/// The watering can on a flower: `h8` to `h12`.
constexpr Flag watered(int flower) {
    return {"h", 7 + flower};
}

// Once-guards.
KELVARN_FLAG(e1);  // the hat has left the bar
KELVARN_FLAG(e2);  // the case has
KELVARN_FLAG(e3);  // the boxes have
KELVARN_FLAG(e4);  // the card and the ocarina have
KELVARN_FLAG(e5);  // the heart key has been used
KELVARN_FLAG(e6);  // the candle counts towards the power cut
KELVARN_FLAG(e7);  // the matches do
KELVARN_FLAG(e10); // the candle has been used
KELVARN_FLAG(e11); // the matches have

/// The once-guard of watering a flower.
constexpr Flag flo(int flower) {
    return {"flo", flower};
}

// What has happened.
KELVARN_FLAG(a1);  // the cup is full, and shows its fruits
KELVARN_FLAG(a2);  // the hat is turned over
KELVARN_FLAG(a3);  // the fish are in order
KELVARN_FLAG(a4);  // the left ring has been at its second position
KELVARN_FLAG(a5);  //   and at its third
KELVARN_FLAG(a6);  // the right ring has been at its second position
KELVARN_FLAG(a7);  //   and at its third
KELVARN_FLAG(a8);  // the rings have opened the bureau
KELVARN_FLAG(a9);  // its animal tiles have been seen
KELVARN_FLAG(a10); // the net has brought up the clover key
KELVARN_FLAG(a11); // the garden cupboard is unlocked
KELVARN_FLAG(a12); //   and has been opened
KELVARN_FLAG(a13); // the key is out of the net
KELVARN_FLAG(a14); // the coat is open
KELVARN_FLAG(a16); // the flower tiles are in order
KELVARN_FLAG(a17); //   and their frame is open
KELVARN_FLAG(a18); // the dresser's heart door is unlocked
KELVARN_FLAG(a19); // the clock has opened
KELVARN_FLAG(a20); // the table lamp is empty
KELVARN_FLAG(a21); // it holds the bulb
KELVARN_FLAG(a22); // the floor lamp is empty
KELVARN_FLAG(a23); // it holds the bulb
KELVARN_FLAG(a25); // the floor lamp has been lit
KELVARN_FLAG(a26); // the table lamp has been lit
KELVARN_FLAG(a27); // the animal tiles are in order
KELVARN_FLAG(a29); // every flower is watered
KELVARN_FLAG(a33); // the ocarina is open
KELVARN_FLAG(a34); // the lantern stands on the dresser, and counts towards the power cut
KELVARN_FLAG(a35); // it is lit
KELVARN_FLAG(a36); // it holds the candle, unlit
KELVARN_FLAG(a37); // the stars are in order

/// A hole of the ocarina is stopped.
constexpr Flag ho(int hole) {
    return {"ho", hole};
}

/// The doors that swing to and fro once they are unlocked.
enum Door { fishDoor = 1, gardenDoor, heartDoor, clockDoor };

/// The door stands open.
constexpr Flag p(Door door) {
    return {"p", door};
}

/// The door has been pushed to again.
constexpr Flag q(Door door) {
    return {"q", door};
}

} // namespace kelvarn::room1
