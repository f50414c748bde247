// Makes SIGTERM and SIGINT quit the game cleanly. SDL's own handlers only leave a note, which a loop that is
// just falling asleep would not see until it next wakes.
#pragma once

#include "stage/device.hpp"

#include <thread>

namespace kelvarn {

/// There can be one at a time.
class QuitSignals {
public:
    /// `application.quit` is called on another thread. A second signal ends the program at once.
    explicit QuitSignals(Application& application);
    ~QuitSignals();

private:
    std::jthread watcher_;
};

} // namespace kelvarn
