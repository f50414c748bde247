// Room 5: a botanist's conservatory at dusk.
#pragma once

#include "rooms/framework/room.hpp"

namespace kelvarn {

class level5 : public Room {
public:
    explicit level5(const LevelServices& services);
};

} // namespace kelvarn
