// The small languages of SVG attribute values. Each parser throws std::invalid_argument on what it cannot
// read.
#pragma once

#include "stage/symbol.hpp"

namespace kelvarn {

std::vector<std::string> parseWords(std::string_view text);
std::vector<double> parseNumbers(std::string_view text);
/// "x y w h"
Rect parseRect(std::string_view text);
Matrix parseTransform(std::string_view text);
/// "#rgb" or "#rrggbb"
Colour parseColour(std::string_view text);
/// Frame numbers, ranges such as "2-5", and `labels`; gives the frames in rising order.
std::vector<int> parseFrames(std::string_view text, const std::vector<std::string>& labels);

} // namespace kelvarn
