/*
 * Lists the rooms by level name, each with a function that builds it from the services passed in.
 * No room is constructed until its function is called.
 */
#include "rooms/registry/registry.hpp"

#include "rooms/room1/level1.hpp"
#include "rooms/room2/level2.hpp"
#include "rooms/room3/level3.hpp"
#include "rooms/room4/level4.hpp"
#include "rooms/room5/level5.hpp"
#include "rooms/room6/level6.hpp"
#include "rooms/room7/level7.hpp"
#include "rooms/room8/level8.hpp"

namespace kelvarn {
namespace {

// `RoomClass` must derive from `Level`, since the pointer is converted on return.
template <class RoomClass>
std::unique_ptr<Level> make(const LevelServices& services) {
    return std::make_unique<RoomClass>(services);
}

} // namespace

RoomRegistry builtInRooms() {
    return {
        {"level1", make<level1>}, {"level2", make<level2>}, {"level3", make<level3>},
        {"level4", make<level4>}, {"level5", make<level5>}, {"level6", make<level6>},
        {"level7", make<level7>}, {"level8", make<level8>},
    };
}

} // namespace kelvarn
