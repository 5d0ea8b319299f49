/*
 * Simulates and draws a stream of particles. Each update ages the living, removes the dead and
 * then lets new ones be born, up to the emitter's count. A particle moves relative to the place
 * the node had at its birth, and draw makes up for what the node has moved since, so a moving
 * emitter leaves a trail. The random numbers come from a per-node state, so a node's sequence
 * follows from its seed.
 */
#include "engine/Particles.h"

#include "particles/ParticleFile.h"
#include "render/Renderer.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {
namespace {

// Lower bound for a particle's life and for the mean life in the birth rate; both are divided by.
constexpr float kShortestLife = 0.01f;

/// Seeds differ from node to node, and are the same in every run.
uint32_t nextSeed()
{
    static uint32_t seed = 0;
    return seed += 0x9E3779B9;
}

/// 0 to 1 over the first `share` of `progress`.
float ramp(float progress, float share)
{
    // A share of 0 gives 1 at once and is never divided by, as progress does not fall below 0
    // here.
    return progress < share ? progress / share : 1;
}

// Positive degrees turn clockwise with y up: at 90 the right side points down. The texture's (0,
// 0) goes to the top left corner.
Quad square(Vec2 centre, float size, float degrees, Color color)
{
    const Vec2 right = Vec2(std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))) * (size / 2);
    const Vec2 up(-right.y, right.x);
    return {{{centre - right + up, {0, 0}, color},
             {centre + right + up, {1, 0}, color},
             {centre + right - up, {1, 1}, color},
             {centre - right - up, {0, 1}, color}}};
}

} // namespace

// If the file does not load, the emitter and position keep their defaults, and updates start
// regardless.
Particles::Particles(const std::string& file) : mRandom(nextSeed())
{
    if (const std::optional<ParticleFile> loaded = ParticleFile::load(file)) {
        mEmitter = loaded->emitter;
        setPosition(loaded->position);
    }
    startUpdate();
}

void Particles::restart()
{
    mParticles.clear();
    mElapsed = 0;
    mOwed = 0;
    mEmitting = true;
}

void Particles::update(float seconds)
{
    for (Particle& particle : mParticles)
        age(particle, seconds);
    // Removal comes before emit, so the dead make room in the same frame, and newborns are not
    // aged by the full frame. It also keeps age below life for colorOf and draw.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (mEmitting)
        emit(seconds);
}

void Particles::emit(float seconds)
{
    // The last frame emits just for the time left: with a duration of 1, 0.9 elapsed and a step of
    // 0.2, that is 0.1. A negative duration never runs out.
    if (mEmitter.duration >= 0 && mElapsed + seconds >= mEmitter.duration) {
        seconds = std::max(0.f, mEmitter.duration - mElapsed);
        mEmitting = false;
    }
    mElapsed += seconds;

    const float life = std::max(mEmitter.life.mean, kShortestLife);
    // Without a rate, births balance deaths: 100 particles living 2 seconds make 50 a second.
    const float rate = mEmitter.rate > 0 ? mEmitter.rate : float(mEmitter.count) / life;
    const float room = std::max(0.f, float(mEmitter.count) - float(mParticles.size()));
    // Fractions carry over: 50 a second at 60 frames is 0.83 a frame, so some frames bear none.
    // The clamp to the free room keeps a full emitter from saving up births for a later burst.
    mOwed = std::clamp(mOwed + rate * seconds, 0.f, room);
    const int born = int(mOwed);
    mOwed -= float(born);

    // Births are spread over the frame, or a fast stream would come out in clumps.
    const Vec2 origin = born > 0 ? toWorld({}) : Vec2();
    for (int i = 0; i < born; ++i) {
        Particle& particle = mParticles.emplace_back(bear(origin));
        // Four births in 0.1 seconds start at ages 0, 0.025, 0.05 and 0.075. The factor stays
        // below 1, so none is born already dead.
        age(particle, std::min(seconds, particle.life) * float(i) / float(born));
    }
}

