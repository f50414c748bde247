/*
 * Checks that the music loops without an audible seam, that a restart begins at the first sample
 * again, and that an unusable or absent file throws.
 */
#include "platform/desktop/music_stream.hpp"
#include "platform/files/folders.hpp"
#include "stage/symbol.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kelvarn {
namespace {

TEST(Music, ComesRoundAfterAMinuteOrMoreWithoutAGapOrAClick) {
    MusicStream music(assetFolder() / "music/bgSound.ogg");
    const std::ptrdiff_t channels = music.channels();
    const std::ptrdiff_t second = music.sampleRate() * channels;
    // Lengths count the samples of all channels together. The passage starts one second in and
    // lasts one second, so 125 seconds suffice to find it again in a loop of up to 123.
    std::vector<float> samples(125 * second);
    music.read(samples);

    const auto passage = samples.begin() + second;
    const auto again = std::search(passage + 1, samples.end(), passage, passage + second);
    ASSERT_NE(again, samples.end());
    EXPECT_GE(again - passage, 60 * second);

    // A click or a gap is a kink in the wave, sharper than any in the sound before it.
    const auto sharpestKink = [&](auto from, auto to) {
        float sharpest = 0;
        // Compares a sample with its neighbours in the same channel, which are one channel count
        // away. A straight line gives 0, and the values 0, 1, 0 give 2.
        for (auto at = from; at != to; ++at)
            sharpest = std::max(sharpest, std::abs(at[-channels] - 2 * at[0] + at[channels]));
        return sharpest;
    };
    // The passage began one second into the music, so the loop starts over one second before the
    // passage returns.
    const auto seam = again - second;
    EXPECT_LE(sharpestKink(seam - 100, seam + 100), 2 * sharpestKink(seam - second, seam - 100));

    std::vector<float> restarted(second);
    music.restart();
    music.read(restarted);
    EXPECT_TRUE(std::equal(restarted.begin(), restarted.end(), samples.begin()));
    EXPECT_NEAR(restarted.front(), 0, 0.001);
}

TEST(Music, AFileThatIsNoMusicIsAnAssetError) {
    EXPECT_THROW(MusicStream(assetFolder() / "adverts/card.svg"), AssetError);
    EXPECT_THROW(MusicStream(assetFolder() / "absent.ogg"), AssetError);
}

} // namespace
} // namespace kelvarn
