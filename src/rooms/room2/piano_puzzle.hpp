// The little piano: four keys to be played in the order of their numbers. Playing them opens the shutters
// over the number cupboard's code.
#pragma once

#include "rooms/framework/room_table.hpp"

namespace kelvarn::room2 {

Widget pianoPuzzle();
/// Every key on the last frame of its animation, and the shutters open.
Step pianoPlayed();

} // namespace kelvarn::room2