Particles::Particle Particles::bear(Vec2 origin)
{
    const Emitter& e = mEmitter;
    const float angle = toRadians(pick(e.angle));
    // One draw from -1 to 1 serves both sizes, so a particle that starts large for its kind also
    // ends large.
    const float size = pick({0, 1});
    const auto& [color, colorVariance] = e.startColor;
    return {.origin = origin,
            .position = {pick({e.source.mean.x, e.source.variance.x}), pick({e.source.mean.y, e.source.variance.y})},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(e.speed),
            .age = 0,
            .life = std::max(pick(e.life), kShortestLife),
            .startSize = std::max(0.f, e.startSize.mean + e.startSize.variance * size),
            .endSize = std::max(0.f, e.endSize.mean + e.endSize.variance * size),
            .tilt = pick(e.tilt),
            .spin = pick(e.spin),
            .startColor = {pick({color.r, colorVariance.r}), pick({color.g, colorVariance.g}),
                           pick({color.b, colorVariance.b}), pick({color.a, colorVariance.a})}};
}

void Particles::age(Particle& particle, float seconds) const
{
    const Vec2 before = particle.velocity;
    particle.velocity = (before + mEmitter.gravity * seconds) * std::exp(-mEmitter.drag * seconds);
    // Moves by the mean of the old and new velocity, which without drag is exact for constant
    // gravity at any frame length.
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.age += seconds;
}

float Particles::pick(Varied<float> value)
{
    // Unsigned overflow wraps by definition and is part of the sequence. The result is scaled to
    // -1 to 1, so a mean of 10 with a variance of 2 gives 8 to 12.
    mRandom = mRandom * 1664525 + 1013904223;
    return value.mean + value.variance * (float(mRandom) / float(UINT32_MAX) * 2 - 1);
}

Color Particles::colorOf(const Particle& particle) const
{
    const float progress = particle.age / particle.life;
    const auto channel = [&](float ColorF::*which, float factor = 1) {
        const float value = std::lerp(particle.startColor.*which, mEmitter.endColor.*which, progress) * factor;
        // Variance can push a channel outside 0 to 1, and an unclamped value would not fit the
        // byte.
        return uint8_t(std::clamp(value, 0.f, 1.f) * 255);
    };
    // Fractions of the life: with fadeIn 0.2, a particle at 0.1 has half its alpha.
    const float presence = ramp(progress, mEmitter.fadeIn) * ramp(1 - progress, mEmitter.fadeOut);
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a, presence)};
}

void Particles::draw(Renderer& renderer, const Transform& transform)
{
    if (!renderer.isDrawing() || mParticles.empty())
        return;
    const Transform world = worldTransform();
    const glm::mat2 axes(world);
    if (glm::determinant(axes) == 0)
        return;
    const glm::mat2 toOwnAxes = glm::inverse(axes);
    const Color tint = shownColor();

    static std::vector<Quad> quads;
    quads.clear();
    for (const Particle& particle : mParticles) {
        // From the node's present place back to the birthplace, turned into the node's axes
        // because the transform is applied again when drawing. Flattened axes cannot be inverted,
        // hence the early return above.
        const glm::vec2 trail = toOwnAxes * (glm::vec2(particle.origin.x, particle.origin.y) - glm::vec2(world[3]));
        quads.push_back(square(particle.position + Vec2(trail.x, trail.y),
                               std::lerp(particle.startSize, particle.endSize, particle.age / particle.life),
                               particle.tilt + particle.spin * particle.age,
                               premultiplied(modulated(colorOf(particle), tint))));
    }
    const Blend blend = mEmitter.additive ? Blend{BlendFactor::One, BlendFactor::One} : kNormalBlend;
    renderer.drawQuads(Paint::of(*this, mEmitter.texture.get(), blend), transform, quads);
}

} // namespace engine
