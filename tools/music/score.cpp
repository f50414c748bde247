#include "score.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace kelvarn::music {
namespace {

constexpr int beatsPerBar = 3;
constexpr int barsPerPhrase = 8;

/// Notes are written as "F#5" or "Bb4:0.5", with the length in beats if it is not one; "-" is a rest.
struct Bar {
    /// Four notes, the bass first.
    const char* chord;
    const char* piano;
    const char* musicBox;
};

struct Phrase {
    /// The left hand's six quavers: which note of the chord each plays, or "." for none.
    const char* figure;
    double loudness;
    std::array<Bar, barsPerPhrase> bars;
};

// clang-format off
const Phrase phrases[] = {
    // The theme, in D major, over a falling bass. It ends on a question.
    {"0.1.2.", 0.85, {{
        {"D3 A3 E4 F#4",   "A4 D5 E5",                   ""},
        {"C#3 A3 C#4 F#4", "F#5:2 E5",                   ""},
        {"B2 F#3 A3 D4",   "D5:1.5 C#5:0.5 D5",          ""},
        {"A2 F#3 A3 D4",   "A4:3",                       "- F#6 D6"},
        {"G2 D3 B3 F#4",   "B4 D5 F#5",                  ""},
        {"F#2 D3 A3 D4",   "E5:2 D5",                    ""},
        {"E2 B2 G3 D4",    "B4:1.5 A4:0.5 B4:0.5 D5:0.5", ""},
        {"A2 E3 A3 C#4",   "E5:3",                       "- A5 C#6"}}}},
    // The answer climbs higher, and comes home by the minor subdominant.
    {"0123.1", 0.95, {{
        {"D3 A3 E4 F#4",   "A4 D5 E5",                   "D6:3"},
        {"C#3 A3 C#4 F#4", "F#5:1.5 G5:0.5 A5",          ""},
        {"B2 F#3 A3 D4",   "B5:1.5 A5:0.5 F#5",          ""},
        {"A2 F#3 C4 D4",   "A5:2 F#5",                   ""},
        {"G2 D3 B3 D4",    "G5 F#5 D5",                  ""},
        {"G2 D3 Bb3 E4",   "E5:2 D5:0.5 Bb4:0.5",        ""},
        {"A2 E3 G3 D4",    "A4 D5 E5",                   ""},
        {"D3 A3 D4 F#4",   "D5:3",                       "-:1.5 A5:0.5 F#5"}}}},
    // The music box takes the theme's three rising notes through B minor.
    {"012321", 0.95, {{
        {"B2 F#3 B3 D4",   "",                           "F#5 B5 C#6"},
        {"G2 D3 B3 F#4",   "",                           "D6:2 B5"},
        {"E2 B2 G3 D4",    "G4:3",                       "E5 A5 B5"},
        {"F#2 C#3 A3 E4",  "A4:3",                       "C#6:2 A5"},
        {"G2 D3 B3 F#4",   "B4:3",                       "B5 D6 E6"},
        {"A2 E3 A3 C#4",   "C#5:2 A4",                   "F#6:1.5 E6:0.5 C#6"},
        {"F#2 C#3 B3 E4",  "F#4:3",                      "B5:2 C#6"},
        {"F#2 C#3 A#3 E4", "F#4:3",                      "A#5:3"}}}},
    // A hush: the three notes fall instead, and wander to distant keys and back.
    {"0.2...", 0.72, {{
        {"G2 D3 B3 F#4",   "F#5 D5 B4",                  "B5:3"},
        {"C3 G3 B3 E4",    "E5:2 F#5",                   ""},
        {"B2 G3 B3 D4",    "D5:3",                       "- B5 G5"},
        {"Bb2 F3 A3 D4",   "F5 D5 Bb4",                  ""},
        {"A2 F3 A3 C4",    "A4:2 C5",                    "- C6 A5"},
        {"G2 D3 Bb3 D4",   "D5:1.5 E5:0.5 D5",           ""},
        {"A2 E3 G3 D4",    "E5:3",                       "- D6 A5"},
        {"A2 E3 A3 C#4",   "C#5:3",                      ""}}}},
    // The theme returns under a descant, and leads back to the beginning.
    {"0123.1", 0.92, {{
        {"D3 A3 E4 F#4",   "A4 D5 E5",                   "F#6:3"},
        {"C#3 A3 C#4 F#4", "F#5:2 E5",                   "- A5 C#6"},
        {"B2 F#3 A3 D4",   "D5:1.5 E5:0.5 F#5",          "B5:3"},
        {"A2 F#3 C4 D4",   "A5:3",                       "- C6 D6"},
        {"G2 D3 B3 D4",    "G5 F#5 D5",                  "B5:3"},
        {"G2 D3 Bb3 E4",   "E5:2 D5",                    "Bb5:3"},
        {"A2 F#3 A3 D4",   "D5:3",                       "A5 D6 E6"},
        {"A2 E3 G3 D4",    "",                           "A5:3"}}}},
};
// clang-format on

int keyOf(const std::string& name) {
    const auto step = static_cast<int>(std::string_view("C.D.EF.G.A.B").find(name.front()));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return 12 * (name.back() - '0' + 1) + step + accidental;
}

void addMelody(Score& score, Instrument instrument, const char* line, double loudness) {
    double beat = score.beats;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        const std::size_t colon = word.find(':');
        const double length = colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1));
        const double accent = beat == score.beats ? 1 : 0.85;
        if (word.front() != '-')
            score.notes.push_back(
                {instrument, keyOf(word.substr(0, colon)), beat, length, loudness * accent});
        beat += length;
    }
}

void addAccompaniment(Score& score, const char* chord, std::string_view figure, double loudness) {
    std::vector<int> keys;
    std::istringstream words(chord);
    for (std::string word; words >> word;) {
        keys.push_back(keyOf(word));
        score.notes.push_back({Instrument::pad, keys.back(), score.beats, beatsPerBar, loudness});
    }
    // The pedal holds every note to the end of the bar.
    double beat = 0;
    for (const char finger : figure) {
        if (finger != '.')
            score.notes.push_back({Instrument::piano, keys.at(finger - '0'), score.beats + beat,
                                   beatsPerBar - beat, loudness * (beat == 0 ? 0.55 : 0.36)});
        beat += 0.5;
    }
}

} // namespace

Score backgroundMusic() {
    Score score{.beatsPerMinute = 63, .beats = 0};
    for (const Phrase& phrase : phrases) {
        for (int number = 0; number < barsPerPhrase; ++number) {
            const Bar& bar = phrase.bars[number];
            const double swell = 0.85 + 0.15 * std::sin(std::numbers::pi * (number + 0.5) / barsPerPhrase);
            addAccompaniment(score, bar.chord, phrase.figure, phrase.loudness * swell);
            addMelody(score, Instrument::piano, bar.piano, phrase.loudness * swell);
            addMelody(score, Instrument::musicBox, bar.musicBox, phrase.loudness * swell);
            score.beats += beatsPerBar;
        }
    }
    return score;
}

} // namespace kelvarn::music
