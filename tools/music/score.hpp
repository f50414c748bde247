// The background music as notes: a slow waltz of forty bars for felt piano, music box and pad.
#pragma once

#include <vector>

namespace kelvarn::music {

enum class Instrument { piano, musicBox, pad };

struct Note {
    Instrument instrument;
    /// A MIDI key number: 60 is middle C.
    int key;
    /// In beats.
    double start;
    double length;
    double loudness;
};

struct Score {
    double beatsPerMinute;
    double beats;
    std::vector<Note> notes;
};

Score backgroundMusic();

} // namespace kelvarn::music
