// Buttons `s1`.., each to be pressed an exact number of times. A finished button stays lit and shows the
// symbol `r1`.. inside it. Which are finished is kept in the room, so they may be done over several visits.
#pragma once

#include "widgets/puzzle_widget.hpp"

namespace kelvarn {

struct CountPuzzle {
    struct Button {
        int presses;
        int symbolFrame;
        Flag finished;
    };

    Lock lock;
    std::vector<Button> buttons;

    operator Widget() const;
};

} // namespace kelvarn
