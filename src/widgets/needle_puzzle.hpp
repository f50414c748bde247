// A face with marks and a hand, `bigneedle`, which turns about the widget's origin. Each of the hand's grips
// `sev1`.. must be dragged so that its hit area `hit1`.. passes a route of marks, and be let go on the last.
// The lamp `lite` flashes for each grip that is finished.
#pragma once

#include "widgets/puzzle_widget.hpp"

namespace kelvarn {

struct NeedlePuzzle {
    struct Grip {
        /// Added to the pointer's angle to give the hand's rotation, in degrees.
        int offset;
        std::vector<std::string> route;
        /// Touching this mark starts the route again.
        std::string resetMark;
    };

    Lock lock;
    std::vector<Grip> grips;

    operator Widget() const;
};

} // namespace kelvarn
