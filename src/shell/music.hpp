// The background music, of which one copy plays at most.
#pragma once

#include "stage/device.hpp"

namespace kelvarn {

class Music {
public:
    explicit Music(Sound& sound) : sound_(sound) {}

    /// Starts it from its beginning, unless it is muted or already plays.
    void play();
    void stop();
    bool muted() const { return soundVar_; }
    void setMuted(bool muted);

private:
    Sound& sound_;
    bool soundVar_ = false;
    bool playing_ = false;
};

} // namespace kelvarn
