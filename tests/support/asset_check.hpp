// Holds a room's tables against its drawings, without playing it.
#pragma once

#include "rooms/framework/room_table.hpp"
#include "stage/symbol.hpp"

#include <set>

namespace kelvarn {

/// One line for each name, frame or view that the tables use and the drawings lack, or the reverse.
std::set<std::string> mismatches(const RoomTable& table, Library& library);

/// The names of what a touch takes in the room: its objects and pieces.
std::set<std::string> looseThings(const RoomTable& table, Library& library);

/// The clip of the common parts that a thing which a touch takes wears, and nothing else.
inline constexpr std::string_view sparkleName = "sparkle";

} // namespace kelvarn
