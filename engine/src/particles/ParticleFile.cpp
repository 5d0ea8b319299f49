/*
 * Turns a property list into an Emitter and a position. Dictionary looks up the values by key and
 * throws on a malformed number, readEmitter checks what an emitter cannot do without, and load
 * turns a std::runtime_error into a reported fault and an empty result.
 */
#include "particles/ParticleFile.h"

#include "PropertyList.h"
#include "engine/Diagnostics.h"

#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

constexpr float kMostParticles = 10000;

class Dictionary {
public:
    explicit Dictionary(const std::string& file) : mList(file) {}

    std::string text(const std::string& key) const { return mList[key].child_value(); }
    // A boolean is held in the name of its element, not in its text.
    bool flag(const std::string& key) const { return std::string_view(mList[key].name()) == "true"; }

    // A missing key gives the fallback, but a key that is there must hold a finite number and
    // nothing else: "1.5x" stops before the x and is refused, and so are "inf" and an empty text.
    float number(const std::string& key, float fallback = 0) const
    {
        if (!has(key))
            return fallback;
        const std::string digits = text(key);
        float value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
            throw std::runtime_error(key + " is not a number");
        return value;
    }

    // The key "life" reads life and lifeVariance; whichever is missing counts as 0.
    Varied<float> varied(const std::string& key) const { return {number(key), number(key + "Variance")}; }

    // The suffix goes after the axis: "source" with "Variance" reads sourceXVariance and
    // sourceYVariance.
    Vec2 point(const std::string& prefix, const std::string& suffix = "") const
    {
        return {number(prefix + "X" + suffix), number(prefix + "Y" + suffix)};
    }

    ColorF color(const std::string& prefix, const std::string& suffix, float fallback) const
    {
        // Built the same way: "start" with "Variance" reads startRedVariance. The caller's
        // fallback stands in for each missing channel, 1 for a colour and 0 for a variance.
        const auto channel = [&](const char* name) { return number(prefix + name + suffix, fallback); };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

    bool has(const std::string& key) const { return !mList[key].empty(); }

private:
    PropertyList mList;
};

Emitter readEmitter(const Dictionary& file)
{
    const float count = file.number("count");
    // Checked before the cast to int, which drops the fraction: 12.7 becomes 12, while 0.5 is
    // refused. A missing count or life reads as 0 and fails here too.
    if (count < 1 || count > kMostParticles || file.number("life") <= 0 || file.text("texture").empty())
        throw std::runtime_error("it needs a count, a life and a texture");
    // Without endSize the start's mean and variance serve for both, so a particle keeps its size
    // through life.
    return {.count = int(count),
            .rate = file.number("rate"),
            .duration = file.number("duration", Emitter::kEndless),
            .life = file.varied("life"),
            .source = {file.point("source"), file.point("source", "Variance")},
            .angle = file.varied("angle"),
            .speed = file.varied("speed"),
            .gravity = file.point("gravity"),
            .drag = file.number("drag"),
            .startSize = file.varied("startSize"),
            .endSize = file.varied(file.has("endSize") ? "endSize" : "startSize"),
            .tilt = file.varied("tilt"),
            .spin = file.varied("spin"),
            .startColor = {file.color("start", "", 1), file.color("start", "Variance", 0)},
            .endColor = file.color("end", "", 1),
            .fadeIn = file.number("fadeIn"),
            .fadeOut = file.number("fadeOut"),
            .texture = textures::load(file.text("texture")),
            .additive = file.flag("additive")};
}

} // namespace

std::optional<ParticleFile> ParticleFile::load(const std::string& name)
{
    try {
        const Dictionary dictionary(name);
        ParticleFile file{readEmitter(dictionary), {dictionary.number("x"), dictionary.number("y")}};
        // A texture that came back null ends in nullopt as well.
        if (file.emitter.texture)
            return file;
    } catch (const std::runtime_error& error) {
        reportFault(Fault::Asset, name + ": " + error.what());
    }
    return std::nullopt;
}

} // namespace engine
