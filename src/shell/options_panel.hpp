// The play screen's options panel. While it is open a cover lies over the level, and the level's clock
// stands.
#pragma once

#include "shell/level_clocks.hpp"
#include "shell/links.hpp"
#include "shell/music.hpp"

namespace kelvarn {

class OptionsPanel {
public:
    OptionsPanel(Root& root, LevelClocks& clocks, Music& music, const Links& links)
        : root_(root), clocks_(clocks), music_(music), links_(links) {}

    /// Takes over the closed panel of a new visit of the play screen, and its cover.
    void setUp(Node& optionsPanel, Node& stopPanel);
    void optionsFunc();
    bool isOpen() const { return open_; }

private:
    void closeOptionsPanel();
    void menuFunc();
    void optionsLevSel();
    void muteFunc();
    void setOpen(bool open);
    void showSoundSwitch();
    void onClick(std::string_view button, Callback handler);

    Root& root_;
    LevelClocks& clocks_;
    Music& music_;
    const Links& links_;
    Node* optionsPanel_ = nullptr;
    Node* stopPanel_ = nullptr;
    bool open_ = false;
};

} // namespace kelvarn
