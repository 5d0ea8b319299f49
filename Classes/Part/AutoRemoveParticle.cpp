/*
 * Plays a particle file and leaves the parent after the emitter's duration plus the longest life a
 * particle can have.
 */
#include "Part/AutoRemoveParticle.h"

#include "engine/Particles.h"

AutoRemoveParticle::AutoRemoveParticle(const std::string& plistFile)
{
    const engine::Emitter& emitter = addChild(new engine::Particles(plistFile))->emitter();
    const float seconds = emitter.duration + emitter.life.mean + emitter.life.variance;
    scheduleOnce("OnAutoRemove", std::max(seconds, 0.0f), [this] { removeFromParent(); });
}
