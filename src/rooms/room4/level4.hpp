// Room 4: an attic playroom on a rainy evening.
#pragma once

#include "rooms/framework/room.hpp"

namespace kelvarn {

class level4 : public Room {
public:
    explicit level4(const LevelServices& services);
};

} // namespace kelvarn
