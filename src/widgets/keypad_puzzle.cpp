/*
 * Types letters into a text field, whose text is the puzzle's only state, and compares it with the
 * word after each key press.
 */
#include "widgets/keypad_puzzle.hpp"

namespace kelvarn {
namespace {

// The word must not be longer than this, or the field could never hold it.
constexpr std::size_t fieldLength = 6;

class Play : public PuzzleOf<KeypadPuzzle> {
public:
    using PuzzleOf::PuzzleOf;

    void buttonfunc() override {
        armPieces("s", values().word.size(), [this](int key) { click_fun(key); });
        node().at("delete1").arm([this] { field().setText({}); });
    }

private:
    Node& field() const { return node().at("txt1"); }

    void click_fun(int key) {
        // A full field takes no more letters until delete1 empties it, but the comparison below
        // still runs.
        if (field().text().size() < fieldLength)
            field().setText(field().text() + values().word[key - 1]);
        if (field().text() == values().word && gateOpen())
            succeed();
    }
};

} // namespace

KeypadPuzzle::operator Widget() const {
    constexpr auto part = Mention::Kind::part;
    return makeWidget<Play>(*this, mentionPieces("s", word.size(), 1, {{part, "delete1"}, {part, "txt1"}}));
}

} // namespace kelvarn
