// Plays a score into a loop. Whatever rings past the end, notes or reverberation, is heard at the beginning,
// so the loop has no seam.
#pragma once

#include "score.hpp"

#include <array>

namespace kelvarn::music {

inline constexpr int sampleRate = 44100;

/// Left and right.
using Frame = std::array<double, 2>;
using Loop = std::vector<Frame>;

Loop perform(const Score& score);

} // namespace kelvarn::music
