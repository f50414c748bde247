// Tiles `s1`..`s16` in four rows of four, each row shuffled at the start, and buttons `r1`..`r9` that each
// turn one block of two by two a quarter turn clockwise.
#pragma once

#include "widgets/puzzle_widget.hpp"

namespace kelvarn {

struct RotatePuzzle {
    static constexpr int side = 4;
    static constexpr int buttonCount = (side - 1) * (side - 1);

    Lock lock;
    /// Row by row.
    std::vector<int> target;

    /// The tiles of a button's block: each takes the picture of the next.
    static std::vector<int> ring(int button);

    operator Widget() const;
};

} // namespace kelvarn
