// A combination lock: each press turns one dial on to its next picture.
#pragma once

#include "widgets/puzzle_widget.hpp"

namespace kelvarn {

struct DialPuzzle {
    Lock lock;
    /// What the pieces' names begin with.
    std::string dials;
    int frames;
    /// The frame that each dial must show.
    std::vector<int> code;
    /// The frames of pieces that cannot be turned. They are numbered before the dials.
    std::vector<int> fixed;

    operator Widget() const;
};

} // namespace kelvarn
