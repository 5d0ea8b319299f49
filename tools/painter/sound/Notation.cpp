/*
 * Turns written music into notes with steps and keys, and keys into hertz. One reader splits a
 * text into words with their steps and checks the bars; melodies and accompaniments both build on
 * it. Their words are read from the front: the pitch comes off first and leaves an octave or a
 * kind of chord. Times stay in steps, so the caller decides how long a step lasts.
 */
#include "sound/Notation.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace painter {
namespace {

constexpr int kOctave = 12;
constexpr int kTriad = 3;
// A letter's position is its semitone above C, and the gaps are the black keys: F is at 5.
constexpr std::string_view kLetters = "C D EF G A B";

const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}},
};

[[noreturn]] void refuse(std::string_view word, std::string_view what)
{
    throw std::invalid_argument("'" + std::string(word) + "' is not " + std::string(what));
}

/// Takes a letter with its sharp or flat off the front, and gives its semitones above C.
int takePitch(std::string_view& text)
{
    const size_t letter = text.empty() ? std::string_view::npos : kLetters.find(text.front());
    if (letter == std::string_view::npos)
        refuse(text, "a note");
    const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return int(letter) + accidental;
}

int readDigit(std::string_view text, std::string_view word, std::string_view what)
{
    if (text.size() != 1 || text[0] < '1' || text[0] > '9')
        refuse(word, what);
    return text[0] - '0';
}

// Key 0 is the C of octave -1, hence the added one: C4 gives 0 + 5 * 12 = 60.
int keyOf(int pitch, int octave)
{
    return pitch + (octave + 1) * kOctave;
}

} // namespace

Line readLine(std::string_view text)
{
    Line line;
    int barStart = 0;
    int barSteps = 0;
    // The added bar line closes the last bar, so that its length is checked too. Words and bar
    // lines must be set apart by spaces.
    std::istringstream in(std::string(text) + " |");
    for (std::string word; in >> word;) {
        if (word == "|") {
            const int steps = line.steps - barStart;
            if (barSteps != 0 && steps != barSteps)
                throw std::invalid_argument("bar " + std::to_string(barStart / barSteps + 1) + " has " +
                                            std::to_string(steps) + " steps, not " + std::to_string(barSteps));
            barSteps = steps;
            barStart = line.steps;
            continue;
        }
        if (word == "-") {
            // The last word must reach right up to this step. In "C4 . -" it ends at step 1 while
            // the line is at 2, so the hold is refused.
            if (line.words.empty() || line.words.back().step + line.words.back().steps != line.steps)
                throw std::invalid_argument("'-' follows nothing that it could hold");
            ++line.words.back().steps;
        } else if (word != ".") {
            line.words.push_back({line.steps, 1, word});
        }
        ++line.steps;
    }
    return line;
}

Phrase readMelody(std::string_view text)
{
    const Line line = readLine(text);
    Phrase phrase{{}, line.steps};
    for (const Word& word : line.words) {
        std::istringstream together(word.text);
        for (std::string name; std::getline(together, name, '+');) {
            std::string_view rest = name;
            // Done first and on its own, because it shortens `rest` to the octave digit that is
            // read next.
            const int pitch = takePitch(rest);
            phrase.notes.push_back({word.step, word.steps, keyOf(pitch, readDigit(rest, name, "a note"))});
        }
    }
    return phrase;
}

Phrase readAccompaniment(std::string_view chords, std::string_view pattern, int octave)
{
    const Line progression = readLine(chords);
    const Line bar = readLine(pattern);
    Phrase phrase{{}, progression.steps * bar.steps};
    for (const Word& chord : progression.words) {
        std::string_view rest = chord.text;
        const int root = keyOf(takePitch(rest), octave);
        const auto kind = kChordKinds.find(rest);
        if (kind == kChordKinds.end())
            refuse(chord.text, "a chord");
        // A held chord plays the pattern once for each of its steps.
        for (int pass = chord.step; pass < chord.step + chord.steps; ++pass) {
            for (const Word& word : bar.words) {
                const auto add = [&](int interval) {
                    phrase.notes.push_back({pass * bar.steps + word.step, word.steps, root + interval});
                };
                if (word.text == "x") {
                    for (int interval : kind->second)
                        add(interval);
                } else {
                    const int tone = readDigit(word.text, word.text, "a tone of a chord") - 1;
                    // Tones count on in threes, an octave higher each round. On a C major chord
                    // "5" is tone 4: 4 % 3 picks the interval 4, and 4 / 3 adds 12, giving 16. A
                    // seventh is heard only through "x".
                    add(kind->second[size_t(tone % kTriad)] + tone / kTriad * kOctave);
                }
            }
        }
    }
    return phrase;
}

float hertzOf(int key)
{
    constexpr int kTuningKey = 69;
    constexpr float kTuningHertz = 440;
    return kTuningHertz * std::exp2(float(key - kTuningKey) / kOctave);
}

} // namespace painter
