/*
 * Brings the question into place at once, and takes it away by a fade that ends with the clip
 * hidden and parked.
 */
#include "shell/exit_question.hpp"

namespace kelvarn {
namespace {

constexpr Point shownAt{647, 381};
constexpr Point parkedAt{647, 1500};
constexpr Duration fadeTime = 700ms;

} // namespace

ExitQuestion::ExitQuestion(Node& gamesClose_mc, Callback yesFunclose1) : gamesClose_mc_(gamesClose_mc) {
    gamesClose_mc.at("yes_btn").arm(std::move(yesFunclose1));
    gamesClose_mc.at("no_btn").arm([this] { noFunclose1(); });
}

void ExitQuestion::show() {
    // A fade that is still under way would hide the question again.
    gamesClose_mc_.stopTween();
    // A fade, whether finished or stopped halfway, leaves the alpha below 1, and being visible
    // alone would not undo that.
    gamesClose_mc_.setAlpha(1);
    gamesClose_mc_.setVisible(true);
    gamesClose_mc_.setPosition(shownAt);
}

void ExitQuestion::noFunclose1() {
    gamesClose_mc_.tween({.alpha = 0}, fadeTime, [this] {
        gamesClose_mc_.setVisible(false);
        gamesClose_mc_.setPosition(parkedAt);
    });
}

} // namespace kelvarn
