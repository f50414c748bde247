#include "platform/desktop/music_stream.hpp"

#include "stage/symbol.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace kelvarn {
namespace {

constexpr float fadeInSeconds = 0.02F;

} // namespace

void MusicStream::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

MusicStream::MusicStream(const std::filesystem::path& file) : file_(new OggVorbis_File{}) {
    if (ov_fopen(file.c_str(), file_.get()) != 0)
        throw AssetError("cannot read " + file.string());
    const vorbis_info* info = ov_info(file_.get(), 0);
    sampleRate_ = static_cast<int>(info->rate);
    channels_ = info->channels;
}

void MusicStream::restart() {
    ov_pcm_seek(file_.get(), 0);
    gain_ = 0;
}

void MusicStream::read(std::span<float> samples) {
    const float fadeStep = 1 / (fadeInSeconds * static_cast<float>(sampleRate_));
    auto next = samples.begin();
    // Nothing twice running means that the file is damaged, and then the rest is silence.
    for (int emptyReads = 0; next != samples.end() && emptyReads < 2;) {
        float** decoded = nullptr;
        const auto wanted = static_cast<int>(samples.end() - next) / channels_;
        const long frames = ov_read_float(file_.get(), &decoded, wanted, nullptr);
        emptyReads = frames > 0 ? 0 : emptyReads + 1;
        // The two ends were encoded apart. Lapping them smooths over the small step between them.
        if (frames == 0)
            ov_pcm_seek_lap(file_.get(), 0);
        for (long frame = 0; frame < frames; ++frame) {
            gain_ = std::min(gain_ + fadeStep, 1.0F);
            for (int channel = 0; channel < channels_; ++channel)
                *next++ = decoded[channel][frame] * gain_;
        }
    }
    std::fill(next, samples.end(), 0.0F);
}

} // namespace kelvarn
