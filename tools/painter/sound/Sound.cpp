/*
 * Turns a sound's recipe into samples and those into an MP3. Building a performance already plays
 * the whole recipe: it settles pitch, step and loop, then walks the layers, nested lists included,
 * and mixes them into one track, which is mastered at the end. The first key that fits decides a
 * layer's kind; its method then works out when each pass starts and plays it on instruments or
 * percussion.
 */
#include "sound/Sound.h"

#include "sound/Mp3.h"
#include "sound/Notation.h"
#include "sound/Percussion.h"

#include <cmath>

namespace painter {
namespace {

constexpr double kDefaultStep = 0.1;
constexpr int kStepsInBar = 8;
constexpr double kStepsInBeat = 2;
constexpr double kLongestSound = 300;
constexpr double kShortestTime = 0.005;
/// Notes end a little early, so that a repeated one is heard twice.
constexpr double kLegato = 0.92;

double readSeconds(const Value& value, double least = kShortestTime)
{
    const double seconds = value.number();
    if (seconds < least || seconds > kLongestSound)
        value.fail("this time is out of range");
    return seconds;
}

/// Plays the layers of one recipe into a track.
class Performance {
public:
    explicit Performance(const Value& recipe)
        : mRecipe(recipe), mPitch(std::exp2(float(recipe["shift"].number(0)) / 12))
    {
        if (const Value tempo = recipe["tempo"]) {
            if (tempo.number() < 1)
                tempo.fail("a tempo is beats a minute");
            // At 120 beats a minute a step is 60 / 120 / 2 = 0.25 s.
            mStep = 60 / tempo.number() / kStepsInBeat;
            // Each step of the chord line, rests and holds too, lasts one bar of 8 steps: 4 chords
            // at 0.25 s make a loop of 8 s. A `step` read below no longer alters this.
            mLoop = readLine(recipe.required("chords").text()).steps * kStepsInBar * mStep;
        }
        if (recipe["step"])
            mStep = readSeconds(recipe["step"]);
        if (recipe["loop"])
            mLoop = readSeconds(recipe["loop"]);
        // Last, because the layers use the step, the loop and the pitch settled above.
        playAll(recipe.required("layers"));
    }

    std::vector<float> master() const
    {
        const Mastering usual;
        return mTrack.master(
            {float(mRecipe["room"].number(usual.room)), float(mRecipe["level"].number(usual.level)), mLoop});
    }

private:
    void playAll(const Value& layers)
    {
        // A list that contains itself would otherwise recurse without end.
        const DepthGuard guard(layers);
        for (const Value& layer : layers.items()) {
            try {
                layer.isList() ? playAll(layer) : play(layer);
            } catch (const std::invalid_argument& error) {
                // Notation, instruments and drums know no place, so the layer's is added here. A
                // RecipeError is no invalid_argument and passes through with the closer place that
                // it already has.
                layer.fail(error.what());
            }
        }
    }

    void play(const Value& layer)
    {
        if (layer["notes"]) {
            // Checked once the kind is known, so a layer with both `notes` and `drums` is refused
            // instead of losing its drums.
            allowKeys(layer, {"notes", "by", "step"});
            playPhrase(layer, readMelody(layer["notes"].text()));
        } else if (layer["pattern"]) {
            allowKeys(layer, {"pattern", "by", "step", "octave"});
            playPhrase(layer, readAccompaniment(mRecipe.required("chords").text(), layer["pattern"].text(),
                                                layer.required("octave").integer()));
        } else if (layer["drums"]) {
            playDrums(layer);
        } else if (layer["sweep"]) {
            playSweep(layer);
        } else if (layer["noise"]) {
            playNoise(layer);
        } else if (layer["shower"]) {
            playShower(layer);
        } else {
            layer.fail("a layer has one of: notes, pattern, drums, sweep, noise, shower");
        }
    }

    void playPhrase(const Value& layer, const Phrase& phrase)
    {
        const Instrument& instrument = Instrument::named(layer.required("by").text());
        const double step = stepOf(layer);
        // The length counts rests at the end too, so that repeated passes stay in time.
        for (double start : starts(layer, phrase.steps * step)) {
            for (const Note& note : phrase.notes) {
                const float hertz = hertzOf(note.key) * mPitch;
                // A note of two steps of 0.25 s is held for 0.46 s before its release.
                instrument.play(mTrack,
                                {start + note.step * step, note.steps * step * kLegato, hertz, hertz, gainOf(layer)});
            }
        }
    }

