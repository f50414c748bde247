#include "platform/desktop/speaker.hpp"

#include "platform/desktop/sdl.hpp"

#include <iostream>

namespace kelvarn {

class Speaker::Device {
public:
    explicit Device(MusicStream& music) {
        // Nothing has to keep time with the music, so a long buffer is free, and wakes the processor less.
        const SDL_AudioSpec format{.freq = music.sampleRate(),
                                   .format = AUDIO_F32SYS,
                                   .channels = static_cast<Uint8>(music.channels()),
                                   .samples = 4096,
                                   .callback = fill,
                                   .userdata = &music};
        id_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (id_ == 0)
            throw SdlError("no sound");
    }
    ~Device() { SDL_CloseAudioDevice(id_); }

    /// While the device is paused, SDL's thread does not touch the music.
    void setPaused(bool paused) const { SDL_PauseAudioDevice(id_, paused); }

private:
    static void fill(void* music, Uint8* buffer, int bytes) {
        static_cast<MusicStream*>(music)->read({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    }

    SdlSubsystem audio_{SDL_INIT_AUDIO, "no sound"};
    SDL_AudioDeviceID id_ = 0;
};

Speaker::Speaker(const std::filesystem::path& musicFile) : music_(musicFile) {}

Speaker::~Speaker() = default;

void Speaker::playMusic() {
    if (silent_)
        return;
    try {
        if (!device_)
            device_ = std::make_unique<Device>(music_);
        device_->setPaused(true);
        music_.restart();
        device_->setPaused(false);
    } catch (const SdlError& error) {
        std::cerr << "kelvarn: " << error.what() << '\n';
        silent_ = true;
    }
}

void Speaker::stopAll() {
    if (device_)
        device_->setPaused(true);
}

} // namespace kelvarn
