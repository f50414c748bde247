/*
 * Sorts SDL's events and brings mouse and fingers together in onPointer, which lets one of them at
 * a time through to the stage, in the stage's own coordinates. held_ names the pointer that is
 * down. setForeground clears it when the game loses the foreground, so a late release of that
 * pointer is ignored.
 */
#include "platform/desktop/input.hpp"

namespace kelvarn {

void Input::handle(const SDL_Event& event, const Rect& window) {
    const auto onStage = [&](int x, int y) {
        return Matrix::fitting(window, stageArea).map(Point{static_cast<double>(x), static_cast<double>(y)});
    };
    switch (event.type) {
    case SDL_FINGERDOWN:
        onFinger(Action::down, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        onFinger(Action::move, event.tfinger);
        break;
    case SDL_FINGERUP:
        onFinger(Action::up, event.tfinger);
        break;
    case SDL_MOUSEMOTION:
        onMouse(Action::move, event.motion.which, onStage(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are ignored on both events, so releasing the right one does not end a
        // press of the left.
        if (event.button.button == SDL_BUTTON_LEFT)
            onMouse(event.type == SDL_MOUSEBUTTONDOWN ? Action::down : Action::up, event.button.which,
                    onStage(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            handlers_.backKey();
        break;
    case SDL_WINDOWEVENT:
        onWindow(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        setForeground(event.type == SDL_APP_DIDENTERFOREGROUND);
        break;
    default:
        break;
    }
}

// SDL repeats each touch as a mouse event, and can repeat the mouse as a touch. Both copies are dropped, as
// are the fingers on a touchpad, which steer the mouse.
void Input::onFinger(Action action, const SDL_TouchFingerEvent& finger) {
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (finger.touchId == SDL_MOUSE_TOUCHID || device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    // SDL gives a finger's place as a fraction of the window, so 0.5 across is half of
    // stageArea.w, and the window's size is not needed.
    onPointer(action, {finger.touchId, finger.fingerId}, {finger.x * stageArea.w, finger.y * stageArea.h});
}

void Input::onMouse(Action action, Uint32 device, Point point) {
    if (device != SDL_TOUCH_MOUSEID)
        onPointer(action, mouse, point);
}

// While finger A is down, whatever finger B does is dropped. Once A is up, B has to come down
// anew, since its moves and its release find held_ empty. The mouse may also move without being
// held, for hovering.
void Input::onPointer(Action action, Pointer pointer, Point point) {
    if (held_ && held_ != pointer)
        return;
    if (action == Action::down) {
        held_ = pointer;
        stage_.pointerDown(point);
    } else if (action == Action::up && held_) {
        held_.reset();
        stage_.pointerUp(point);
    } else if (action == Action::move && (held_ || pointer == mouse)) {
        stage_.pointerMove(point);
    }
}

void Input::onWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_LEAVE && !held_)
        stage_.pointerLeave();
    else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        setForeground(true);
    else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED)
        setForeground(false);
}

void Input::setForeground(bool foreground) {
    // Losing the focus and being minimized can both be reported for one switch. Only a change of
    // state gets past here, so deactivate runs once.
    if (std::exchange(foreground_, foreground) == foreground)
        return;
    if (foreground) {
        handlers_.activate();
    } else {
        // The release may go to another program, and a finger that never came up would lock out all others.
        held_.reset();
        stage_.pointerCancel();
        handlers_.deactivate();
    }
}

} // namespace kelvarn
