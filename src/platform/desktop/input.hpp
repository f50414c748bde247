// Turns SDL's events into the stage's one pointer, the back key and the two notices.
#pragma once

#include "stage/stage.hpp"

#include <SDL_events.h>

#include <utility>

namespace kelvarn {

class Input {
public:
    struct Handlers {
        Callback backKey;
        Callback activate;
        Callback deactivate;
    };

    Input(Stage& stage, Handlers handlers) : stage_(stage), handlers_(std::move(handlers)) {}

    /// `window` is the area that the mouse's coordinates refer to.
    void handle(const SDL_Event& event, const Rect& window);

private:
    /// The mouse, or one finger on one screen.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
    enum class Action { down, move, up };
    static constexpr Pointer mouse{SDL_MOUSE_TOUCHID, 0};

    void onFinger(Action action, const SDL_TouchFingerEvent& finger);
    void onMouse(Action action, Uint32 device, Point point);
    void onPointer(Action action, Pointer pointer, Point point);
    void onWindow(const SDL_WindowEvent& event);
    void setForeground(bool foreground);

    Stage& stage_;
    Handlers handlers_;
    /// The first pointer to go down has the stage to itself until it comes up.
    std::optional<Pointer> held_;
    bool foreground_ = true;
};

} // namespace kelvarn
