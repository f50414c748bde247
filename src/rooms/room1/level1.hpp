// Room 1: a cottage parlour at night, with two walls, a clock of its own and a power cut.
#pragma once

#include "rooms/framework/room.hpp"

namespace kelvarn {

class level1 : public Room {
public:
    explicit level1(const LevelServices& services);

protected:
    void addedToStage() override;

private:
    void timerfun();

    /// The seconds on the room's clock. Unlike the level's clock, which gives the score, it never pauses.
    int tcount_ = 0;
};

} // namespace kelvarn
