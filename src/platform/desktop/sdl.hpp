// Owners for the handles of SDL, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kelvarn {

class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

template <class Handle>
using SdlPtr = std::unique_ptr<Handle, SdlDeleter>;

/// Keeps a subsystem of SDL running. If it does not start, throws an SdlError that begins with `failure`.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 subsystem, const std::string& failure) : subsystem_(subsystem) {
        if (SDL_InitSubSystem(subsystem_) != 0)
            throw SdlError(failure);
    }
    ~SdlSubsystem() { SDL_QuitSubSystem(subsystem_); }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 subsystem_;
};

} // namespace kelvarn
