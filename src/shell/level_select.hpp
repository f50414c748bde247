// The strip of level buttons and its seven pages. It reopens on the page that it was left on.
#pragma once

#include "shell/links.hpp"

namespace kelvarn {

class LevelSelect {
public:
    LevelSelect(Node& main, const Links& links) : main_(main), links_(links) {}

    /// Unlocks the levels up to `selectCnt`.
    void setUp(int selectCnt, const std::function<void(int level)>& levelSelected);

private:
    /// Where the strip rests on the page `cc_`.
    double aa() const;
    void bigf();
    void nextfunction() { turnPage(-1); }
    void prevlevelfun() { turnPage(1); }
    void turnPage(int step);
    void showPageButtons();

    Node& main_;
    const Links& links_;
    /// The page, from 0.
    int cc_ = 0;
};

} // namespace kelvarn
