// An Ogg Vorbis file as an endless stream of samples, decoded as they are needed.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace kelvarn {

class MusicStream {
public:
    /// Throws AssetError if the file is missing or is not Ogg Vorbis.
    explicit MusicStream(const std::filesystem::path& file);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    void restart();
    /// Fills `samples`, channels interleaved. The end of the file runs into its beginning without a gap.
    void read(std::span<float> samples);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    std::unique_ptr<OggVorbis_File, Closer> file_;
    int sampleRate_ = 0;
    int channels_ = 0;
    /// Rises to 1 after a start, since a loop begins in the middle of a sound and would click.
    float gain_ = 0;
};

} // namespace kelvarn
