// Room 8 has no views: its hotspots magnify its one picture.
//
// The picture is drawn small and rests at three times its size. A hotspot's position is the point of the
// picture that its zoom centres, and its touch area is offset to lie over the thing at rest.
#pragma once

#include "rooms/framework/room.hpp"

namespace kelvarn::room8 {

struct Hotspot {
    /// The magnification of its zoom.
    double pnumm;
    /// Set by looking here. Such a hotspot has a clue, `clueN` in the overlay, that only its zoom shows.
    std::optional<Flag> sets;
};

class Zoom : public Behaviour {
public:
    /// What the overlay must hold.
    static Mentions mentions(const std::vector<Hotspot>& hotspots);

    /// Puts the room's picture to rest, and takes over the Back button. `hotspots` begins with `hit1`.
    Zoom(Room& room, std::vector<Hotspot> hotspots);

    /// Zooms out.
    void backfuc();

private:
    void phitfun(int number);
    void arrive();
    void armPicture();
    void pfun1();
    void glide(TweenTarget to, double clueAlpha, Duration duration, Callback done);
    void showHotspots(bool shown);

    Room& room_;
    Node& baseImage_;
    std::vector<Hotspot> hotspots_;
    /// The number of the hotspot last pressed.
    int pzhbg1_ = 0;
};

} // namespace kelvarn::room8
