// Tiles that exchange their pictures, two at a time, until each shows its target.
#pragma once

#include "widgets/puzzle_widget.hpp"

namespace kelvarn {

struct TileSwapPuzzle {
    /// Tiles swap only within their group, and each group has a selection of its own.
    struct Group {
        /// What the tiles' names begin with.
        std::string tiles;
        /// A random order if this is empty.
        std::vector<int> start;
        std::vector<int> target;
    };
    using Pair = std::pair<int, int>;

    Lock lock;
    std::vector<Group> groups;
    /// The tiles that may swap; any two if this is empty.
    std::vector<Pair> partners;
    /// What the buttons `s1`.. turn in the first group: each tile of a ring takes the picture of the next.
    std::vector<std::vector<int>> rings;
    /// Whether the selected tile glows.
    bool glows = true;
    /// Whether the press that only selects a tile runs the check too.
    bool checksEveryPress = true;
    bool staysArmed = true;

    /// The orthogonal neighbours in a square grid that is numbered row by row.
    static std::vector<Pair> neighbours(int side);
    bool mayExchange(int a, int b) const;

    operator Widget() const;
};

} // namespace kelvarn
