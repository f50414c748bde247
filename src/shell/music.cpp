/*
 * Keeps `playing_` in step with the device, so that a repeated `play` does not start a second
 * copy.
 */
#include "shell/music.hpp"

namespace kelvarn {

void Music::play() {
    if (soundVar_ || playing_)
        return;
    sound_.playMusic();
    playing_ = true;
}

void Music::stop() {
    sound_.stopAll();
    playing_ = false;
}

void Music::setMuted(bool muted) {
    soundVar_ = muted;
    if (muted)
        stop();
    else
        play();
}

} // namespace kelvarn
