// Encodes a loop as Ogg Vorbis, to the sample: the file decodes to exactly the loop's length.
#pragma once

#include "synthesiser.hpp"

#include <ostream>

namespace kelvarn::music {

void writeVorbis(const Loop& loop, std::ostream& out);

} // namespace kelvarn::music
