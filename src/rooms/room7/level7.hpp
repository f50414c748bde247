// Room 7: an apartment above the sea, at sunset.
#pragma once

#include "rooms/framework/room.hpp"

namespace kelvarn {

class level7 : public Room {
public:
    explicit level7(const LevelServices& services);
};

} // namespace kelvarn
