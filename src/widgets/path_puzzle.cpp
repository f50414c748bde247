/*
 * Judges each press by the progress flags in the room, not by the pictures of the cells, which is
 * why a path can be carried on although its cells look unlit.
 */
#include "widgets/path_puzzle.hpp"

namespace kelvarn {
namespace {

class Play : public PuzzleOf<PathPuzzle> {
public:
    using PuzzleOf::PuzzleOf;

    void buttonfunc() override {
        armPieces("s", values().cells, [this](int cell) { click_fun1(cell); });
    }

private:
    Flag reached(int cell) const { return {values().progress, cell}; }

    void click_fun1(int cell) {
        Flags& flags = room().flags();
        const bool onPath = cell <= values().length;
        // With cells 1 to 3 reached, 4 continues the path, 2 is accepted again without loss, and 5
        // clears everything.
        if (onPath && (cell == 1 || flags.has(reached(cell - 1)))) {
            flags.set(reached(cell));
            piece("s", cell).gotoAndStop(2);
        } else {
            forgetProgress();
            const bool flashes = !onPath && values().decoysFlash;
            // Decoys that flash go out by themselves, so only the path's cells need resetting
            // then.
            setFrames("s", std::vector(flashes ? values().length : values().cells, 1));
            if (flashes)
                flash(piece("s", cell));
        }

        if (!flags.has(reached(values().length)))
            return;
        if (gateOpen()) {
            disarm();
            succeed();
        } else {
            // The cells stay lit, so nothing shows that the path must be pressed again from cell
            // 1.
            forgetProgress();
        }
    }

    void forgetProgress() {
        for (int cell = 1; cell <= values().length; ++cell)
            room().flags().clear(reached(cell));
    }
};

} // namespace

PathPuzzle::operator Widget() const {
    return makeWidget<Play>(*this, mentionPieces("s", cells, 2));
}

} // namespace kelvarn
