/*
 * Fills a square of tiles row by row, lets each button turn a two by two block, and succeeds once
 * the frames equal the target while the gate is open.
 */
#include "widgets/rotate_puzzle.hpp"

#include "nature/random_number.hpp"

namespace kelvarn {
namespace {

class Play : public PuzzleOf<RotatePuzzle> {
public:
    using PuzzleOf::PuzzleOf;

    void buttonfunc() override {
        std::vector<int> start;
        for (int row = 0; row < RotatePuzzle::side; ++row)
            for (const int symbol :
                 nature::randomNumber::generateRandom(room().random(), 1, RotatePuzzle::side))
                start.push_back(symbol);
        setFrames("s", start);
        armPieces("r", RotatePuzzle::buttonCount, [this](int button) { click_fun1(button); });
    }

private:
    void click_fun1(int button) {
        turnRing("s", RotatePuzzle::ring(button));
        if (framesOf("s", values().target.size()) == values().target && gateOpen()) {
            disarm();
            succeed();
        }
    }
};

} // namespace

std::vector<int> RotatePuzzle::ring(int button) {
    // The quotient skips the last tile of each row, which cannot be a top left corner. Button 4
    // gives 4 + 3 / 3 = 5 and the ring 5, 9, 10, 6, so tile 5 takes the picture of tile 9 below
    // it.
    const int topLeft = button + (button - 1) / (side - 1);
    return {topLeft, topLeft + side, topLeft + side + 1, topLeft + 1};
}

RotatePuzzle::operator Widget() const {
    return makeWidget<Play>(*this,
                            mentionPieces("s", target.size(), side, mentionPieces("r", buttonCount, 1)));
}

} // namespace kelvarn
