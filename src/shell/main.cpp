/*
 * Runs the game as a timeline whose labelled frames are the screens. The constructor gives each
 * screen a frame script through `onScreen`; `showScreen` jumps to a label, and that frame's script
 * clears up after the previous screen before it runs the set-up of its own. Levels call back
 * through `Root` for their clock, their score and the unlocking, while `lev_` holds the chosen
 * level.
 */
#include "shell/main.hpp"

#include "root/clock_text.hpp"
#include "shell/label_clip.hpp"
#include "shell/preloader.hpp"
#include "shell/screens.hpp"
#include "stage/stage.hpp"

namespace kelvarn {
namespace {

constexpr Perspective perspective{.fieldOfView = 100.925968, .centre = {300, 200}};

} // namespace

// The parts refer to one another, so their order in the class matters: `links_` takes the member
// `settings_`, since the parameter has been moved from by then.
Main::Main(const Devices& devices, ShellSettings settings, const LevelSources& sources)
    : Node(rootOf(sources.assets.drawing("shell/main.svg"))), devices_(devices),
      settings_(std::move(settings)), sources_(sources), progress_(devices.store),
      texts_(*this, sources.assets, progress_), clocks_(*this, progress_), music_(devices.sound),
      links_(devices.browser, settings_), languageBox_(*this, progress_, texts_), levelSelect_(*this, links_),
      optionsPanel_(*this, clocks_, music_, links_),
      exitQuestion_(at("gamesClose_mc"), [this] { yesFunclose1(); }) {
    onDescendantAdded([this](Node& clip) { LabelClip::attach(clip, texts_, lev_); });
    onScreen(screen::title, &Main::setUpTitle);
    onScreen(screen::levelSelect, &Main::setUpLevelSelect);
    onScreen(screen::play, &Main::setUpPlay);
    onScreen(screen::levelDone, &Main::setUpLevelDone);
    onScreen(screen::allDone, &Main::setUpAllDone);
    // Fills the exit question's texts; no title texts are registered yet.
    texts_.getLanguage();
}

void Main::addedToStage() {
    devices_.adverts.showBanner(settings_.bannerID);
    stage().setPerspective(perspective);
    Node& preloader = at("preloader");
    preloader.own(std::make_unique<PreloaderClass>(preloader, *this));
}

void Main::handleKeys() {
    exitQuestion_.show();
}

void Main::onDeactivate() {
    if (answersNotices_)
        music_.stop();
}

void Main::onActivate() {
    if (answersNotices_)
        music_.play();
}

// Does not wait for an advert: if none is ready it asks for one, which a later call can show.
void Main::interAdFun() {
    if (devices_.adverts.isFullScreenReady())
        devices_.adverts.showFullScreen();
    else
        devices_.adverts.prepareFullScreen(settings_.fullID);
}

// A level that starts behind the options panel gets its clock when the panel closes.
void Main::startClock(int level) {
    if (label() == screen::play && !optionsPanel_.isOpen())
        clocks_.start(level);
}

void Main::scoreFunc(int level) {
    clocks_.stop(level);
    progress_.gameScore[level] = levelScore(progress_.timeCount[level]);
    // The end of a package unlocks the next one, if there is one.
    if (level > roomCount && level < levelCount)
        incFunc();
}

void Main::incFunc() {
    // Unlocks by the chosen level, `lev_`, whatever number `scoreFunc` was given.
    progress_.incFunc(lev_);
}

void Main::showScreen(std::string_view label) {
    gotoAndStop(label);
}

const Level* Main::bgClip() const {
    // `playScreen_` is not reset when the screen changes, so the label decides whether it may be
    // followed.
    return label() == screen::play ? playScreen_->bgClip() : nullptr;
}

void Main::onScreen(std::string_view label, void (Main::*setUp)()) {
    setFrameScript(frameOf(label), [this, setUp] {
        stop();
        // Comes before the set-up, because `setUpTitle` registers its texts anew.
        texts_.referstring();
        // Catches each way out of a level, including the options panel's buttons, which leave
        // without closing the panel.
        clocks_.stop(lev_);
        if (Node* stopPanel = find("stopPanel"))
            stopPanel->setVisible(false);
        (this->*setUp)();
    });
}

void Main::setUpTitle() {
    // Registered before the language box starts, so that lookups from there on write the title
    // texts too.
    texts_.resetfun();
    languageBox_.startfunloc();
    at("play_btn").arm([this] { playfunction(); });
    // `Music::play` does nothing while the music plays, so the stop makes it begin anew.
    music_.stop();
    music_.play();
    answersNotices_ = true;
    setUpRateButton();
}

void Main::setUpLevelSelect() {
    setUpMoreButton();
    levelSelect_.setUp(progress_.selectCnt, [this](int level) { levelSelected(level); });
}

void Main::setUpPlay() {
    // Must come first, since `options()` below goes through `playScreen_`. The clip owns the
    // screen; the pointer only borrows it.
    playScreen_ = &at("cont_mc").own(std::make_unique<PlayScreen>(*this, *this, sources_));
    optionsPanel_.setUp(at("optionsPanel"), at("stopPanel"));
    options().on(PointerEvent::click, [this] { optionsPanel_.optionsFunc(); });
}

void Main::setUpLevelDone() {
    at("nextbtnn").arm([this] { nextfunc(); });
    at("levelscore_txt").setText(std::to_string(progress_.gameScore[lev_]));
    setUpRateButton();
    setUpMoreButton();
}

void Main::setUpAllDone() {
    totalScrCalculation();
    at("Again_btn").arm([this] { againfunc(); });
    removeEventFun();
    setUpRateButton();
    setUpMoreButton();
}

void Main::setUpRateButton() {
    Node& button = at("Rate_mc");
    button.setVisible(links_.hasRate());
    button.on(PointerEvent::click, [this] { links_.rateFun(); });
    // The frames of this clip are numbered as the languages are.
    button.at("Rate").gotoAndStop(progress_.strloc);
}

void Main::setUpMoreButton() {
    Node& button = at("more_btn");
    button.setVisible(links_.hasDeveloper());
    button.on(PointerEvent::click, [this] { links_.decorefun(); });
}

void Main::playfunction() {
    showScreen(screen::levelSelect);
}

void Main::levelSelected(int level) {
    // Set before the jump, as `PlayScreen` reads it to choose between a room and a package.
    lev_ = level;
    showScreen(screen::play);
}

void Main::nextfunc() {
    // Leads back to the strip of levels, not straight into the following one.
    showScreen(screen::levelSelect);
}

void Main::totalScrCalculation() {
    at("totaltime_mc").setText(clockText(progress_.overallTime()));
    at("totalscore_mc").setText(std::to_string(progress_.overallScore()));
}

void Main::removeEventFun() {
    // From here on the notices leave the music alone, also any that opening the browser brings,
    // until the title screen is set up again.
    answersNotices_ = false;
    links_.rateFun();
}

void Main::againfunc() {
    progress_.final_refresh();
    showScreen(screen::title);
}

void Main::yesFunclose1() {
    music_.stop();
    devices_.application.quit();
}

} // namespace kelvarn
