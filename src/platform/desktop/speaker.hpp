// Plays the background music. Without an audio device the game is silent.
#pragma once

#include "platform/desktop/music_stream.hpp"
#include "stage/device.hpp"

namespace kelvarn {

class Speaker : public Sound {
public:
    /// Throws AssetError if the music cannot be read.
    explicit Speaker(const std::filesystem::path& musicFile);
    ~Speaker() override;

    /// Music that already plays starts over.
    void playMusic() override;
    void stopAll() override;

private:
    class Device;

    MusicStream music_;
    /// Opened when it is first needed, which keeps it out of the way of the first frame.
    std::unique_ptr<Device> device_;
    bool silent_ = false;
};

} // namespace kelvarn
