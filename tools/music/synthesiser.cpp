#include "synthesiser.hpp"

#include "reverb.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace kelvarn::music {
namespace {

using std::numbers::pi;

/// Background music should stay well below full scale.
constexpr double peakLevel = 0.45;

/// One sine of a note.
struct Partial {
    double hertz;
    double level;
    /// The seconds in which it falls to 1/e.
    double decay;
    /// From -1, left, to 1, right.
    double pan;
};

struct Voice {
    /// In seconds.
    double attack;
    double release;
    std::vector<Partial> partials;
};

/// Stiff strings, two to a note and slightly apart. The felt takes away more overtones the softer the touch.
Voice piano(double hertz, double loudness) {
    Voice voice{.attack = 0.009, .release = 0.7};
    const double pan = std::log2(hertz / 330) * 0.2;
    const double sustain = 2.2 * std::pow(262 / hertz, 0.45);
    for (int n = 1; n <= 10; ++n) {
        const double overtone = hertz * n * std::sqrt(1 + 0.0002 * n * n);
        const double level = std::exp(-(overtone - hertz) / (500 + 700 * loudness)) / std::pow(n, 1.15);
        const double decay = sustain / std::pow(n, 0.6);
        voice.partials.push_back({overtone * 0.9996, level * 0.55, decay * 0.3, pan - 0.15});
        voice.partials.push_back({overtone * 1.0002, level * 0.45, decay * 1.3, pan + 0.15});
    }
    return voice;
}

/// A plucked steel tooth: nearly a pure tone, with a brief high ring that is no harmonic of it.
Voice musicBox(double hertz) {
    return {.attack = 0.003,
            .release = 3,
            .partials = {{hertz, 0.40, 1.1, -0.35},
                         {hertz * 1.0012, 0.08, 1.6, 0.4},
                         {hertz * 2, 0.04, 0.5, -0.2},
                         {hertz * 3, 0.012, 0.3, -0.5},
                         {hertz * 6.27, 0.02, 0.07, -0.35}}};
}

/// Three dark, detuned copies across the stereo field, which drift against each other.
Voice pad(double hertz) {
    Voice voice{.attack = 1.3, .release = 1.5};
    for (const double side : {-0.8, 0.0, 0.8})
        for (int n = 1; n <= 6; ++n)
            voice.partials.push_back(
                {hertz * n * (1 + 0.003 * side), 0.05 * std::exp(-hertz * n / 800) / n, 30, side});
    return voice;
}

Voice voiceOf(const Note& note) {
    const double hertz = 440 * std::exp2((note.key - 69) / 12.0);
    if (note.instrument == Instrument::piano)
        return piano(hertz, note.loudness);
    return note.instrument == Instrument::musicBox ? musicBox(hertz) : pad(hertz);
}

/// Rises smoothly from 0 to 1 as `x` does.
double ramp(double x) {
    return x >= 1 ? 1 : 0.5 - 0.5 * std::cos(pi * x);
}

class Performer {
public:
    explicit Performer(const Score& score)
        : beat_(60 / score.beatsPerMinute), loop_(samples(score.beats * beat_)) {}

    void play(const Note& note) {
        // No hand is exactly on time, or strikes twice alike.
        const std::size_t start = samples(note.start * beat_ + 0.02 + 0.018 * chance());
        const double loudness = note.loudness * (0.92 + 0.16 * chance());
        const Voice voice = voiceOf(note);

        const double end = note.length * beat_ + voice.release;
        std::vector<double> envelope(samples(end));
        for (std::size_t i = 0; i < envelope.size(); ++i) {
            const double time = static_cast<double>(i) / sampleRate;
            envelope[i] = loudness * ramp(time / voice.attack) * ramp((end - time) / voice.release);
        }
        for (const Partial& partial : voice.partials)
            sound(partial, envelope, start, note.instrument == Instrument::pad ? 2 * pi * chance() : 0);
    }

    const Loop& loop() const { return loop_; }

private:
    static std::size_t samples(double seconds) { return std::lround(seconds * sampleRate); }
    double chance() { return static_cast<double>(random_()) / std::mt19937::max(); }

    void sound(const Partial& partial, const std::vector<double>& envelope, std::size_t at, double phase) {
        const double angle = (partial.pan + 1) * pi / 4;
        const Frame gain{std::cos(angle), std::sin(angle)};
        const std::complex step =
            std::polar(std::exp(-1 / (partial.decay * sampleRate)), 2 * pi * partial.hertz / sampleRate);
        std::complex wave = std::polar(partial.level, phase);
        for (const double level : envelope) {
            Frame& frame = loop_[at++ % loop_.size()];
            frame[0] += wave.imag() * level * gain[0];
            frame[1] += wave.imag() * level * gain[1];
            wave *= step;
        }
    }

    double beat_;
    Loop loop_;
    std::mt19937 random_{1};
};

void normalise(Loop& loop) {
    double peak = 0;
    for (const Frame& frame : loop)
        peak = std::max({peak, std::abs(frame[0]), std::abs(frame[1])});
    for (Frame& frame : loop)
        for (double& sample : frame)
            sample *= peakLevel / peak;
}

} // namespace

Loop perform(const Score& score) {
    Performer performer(score);
    for (const Note& note : score.notes)
        performer.play(note);
    Loop loop = reverberate(performer.loop());
    normalise(loop);
    return loop;
}

} // namespace kelvarn::music
