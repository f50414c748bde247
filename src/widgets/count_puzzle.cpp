/*
 * Counts the presses on each button and finishes it on exactly the required press, provided the
 * gate is open at that moment. The counts live in the widget and start afresh with each showing,
 * while the finished flags lie in the room; the puzzle succeeds once all of those flags are set.
 */
#include "widgets/count_puzzle.hpp"

#include <algorithm>

namespace kelvarn {
namespace {

class Play : public PuzzleOf<CountPuzzle> {
public:
    using PuzzleOf::PuzzleOf;

    void buttonfunc() override {
        if (!room().flags().has(values().lock.solved))
            armPieces("s", values().buttons.size(), [this](int number) { click_fun1(number); });
    }

private:
    void click_fun1(int number) {
        const CountPuzzle::Button& button = values().buttons[number - 1];
        Tally& tally = tallies_[number];
        // With 3 presses required, a fourth is still counted and a fifth is ignored.
        if (tally.presses > button.presses)
            return;
        tally.lit = ++tally.presses == button.presses && gateOpen();
        if (!tally.lit) {
            // The reference stays good while other buttons add their tallies, because a std::map
            // does not move its elements. The flash reads lit only when it ends.
            flash(piece("s", number), [&tally] { return tally.lit; });
            return;
        }
        room().flags().set(button.finished);
        piece("s", number).gotoAndStop(2);
        piece("r", number).gotoAndStop(button.symbolFrame);
        if (std::ranges::all_of(values().buttons,
                                [&](const auto& each) { return room().flags().has(each.finished); })) {
            disarm();
            succeedAtOnce();
        }
    }

    struct Tally {
        int presses = 0;
        /// The last press finished the button, so the end of an earlier flash must not put it out.
        bool lit = false;
    };
    std::map<int, Tally> tallies_;
};

} // namespace

CountPuzzle::operator Widget() const {
    Mentions mentions = mentionPieces("s", buttons.size(), 2);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        mentions.push_back({Mention::Kind::part, "r" + std::to_string(i + 1), buttons[i].symbolFrame});
    return makeWidget<Play>(*this, mentions);
}

} // namespace kelvarn
