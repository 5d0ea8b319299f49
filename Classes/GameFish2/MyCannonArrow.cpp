/*
 * Places an arrow by seat, lets it hop on the spot and then removes it. Seats 0 and 1 are at the
 * bottom, 2 and 3 at the top; even seats are on the left.
 */
#include "GameFish2/MyCannonArrow.h"

#include "Config/DesignScreen.h"
#include "GameFish2/Cannon.h"
#include "velk_engine2dx/Kit.h"

namespace {

constexpr float kSideInset = 400;
constexpr float kBottomY = 164;
constexpr float kTopInset = 170;
constexpr float kScale = 1.3f;
constexpr float kHopHeight = 30;
constexpr int kHops = 4;

} // namespace

MyCannonArrow::MyCannonArrow(int seat)
{
    const bool bottom = seat < 2;
    const float x = seat % 2 == 0 ? kSideInset : ccex::P::width() - kSideInset;
    setPosition({x, bottom ? kBottomY : ccex::P::height() - kTopInset});

    Sprite* arrow = addChild(LoadSprite(SrcCannon::spArrow));
    arrow->setScale(kScale);
    // The picture points up; above a bottom cannon it has to point down at it.
    if (bottom)
        arrow->setRotation(180);
    // The empty offset brings each hop back to its start. Hops and removal share kSeconds, so the
    // arrow goes as its fourth hop ends.
    arrow->run(jumpBy(kSeconds, {}, kHopHeight, kHops));
    scheduleOnce("onRemove", kSeconds, [this] { removeFromParent(); });
}
