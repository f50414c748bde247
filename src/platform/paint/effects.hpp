// The two things that Cairo cannot paint: a glow, and a picture in perspective.
#pragma once

#include "platform/paint/cairo.hpp"

namespace kelvarn {

/// The white glow of what is selected.
inline constexpr struct {
    /// In the stage's pixels.
    double reach = 7;
    float strength = 7;
} glowVarh;

/// Puts that glow behind what `bitmap` shows, fading out `reach` pixels from its edge.
void addGlow(cairo_surface_t* bitmap, double reach);

/// What `flat`, which stands for `flatArea`, looks like inside `area` under `projection`.
Surface project(cairo_surface_t* flat, const Rect& flatArea, const Projection& projection, const Rect& area);

} // namespace kelvarn
