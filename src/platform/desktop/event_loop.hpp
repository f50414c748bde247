// The game's thread. It sleeps until there is input, a timer is due or another thread has work for it.
#pragma once

#include "platform/desktop/input.hpp"
#include "platform/desktop/window.hpp"
#include "stage/device.hpp"

#include <atomic>
#include <mutex>

namespace kelvarn {

class EventLoop : public Application {
public:
    explicit EventLoop(Window& window) : window_(window) {}

    /// Keeps the stage's clock with the real one, until `quit` or until the window is closed.
    void run(Stage& stage, Input& input);

    /// Has `task` run on the game's thread, between two other events. Any thread may call this.
    void post(Callback task);
    /// Any thread may call this.
    void quit() override;

private:
    void dispatch(const SDL_Event& event, Input& input);
    void runPosted();

    Window& window_;
    std::atomic<bool> quitting_ = false;
    std::mutex postedMutex_;
    std::vector<Callback> posted_;
};

} // namespace kelvarn
