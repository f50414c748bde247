// Room 8: an astronomer's observatory under the stars, the last of the built-in rooms.
#pragma once

#include "rooms/framework/room.hpp"
#include "rooms/room8/zoom.hpp"

namespace kelvarn {

class level8 : public Room {
public:
    explicit level8(const LevelServices& services);

    /// Zooms out, as the Back button does.
    void backfuc() { zoom_->backfuc(); }

protected:
    void addedToStage() override;

private:
    room8::Zoom* zoom_ = nullptr;
};

} // namespace kelvarn