    // The letters of a word are struck together, so "ks" and "k+s" sound alike. A hold takes up a
    // step but does not lengthen the stroke.
    void playDrums(const Value& layer)
    {
        allowKeys(layer, {"drums", "step"});
        const Line line = readLine(layer["drums"].text());
        const double step = stepOf(layer);
        for (double start : starts(layer, line.steps * step))
            for (const Word& word : line.words)
                for (char drum : word.text)
                    if (drum != '+')
                        mPercussion.strike(drum, start + word.step * step, gainOf(layer));
    }

    void playSweep(const Value& layer)
    {
        allowKeys(layer, {"sweep", "seconds", "by", "wobble"});
        const auto [from, to] = hertzRange(layer["sweep"]);
        const double seconds = readSeconds(layer.required("seconds"));
        for (double start : starts(layer, seconds))
            Instrument::named(layer["by"].text("pure"))
                .play(mTrack, {start, seconds, from, to, gainOf(layer), float(layer["wobble"].number(0))});
    }

    void playNoise(const Value& layer)
    {
        allowKeys(layer, {"noise", "seconds", "swell"});
        const auto [from, to] = hertzRange(layer["noise"]);
        const double seconds = readSeconds(layer.required("seconds"));
        for (double start : starts(layer, seconds))
            mPercussion.burst({start, seconds, from, to, gainOf(layer), float(layer["swell"].number(0))});
    }

    void playShower(const Value& layer)
    {
        allowKeys(layer, {"shower", "seconds", "by", "between", "bend"});
        Shower shower{.length = readSeconds(layer.required("seconds")),
                      .count = layer["shower"].integer(),
                      .bend = float(layer["bend"].number(1)),
                      .gain = gainOf(layer)};
        // Without it the range that a Shower starts out with stands.
        if (layer["between"])
            std::tie(shower.lowest, shower.highest) = hertzRange(layer["between"]);
        for (double start : starts(layer, shower.length)) {
            shower.start = start;
            mPercussion.shower(Instrument::named(layer["by"].text("coin")), shower);
        }
    }

    /// When each pass of the layer begins. In a loop it is repeated to the end, unless it says how often.
    std::vector<double> starts(const Value& layer, double length) const
    {
        const double first = layer["at"] ? readSeconds(layer["at"], 0) : 0;
        // Never zero, since the passes are counted by dividing by it and a phrase without steps
        // has no length.
        const double period = layer["every"] ? readSeconds(layer["every"]) : std::max(length, kShortestTime);
        // A loop of 8 s with a period of 3 s gets 3 passes, the last running past the end. The
        // small amount taken off keeps a rounding error such as 4.0000000001 from adding a pass. A
        // layer that starts after the loop's end gets none.
        const int passes = layer["repeat"].integer(mLoop > 0 ? int(std::ceil((mLoop - first) / period - 1e-6)) : 1);
        // Comes before the list is built, so that a huge `repeat` cannot fill the memory.
        if (first + passes * period > kLongestSound)
            layer.fail("this layer is too long");
        std::vector<double> times;
        for (int pass = 0; pass < passes; ++pass)
            times.push_back(first + pass * period);
        return times;
    }

    std::pair<float, float> hertzRange(const Value& value) const
    {
        const std::vector<double> hertz = value.numbers();
        // Glides work by ratio, so neither end may be zero.
        if (hertz.size() != 2 || hertz[0] <= 0 || hertz[1] <= 0)
            value.fail("expected two frequencies");
        return {float(hertz[0]) * mPitch, float(hertz[1]) * mPitch};
    }

    static void allowKeys(const Value& layer, std::vector<std::string_view> own)
    {
        own.insert(own.end(), {"at", "gain", "repeat", "every"});
        layer.allowKeys(own);
    }
    static float gainOf(const Value& layer) { return float(layer["gain"].number(1)); }
    double stepOf(const Value& layer) const { return layer["step"] ? readSeconds(layer["step"]) : mStep; }

    Value mRecipe;
    float mPitch;
    double mStep = kDefaultStep;
    // Seconds; 0 for a sound that does not loop.
    double mLoop = 0;
    Track mTrack;
    // Holds a reference to mTrack, so a copied Performance would still play into the first one's
    // track.
    Percussion mPercussion{mTrack};
};

} // namespace

std::vector<float> synthesise(const Value& recipe)
{
    // Comes before playing, so that a misspelt key is a fault and not a silent default.
    recipe.allowKeys({"for", "layers", "step", "tempo", "chords", "loop", "shift", "room", "level"});
    std::vector<float> samples = Performance(recipe).master();
    if (samples.empty())
        recipe.fail("this sound is silent");
    return samples;
}

std::string makeSound(const Asset& asset)
{
    return encodeMp3(synthesise(asset.recipe));
}

} // namespace painter
