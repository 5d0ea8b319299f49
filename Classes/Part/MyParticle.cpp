/*
 * Loads a particle file and overwrites its count, speed, life, start colour and source to suit the
 * given area. The two loaders share `fillArea` and then add what is their own: a start size and a
 * margin for sparks, gravity for snow.
 */
#include "Part/MyParticle.h"

#include "Part/WidgetKit.h"

namespace {

constexpr float kButtonMargin = 10;

Particles* fillArea(const char* file, Rect area, int totalParticles, int speed, float life, ColorF startColor)
{
    auto* particles = placed(new Particles(file), {});
    Emitter& emitter = particles->emitter();
    const Vec2 centre = area.centre();
    emitter.count = totalParticles;
    emitter.speed.mean = float(speed);
    emitter.life.mean = life;
    emitter.startColor.mean = startColor;
    // The source is a centre and the reach to either side of it. For an area from x = 0 to 101 the
    // centre is 50.5 and the reach 101 - 50 = 51, since the fraction is cut off first.
    emitter.source = {centre, {area.maxX() - std::trunc(centre.x), area.maxY() - std::trunc(centre.y)}};
    return particles;
}

} // namespace

Particles* MyParticle::LoadBtnParticle(Rect area, int totalParticles, int speed, float life, float startSize,
                                       ColorF startColor)
{
    Particles* sparks = fillArea("par/bt_particle.plist", area, totalParticles, speed, life, startColor);
    sparks->emitter().startSize.mean = startSize;
    // Shortens the reach on each side, so the area must be more than 20 wide and high to leave
    // any.
    sparks->emitter().source.variance -= {kButtonMargin, kButtonMargin};
    return sparks;
}

Particles* MyParticle::LoadScreenParticle(Rect area, int totalParticles, int speed, Vec2 gravity, float life,
                                          ColorF startColor)
{
    Particles* snow = fillArea("par/snow_particle.plist", area, totalParticles, speed, life, startColor);
    snow->emitter().gravity = gravity;
    return snow;
}
