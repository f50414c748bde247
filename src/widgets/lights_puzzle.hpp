// Cells `s1`.. that light up when pressed. The right cells come first, in groups of four; a group that has
// been begun must be finished before the next, and any cell after the groups puts the lights out.
#pragma once

#include "widgets/puzzle_widget.hpp"

namespace kelvarn {

struct LightsPuzzle {
    static constexpr int groupSize = 4;

    Lock lock;
    int cells;
    /// A single group is solved by its fourth press, even on the same cell; several by all cells being lit.
    int groups;

    operator Widget() const;
};

} // namespace kelvarn
