// The hall that the music is played in.
#pragma once

#include "synthesiser.hpp"

namespace kelvarn::music {

/// The echoes of the loop's end fall on its beginning.
Loop reverberate(const Loop& dry);

} // namespace kelvarn::music
