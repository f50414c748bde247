// The rooms that are part of the game.
#pragma once

#include "root/level.hpp"

namespace kelvarn {

RoomRegistry builtInRooms();

} // namespace kelvarn
