/*
 * Places the strip of level buttons for a visit and slides it one page at a time. `setUp` puts the
 * strip at the x that `aa` works out from `cc_`; `turnPage` changes `cc_` and slides the strip to
 * the new x. `bigf` arms the page buttons, at set-up and again after each slide.
 */
#include "shell/level_select.hpp"

namespace kelvarn {
namespace {

constexpr int lastPage = 6;
constexpr double firstPageX = 51;
constexpr double pageWidth = 810;
constexpr Duration turnTime = 1s;

// The page buttons are named for the way that the strip moves, which is against the way that the pages go.
constexpr std::string_view backButton = "nextlevel";
constexpr std::string_view onwardButton = "prevlevel";

} // namespace

void LevelSelect::setUp(int selectCnt, const std::function<void(int level)>& levelSelected) {
    Node& strip = main_.at("coml.comlevel");
    strip.setPosition({aa(), strip.position().y});
    showPageButtons();
    bigf();
    for (int level = 1; level <= selectCnt; ++level) {
        Node& button = strip.at("levl" + std::to_string(level));
        button.gotoAndStop(2);
        button.arm([levelSelected, level] { levelSelected(level); });
    }
    for (std::size_t index = 0; index < 2; ++index) {
        Node& button = strip.at("otherGame" + std::to_string(index + 1));
        button.setVisible(links_.hasOtherGame(index));
        button.on(PointerEvent::click, [this, index] { links_.openOtherGame(index); });
    }
}

double LevelSelect::aa() const {
    // Page 0 rests at 51, page 1 at 51 - 810 = -759.
    return firstPageX - cc_ * pageWidth;
}

void LevelSelect::bigf() {
    main_.at(backButton).arm([this] { nextfunction(); });
    main_.at(onwardButton).arm([this] { prevlevelfun(); });
}

void LevelSelect::turnPage(int step) {
    // Both stay disarmed until the slide ends, so a second click cannot change `cc_` meanwhile.
    main_.at(backButton).disarm();
    main_.at(onwardButton).disarm();
    cc_ += step;
    main_.at("coml.comlevel").tween({.x = aa()}, turnTime, [this] { bigf(); });
    showPageButtons();
}

void LevelSelect::showPageButtons() {
    // Hiding the button at either end keeps `cc_` within 0 to 6; `turnPage` does not check it.
    main_.at(backButton).setVisible(cc_ > 0);
    main_.at(onwardButton).setVisible(cc_ < lastPage);
}

} // namespace kelvarn
