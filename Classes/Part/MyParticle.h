/// Particle systems that fill a given area. The caller adds them.
#pragma once

#include "engine/Particles.h"

class MyParticle {
public:
    /// Sparks over a button, clear of its edges.
    static engine::Particles* LoadBtnParticle(engine::Rect area, int totalParticles, int speed, float life,
                                              float startSize, engine::ColorF startColor);
    /// Snow.
    static engine::Particles* LoadScreenParticle(engine::Rect area, int totalParticles, int speed, engine::Vec2 gravity,
                                                 float life, engine::ColorF startColor);
};
