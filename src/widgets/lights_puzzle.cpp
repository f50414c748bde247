/*
 * Lights cells and counts presses by group, where a cell's number alone decides its group.
 * resetfun() clears the counts and the pictures together, so that they stay in step.
 */
#include "widgets/lights_puzzle.hpp"

#include <algorithm>

namespace kelvarn {
namespace {

constexpr int groupSize = LightsPuzzle::groupSize;

class Play : public PuzzleOf<LightsPuzzle> {
public:
    using PuzzleOf::PuzzleOf;

    void buttonfunc() override {
        resetfun();
        armPieces("s", values().cells, [this](int cell) { click_fun1(cell); });
    }

private:
    void click_fun1(int cell) {
        // Cells 1 to 4 give group 0 and cell 5 gives 1. With two groups, cell 9 gives 2, which is
        // past the last group and resets.
        const int group = (cell - 1) / groupSize;
        if (group >= values().groups) {
            resetfun();
        } else if (values().groups == 1 || presses_[group] <= groupSize) {
            ++presses_[group];
            piece("s", cell).gotoAndStop(2);
            // This press is already counted and lit, so the reset wipes it too.
            if (isAnotherBegun(group))
                resetfun();
        }
        if (isComplete() && gateOpen()) {
            disarm();
            succeed();
        }
    }

    bool isAnotherBegun(int group) const {
        for (int other = 0; other < values().groups; ++other)
            if (other != group && presses_[other] != 0 && presses_[other] != groupSize)
                return true;
        return false;
    }

    bool isComplete() const {
        if (values().groups == 1)
            return presses_.front() == groupSize;
        // With several groups there must be no cells beyond them, since those never light and the
        // count would fall short.
        return std::ranges::count(framesOf("s", values().cells), 2) == values().cells;
    }

    void resetfun() {
        presses_.assign(values().groups, 0);
        setFrames("s", std::vector(values().cells, 1));
    }

    std::vector<int> presses_;
};

} // namespace

LightsPuzzle::operator Widget() const {
    return makeWidget<Play>(*this, mentionPieces("s", cells, 2));
}

} // namespace kelvarn
