#include "platform/desktop/window.hpp"

#include <utility>

namespace kelvarn {
namespace {

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string visibleDrivers() {
    std::string drivers;
    if (SDL_getenv("DISPLAY"))
        drivers += "x11,";
    if (SDL_getenv("WAYLAND_DISPLAY"))
        drivers += "wayland,";
    return drivers + "kmsdrm";
}

/// Hints give way to SDL's environment variables, so a user can still choose otherwise.
SdlSubsystem startVideo() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers().c_str());
    SDL_SetHint(SDL_HINT_APP_NAME, "Kelvarn");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {SDL_INIT_VIDEO, "cannot open a display"};
}

SdlPtr<SDL_Window> openWindow(Window::Mode mode) {
    // X takes pixels as they are. Going through OpenGL gains nothing, and a software one costs 100 MB.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(stageArea.w),
                   static_cast<int>(stageArea.h)};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::fullScreen) {
        // Without a window manager nobody else would give the window the size of the screen.
        SDL_GetDisplayBounds(0, &place);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SdlPtr<SDL_Window> window(SDL_CreateWindow("Kelvarn", place.x, place.y, place.w, place.h, flags));
    if (!window)
        throw SdlError("cannot open a window");
    return window;
}

} // namespace

Window::Window(Mode mode)
    : video_(startVideo()), window_(openWindow(mode)), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    SDL_DisableScreenSaver();
    // Nothing is typed, and an input method could keep Escape for itself.
    SDL_StopTextInput();
}

Rect Window::area() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

void Window::show(const Stage& stage) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface)
        throw SdlError("cannot draw in the window");
    if (!painter_ || painter_->width() != surface->w || painter_->height() != surface->h) {
        painter_.emplace(surface->w, surface->h);
        exposed_ = true;
    }
    const Rect whole{0, 0, static_cast<double>(surface->w), static_cast<double>(surface->h)};
    const Rect changed = painter_->paint(stage).snapped().intersected(whole);
    if (std::exchange(exposed_, false))
        present(*surface, whole);
    else if (!changed.empty())
        present(*surface, changed);
    showCursor(stage.wantsHandCursor());
}

void Window::present(SDL_Surface& surface, const Rect& rect) {
    const SDL_Rect part{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                        static_cast<int>(rect.h)};
    const std::ptrdiff_t left = part.x;
    const std::ptrdiff_t top = part.y;
    const std::uint32_t* from = painter_->pixels().data() + top * surface.w + left;
    void* to =
        static_cast<char*>(surface.pixels) + top * surface.pitch + left * surface.format->BytesPerPixel;
    if (SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_XRGB8888, from,
                          surface.w * static_cast<int>(sizeof *from), surface.format->format, to,
                          surface.pitch) != 0)
        throw SdlError("cannot draw in the window");
    SDL_UpdateWindowSurfaceRects(window_.get(), &part, 1);
}

void Window::showCursor(bool hand) {
    if (std::exchange(showsHand_, hand) != hand)
        SDL_SetCursor(hand ? hand_.get() : SDL_GetDefaultCursor());
}

} // namespace kelvarn
