// Room 6: the library of a castle tower, by torchlight.
#pragma once

#include "rooms/framework/room.hpp"

namespace kelvarn {

class level6 : public Room {
public:
    explicit level6(const LevelServices& services);
};

} // namespace kelvarn
