// Works out the touches that solve a widget from the state that it shows.
#pragma once

#include "support/play.hpp"
#include "widgets/puzzle_widget.hpp"

namespace kelvarn {

/// Empty for a widget of no known family. The lights and count puzzles hide part of their state, so their
/// solution is only sure to work on a fresh one.
Script solution(const Widget& widget, const Node& node);

/// Null for a widget of no known family.
const Lock* lockOf(const Widget& widget);

} // namespace kelvarn
