// Room 3: a kitchen flat by the sea, in the morning.
#pragma once

#include "rooms/framework/room.hpp"

namespace kelvarn {

class level3 : public Room {
public:
    explicit level3(const LevelServices& services);
};

} // namespace kelvarn
