// The title screen's language box: `combobox` shows the choice, and `langbox` the rows to choose from.
//
// The rows are shown while the pointer is over either. A finger stays where it last touched, so the same rule
// serves it, as long as the two are drawn edge to edge and neither covers the other.
#pragma once

#include "shell/texts.hpp"

namespace kelvarn {

class LanguageBox {
public:
    LanguageBox(Node& main, Progress& progress, Texts& texts)
        : main_(main), progress_(progress), texts_(texts) {}

    void startfunloc();

private:
    void click_fun(int strloc);
    void showChoice();

    Node& main_;
    Progress& progress_;
    Texts& texts_;
};

} // namespace kelvarn
