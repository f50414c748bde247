#include "reverb.hpp"

#include <cmath>

namespace kelvarn::music {
namespace {

/// Primes, so that no two echoes keep step.
constexpr std::array delays{1123, 1361, 1559, 1801, 2053, 2311, 2617, 2903,
                            3187, 3499, 3823, 4139, 4513, 4871, 5261, 5689};
constexpr double secondsToSilence = 3.2;
constexpr double brightness = 0.45;
constexpr double wetLevel = 0.075;

/// Delay lines that all feed each other, and lose their highs first.
class Hall {
public:
    Hall() {
        for (const int delay : delays)
            lines_.push_back({.samples = std::vector<double>(delay),
                              .gain = std::pow(0.001, delay / (secondsToSilence * sampleRate))});
    }

    Frame answer(const Frame& sound) {
        double sum = 0;
        for (Line& line : lines_) {
            line.output += brightness * (line.gain * line.samples[time_ % line.samples.size()] - line.output);
            sum += line.output;
        }
        Frame echo{};
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            // A Householder reflection mixes the lines without adding energy or losing any.
            const double feedback = lines_[(i + 1) % lines_.size()].output - 2 * sum / delays.size();
            Line& line = lines_[i];
            line.samples[time_ % line.samples.size()] = feedback + (i & 4 ? -1 : 1) * sound[i / 2 % 2];
            echo[i % 2] += (i & 8 ? -1 : 1) * line.output;
        }
        ++time_;
        return echo;
    }

private:
    struct Line {
        std::vector<double> samples;
        double gain;
        double output = 0;
    };

    std::vector<Line> lines_;
    std::size_t time_ = 0;
};

} // namespace

Loop reverberate(const Loop& dry) {
    Hall hall;
    // A first round fills the hall as it will be whenever the loop comes round.
    for (const Frame& frame : dry)
        hall.answer(frame);
    Loop wet;
    for (const Frame& frame : dry) {
        const Frame echo = hall.answer(frame);
        wet.push_back({frame[0] + wetLevel * echo[0], frame[1] + wetLevel * echo[1]});
    }
    return wet;
}

} // namespace kelvarn::music
