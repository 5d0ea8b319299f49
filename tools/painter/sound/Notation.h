/// Music written as text: one word to a step, "." for a rest, "-" to hold the last word, and "|" between bars.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace painter {

struct Note {
    int step = 0;
    int steps = 1;
    int key = 0; ///< Semitones; 60 is middle C.

    bool operator==(const Note&) const = default;
};

struct Phrase {
    std::vector<Note> notes;
    int steps = 0;
};

struct Word {
    int step = 0;
    int steps = 1;
    std::string text;
};

struct Line {
    std::vector<Word> words; ///< Without the rests.
    int steps = 0;
};

// All of these throw std::invalid_argument for text that they cannot read, and for bars of different lengths.

Line readLine(std::string_view text);

/// Words such as "C5", "F#4", "Bb3", or "C4+E4+G4" for notes struck together.
Phrase readMelody(std::string_view text);

/// Plays `pattern` once on each of `chords` ("C Am F G7"), with the roots in that octave. A word of the pattern is a
/// tone of the chord (1 the root, 2 and 3 the next ones, 4 the root an octave up, and so on) or "x" for the chord.
Phrase readAccompaniment(std::string_view chords, std::string_view pattern, int octave);

float hertzOf(int key);

} // namespace painter
