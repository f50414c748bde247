/*
 * Drives the options panel of the current visit to the play screen. `setUp` takes the visit's
 * clips and hooks up the buttons; `optionsFunc` opens the panel and stops the clock, and closing
 * starts it again. The menu and level-select buttons leave with the panel still open, which is why
 * `setUp` resets `open_`.
 */
#include "shell/options_panel.hpp"

#include "shell/screens.hpp"

namespace kelvarn {
namespace {

constexpr Point openAt{590, 378};
constexpr Point closedAt{560, -540.15};
constexpr Duration slideTime = 500ms;

} // namespace

void OptionsPanel::setUp(Node& optionsPanel, Node& stopPanel) {
    optionsPanel_ = &optionsPanel;
    stopPanel_ = &stopPanel;
    open_ = false;
    optionsPanel.setPosition(closedAt);
    onClick("closeOp", [this] { closeOptionsPanel(); });
    onClick("menuBtn", [this] { menuFunc(); });
    onClick("levelSelectBtn", [this] { optionsLevSel(); });
    onClick("walk_mc", [this] { links_.walkFun(root_.lev()); });
    onClick("sound", [this] { muteFunc(); });
}

void OptionsPanel::optionsFunc() {
    root_.interAdFun();
    optionsPanel_->at("walk_mc").setVisible(links_.hasWalk(root_.lev()));
    setOpen(true);
    clocks_.stop(root_.lev());
    showSoundSwitch();
}

void OptionsPanel::closeOptionsPanel() {
    // Asks the clocks directly, because `Main::startClock` starts nothing while `open_` is true.
    clocks_.start(root_.lev());
    setOpen(false);
}

void OptionsPanel::menuFunc() {
    root_.showScreen(screen::title);
}

void OptionsPanel::optionsLevSel() {
    root_.showScreen(screen::levelSelect);
}

void OptionsPanel::muteFunc() {
    music_.setMuted(!music_.muted());
    showSoundSwitch();
}

void OptionsPanel::setOpen(bool open) {
    // Changes at once, not when the slide ends, so a package that arrives during the slide already
    // finds the panel open.
    open_ = open;
    stopPanel_->setVisible(open);
    const Point place = open ? openAt : closedAt;
    optionsPanel_->tween({.x = place.x, .y = place.y}, slideTime);
}

void OptionsPanel::showSoundSwitch() {
    optionsPanel_->at("sound").gotoAndStop(music_.muted() ? 2 : 1);
}

void OptionsPanel::onClick(std::string_view button, Callback handler) {
    Node& node = optionsPanel_->at(button);
    node.setHandCursor(true);
    node.on(PointerEvent::click, std::move(handler));
}

} // namespace kelvarn
