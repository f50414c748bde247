// The game's only source of chance. The same seed gives the same game, on every machine.
#pragma once

#include <cstdint>
#include <random>

namespace kelvarn {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// Uniform, from 0 up to but not including 1.
    double next() { return static_cast<double>(engine_()) / 4294967296.0; }

private:
    std::mt19937 engine_;
};

} // namespace kelvarn
