// The question that the back key brings up over any screen.
#pragma once

#include "stage/node.hpp"

namespace kelvarn {

class ExitQuestion {
public:
    ExitQuestion(Node& gamesClose_mc, Callback yesFunclose1);

    void show();

private:
    void noFunclose1();

    Node& gamesClose_mc_;
};

} // namespace kelvarn
