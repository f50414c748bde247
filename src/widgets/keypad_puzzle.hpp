// Keys `s1`.. that type the letters of a word, in its order, into the field `txt1`, which `delete1` empties.
#pragma once

#include "widgets/puzzle_widget.hpp"

namespace kelvarn {

struct KeypadPuzzle {
    Lock lock;
    std::string word;

    operator Widget() const;
};

} // namespace kelvarn
