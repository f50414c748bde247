// Room 2: a music lover's study in the afternoon sun.
#pragma once

#include "rooms/framework/room.hpp"

namespace kelvarn {

class level2 : public Room {
public:
    explicit level2(const LevelServices& services);
};

} // namespace kelvarn
