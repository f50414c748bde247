// The loader screen's clip: it counts frames up to the loaded percentage, waits, and lets `Main` play on.
#pragma once

#include "stage/node.hpp"

namespace kelvarn {

class PreloaderClass : public Behaviour {
public:
    PreloaderClass(Node& clip, Node& main);

private:
    /// The system loads the whole program before it runs any of it.
    static constexpr int txtPerct = 100;

    void loadStep();
    void loadCompleteFun();

    Node& clip_;
    Node& main_;
    int loadedval_ = 0;
    TimerId counting_;
};

} // namespace kelvarn
