// How the shell and the rooms write a time.
#pragma once

#include <cstdint>
#include <string>

namespace kelvarn {

/// Minutes and seconds, each of two digits at least: "00:59", "100:00".
inline std::string clockText(std::int64_t seconds) {
    const auto padded = [](std::int64_t number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    return padded(seconds / 60) + ":" + padded(seconds % 60);
}

} // namespace kelvarn
