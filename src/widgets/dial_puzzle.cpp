/*
 * Plays a combination lock whose state is simply the frames that its pieces show; each press turns
 * one dial and then compares them with the code.
 */
#include "widgets/dial_puzzle.hpp"

#include <algorithm>

namespace kelvarn {
namespace {

class Play : public PuzzleOf<DialPuzzle> {
public:
    using PuzzleOf::PuzzleOf;

    void buttonfunc() override {
        setFrames(values().dials, values().fixed);
        armPieces(values().dials, pieceCount(), [this](int number) { click_fun1(number); });
        // All pieces are armed first so that their numbers match their names; the fixed ones,
        // which come first, are then released.
        for (int number = 1; number <= std::ssize(values().fixed); ++number)
            piece(values().dials, number).disarm();
    }

private:
    std::size_t pieceCount() const { return values().fixed.size() + values().code.size(); }

    void click_fun1(int number) {
        Node& dial = piece(values().dials, number);
        // Frames count from 1: with 4 frames, 3 gives 3 % 4 + 1 = 4, and 4 gives 1.
        dial.gotoAndStop(dial.frame() % values().frames + 1);
        const std::vector<int> shown = framesOf(values().dials, pieceCount());
        // Compared from the end, which leaves out the fixed pieces in front.
        if (std::equal(values().code.rbegin(), values().code.rend(), shown.rbegin()) && gateOpen()) {
            disarm();
            succeed();
        }
    }
};

} // namespace

DialPuzzle::operator Widget() const {
    return makeWidget<Play>(*this, mentionPieces(dials, fixed.size() + code.size(), frames));
}

} // namespace kelvarn
