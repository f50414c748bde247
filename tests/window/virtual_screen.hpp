// An X server without a monitor, on a display that is free, with a mouse and a keyboard to use on it.
#pragma once

#include "platform/paint/painter.hpp"
#include "process.hpp"

namespace kelvarn {

class VirtualScreen {
public:
    VirtualScreen(int width, int height);

    /// "DISPLAY=...", for the environment of a program that is to appear on it.
    const std::string& variable() const { return variable_; }
    void xdotool(Words arguments) const;
    /// Whether its top left looks like the picture.
    bool shows(const Painter& picture) const;

private:
    TemporaryFolder memory_;
    Process server_;
    std::string variable_;
};

} // namespace kelvarn
