// The game's window. The painter's pixels are copied straight to its surface, and only those that changed.
#pragma once

#include "platform/desktop/sdl.hpp"
#include "platform/paint/painter.hpp"

namespace kelvarn {

class Window {
public:
    enum class Mode { fullScreen, windowed };

    /// Keeps the screen awake. Throws SdlError if there is no display.
    explicit Window(Mode mode);

    /// In the units of the mouse's coordinates, which on a dense screen are not pixels.
    Rect area() const;
    /// Brings the picture and the cursor up to date.
    void show(const Stage& stage);
    /// The system has lost the window's picture, so the next `show` presents all of it.
    void expose() { exposed_ = true; }

private:
    void present(SDL_Surface& surface, const Rect& rect);
    void showCursor(bool hand);

    SdlSubsystem video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Cursor> hand_;
    std::optional<Painter> painter_;
    bool exposed_ = true;
    bool showsHand_ = false;
};

} // namespace kelvarn
