/// A fountain of small pictures, described by an XML property list.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

/// Channels from 0 to 1.
struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

/// Each particle draws its own value, up to `variance` either side of `mean`.
template <typename T>
struct Varied {
    T mean{};
    T variance{};
};

/// What a particle file says. Times are seconds and lengths design units.
struct Emitter {
    static constexpr float kEndless = -1;

    /// The most particles alive at once.
    int count = 0;
    /// Particles a second; with 0, as many as keep `count` alive.
    float rate = 0;
    /// How long it emits.
    float duration = kEndless;
    Varied<float> life;

    /// Where particles are born, from the node's origin.
    Varied<Vec2> source;
    /// Degrees anticlockwise from the right.
    Varied<float> angle;
    Varied<float> speed;
    Vec2 gravity;
    /// How fast a particle slows down: after 1 / `drag` seconds about a third of its speed is left.
    float drag = 0;

    Varied<float> startSize;
    Varied<float> endSize;
    /// Degrees clockwise, at birth and for each second.
    Varied<float> tilt;
    Varied<float> spin;
    Varied<ColorF> startColor{{}, {0, 0, 0, 0}};
    ColorF endColor;
    /// The shares of its life in which a particle appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0;

    TexturePtr texture;
    bool additive = false;
};

/// Emits from creation. Particles stay where they were born when the node moves, and so trail it.
class Particles : public Node {
public:
    /// The node starts at the position that the file gives. A file that does not load is a reported fault, and gives
    /// a node that emits nothing.
    explicit Particles(const std::string& file);

    /// Changes apply to the particles born afterwards: `stars->emitter().source.variance = {667, 375};`.
    Emitter& emitter() { return mEmitter; }

    /// The living particles play out.
    void stop() { mEmitting = false; }
    /// Drops the living particles and emits from the beginning.
    void restart();
    bool isEmitting() const { return mEmitting; }
    size_t livingCount() const { return mParticles.size(); }

protected:
    void onEnterFinished() override { startUpdate(); }
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    struct Particle {
        /// Where on screen the node was at its birth.
        Vec2 origin;
        Vec2 position;
        Vec2 velocity;
        float age, life;
        float startSize, endSize;
        float tilt, spin;
        ColorF startColor;
    };

    void emit(float seconds);
    Particle bear(Vec2 origin);
    void age(Particle& particle, float seconds) const;
    Color colorOf(const Particle& particle) const;
    float pick(Varied<float> value);

    Emitter mEmitter;
    std::vector<Particle> mParticles;
    uint32_t mRandom;
    float mElapsed = 0;
    /// The fraction of a particle that is carried over to the next frame.
    float mOwed = 0;
    bool mEmitting = true;
};

} // namespace engine
