/*
 * Encodes a loop of stereo frames as Ogg Vorbis. The headers go out when the Encoder is made; each
 * encode() then turns frames into blocks, blocks into packets and packets into pages, which are
 * written as they fill up. The last call must carry no frames, since that is what closes the
 * stream.
 */
#include "vorbis_writer.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace kelvarn::music {
namespace {

constexpr float quality = 0.6F;
constexpr std::size_t framesAtATime = 4096;

class Encoder {
public:
    explicit Encoder(std::ostream& out) : out_(out) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, sampleRate, quality) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, 1);

        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&state_, &comment_, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream_, &header);
        // Flushing ends the page even if it is not full, because the audio has to begin on a page
        // of its own.
        writePages(ogg_stream_flush);
    }
    ~Encoder() {
        // Cleared in the reverse order of setting up, as block_ refers to state_, and state_ to
        // info_.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The libraries' structures own memory and point to each other, so a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    /// No frames end the stream.
    void encode(std::span<const Frame> frames) {
        float** channels = vorbis_analysis_buffer(&state_, static_cast<int>(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i)
            for (const int channel : {0, 1})
                channels[channel][i] = static_cast<float>(frames[i][channel]);
        // A count of 0 marks the end; the loop below then drains what the encoder has held back.
        vorbis_analysis_wrote(&state_, static_cast<int>(frames.size()));

        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
            writePages(ogg_stream_pageout);
        }
    }

private:
    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream_, &page) != 0;) {
            out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& out_;
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

} // namespace

void writeVorbis(const Loop& loop, std::ostream& out) {
    Encoder encoder(out);
    // A loop of 10000 frames goes in as 4096, 4096 and 1808.
    for (std::size_t at = 0; at < loop.size(); at += framesAtATime)
        encoder.encode(std::span(loop).subspan(at, std::min(framesAtATime, loop.size() - at)));
    encoder.encode({});
}

} // namespace kelvarn::music
