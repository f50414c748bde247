// The root object of the game. Its frames are the screens, and it owns everything that outlives a level.
#pragma once

#include "shell/devices.hpp"
#include "shell/exit_question.hpp"
#include "shell/language_box.hpp"
#include "shell/level_select.hpp"
#include "shell/options_panel.hpp"
#include "shell/play_screen.hpp"

namespace kelvarn {

class Main : public Node, public Root {
public:
    /// It starts, on the loader screen, when it is added to the stage. Throws AssetError.
    Main(const Devices& devices, ShellSettings settings, const LevelSources& sources);

    // What the device tells it.
    /// The back key, which is the only one that the game answers.
    void handleKeys();
    void onDeactivate();
    void onActivate();

    // What a level may use.
    int lev() const override { return lev_; }
    Node& ophide() override { return playScreen_->ophide(); }
    Node& options() override { return playScreen_->options(); }
    void interAdFun() override;
    void startClock(int level) override;
    void scoreFunc(int level) override;
    void incFunc() override;
    void showScreen(std::string_view label) override;

    // What an onlooker sees.
    const Progress& progress() const { return progress_; }
    /// The room being played; null on the other screens and in a package.
    const Level* bgClip() const;

private:
    void addedToStage() override;
    void onScreen(std::string_view label, void (Main::*setUp)());
    void setUpTitle();
    void setUpLevelSelect();
    void setUpPlay();
    void setUpLevelDone();
    void setUpAllDone();
    void setUpRateButton();
    void setUpMoreButton();

    void playfunction();
    void levelSelected(int level);
    void nextfunc();
    void totalScrCalculation();
    void removeEventFun();
    void againfunc();
    void yesFunclose1();

    Devices devices_;
    ShellSettings settings_;
    LevelSources sources_;

    Progress progress_;
    Texts texts_;
    LevelClocks clocks_;
    Music music_;
    Links links_;

    LanguageBox languageBox_;
    LevelSelect levelSelect_;
    OptionsPanel optionsPanel_;
    ExitQuestion exitQuestion_;
    /// The latest visit, which lasts for as long as its level can call.
    PlayScreen* playScreen_ = nullptr;

    int lev_ = 2;
    /// The activate and deactivate notices are answered from the title screen until the all-done screen.
    bool answersNotices_ = false;
};

} // namespace kelvarn
