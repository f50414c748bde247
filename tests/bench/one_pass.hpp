// The yardstick: librsvg painting a whole view from one document.
#pragma once

#include "stage/node.hpp"

namespace kelvarn {

/// The milliseconds that it takes to paint what `node` shows in the room's area. Parsing is not counted.
double timeOnePass(const Node& node, int width, int height);

} // namespace kelvarn
