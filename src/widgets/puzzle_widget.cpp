/*
 * Gives the puzzles their common tools: finding pieces by prefix and number, reading and setting
 * their frames, arming them, and carrying out success. Pieces count from 1. A puzzle calls
 * armPieces() at its start and, once solved, one of the two success methods, which differ in when
 * out1fun1() sets the solved flag and runs the exit.
 */
#include "widgets/puzzle_widget.hpp"

namespace kelvarn {

Node& PuzzleWidget::piece(const std::string& prefix, int number) const {
    return node_.at(numbered(prefix, number));
}

std::vector<int> PuzzleWidget::framesOf(const std::string& prefix, std::size_t count) const {
    std::vector<int> shown;
    for (const int number : frames(1, static_cast<int>(count)))
        shown.push_back(piece(prefix, number).frame());
    return shown;
}

// A list shorter than the set leaves the later pieces alone, which the fixed dials and the path's
// decoys rely on.
void PuzzleWidget::setFrames(const std::string& prefix, const std::vector<int>& frames) const {
    int number = 0;
    for (const int frame : frames)
        piece(prefix, ++number).gotoAndStop(frame);
}

void PuzzleWidget::turnRing(const std::string& prefix, const std::vector<int>& ring) const {
    // Saved before it is overwritten: pieces showing 5, 6, 7 end as 6, 7, 5. The ring must not be
    // empty.
    const int first = piece(prefix, ring.front()).frame();
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        piece(prefix, ring[i]).gotoAndStop(piece(prefix, ring[i + 1]).frame());
    piece(prefix, ring.back()).gotoAndStop(first);
}

void PuzzleWidget::armPieces(const std::string& prefix, std::size_t count,
                             const std::function<void(int)>& onPress) {
    // Each listener holds its own copy of onPress, so the caller's function need not outlive this
    // call.
    for (const int number : frames(1, static_cast<int>(count)))
        armed_.emplace_back(&piece(prefix, number))->arm([onPress, number] { onPress(number); });
}

void PuzzleWidget::disarm() {
    for (Node* armed : armed_)
        armed->disarm();
}

void PuzzleWidget::flash(Node& clip, const std::function<bool()>& staysLit) const {
    clip.gotoAndStop(2);
    clip.after(stepTime, [&clip, staysLit] {
        if (!staysLit || !staysLit())
            clip.gotoAndStop(1);
    });
}

void PuzzleWidget::succeed() {
    // The solved flag waits for the delay too, so a puzzle that must take no more presses has to
    // disarm first.
    node_.after(lock_.successDelay, [this] { out1fun1(); });
    lock_.onSuccess({room_, node_});
}

void PuzzleWidget::succeedAtOnce() {
    out1fun1();
    lock_.onSuccess({room_, node_});
}

void PuzzleWidget::out1fun1() {
    // Set first, so that the exit step already finds the puzzle solved.
    room_.flags().set(lock_.solved);
    lock_.exit({room_, node_});
}

Mentions mentionPieces(const std::string& prefix, std::size_t count, int frameCount, Mentions others) {
    // Adds one mention for each frame of each piece: 3 pieces with 2 frames make 6.
    for (const int number : frames(1, static_cast<int>(count)))
        for (const int frame : frames(1, frameCount))
            others.push_back({Mention::Kind::part, numbered(prefix, number), frame});
    return others;
}

} // namespace kelvarn
