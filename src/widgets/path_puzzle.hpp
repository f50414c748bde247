// Cells `s1`.. that hide a path: the first of them must be pressed in the order of their numbers. The
// progress is kept in the room, so it outlasts a visit although the cells start unlit.
#pragma once

#include "widgets/puzzle_widget.hpp"

namespace kelvarn {

struct PathPuzzle {
    Lock lock;
    int cells;
    int length;
    /// What the names of the progress flags begin with; flag k is set when cell k was pressed in turn.
    std::string_view progress;
    /// Whether a cell off the path lights up for a moment.
    bool decoysFlash = false;

    operator Widget() const;
};

} // namespace kelvarn
