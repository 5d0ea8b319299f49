/*
 * Builds a wheel lamp from its ring position and switches its picture. The constructor turns the
 * position into a colour and a car kind through the rule tables, and the colour then picks the
 * picture in showLook, which the other methods go through. The resting look is kept in mOn; act,
 * reset and win change the picture without touching it, so a later resume returns to what setOn
 * last chose.
 */
#include "GameCars/GCRoundLight.h"

#include "Rules/CarPlaying.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGCRoundLight {
/// By the game's colour: the lamp files number the colours the other way round.
const SpriteInfo spOff[] = {
    {"image_game_cars_round_l2.png"}, {"image_game_cars_round_l1.png"}, {"image_game_cars_round_l0.png"}};
const SpriteInfo spLit[] = {
    {"image_game_cars_round_on2.png"}, {"image_game_cars_round_on1.png"}, {"image_game_cars_round_on0.png"}};
/// By car kind.
const SpriteInfo spLogos[] = {{"image_game_cars_round_r0.png"},
                              {"image_game_cars_round_r1.png"},
                              {"image_game_cars_round_r2.png"},
                              {"image_game_cars_round_r3.png"}};

/// By ring position: the top row from its middle, then clockwise round the screen.
constexpr Vec2 posRing[CarPlaying::kRingSize] = {
    {666, 674}, {814, 674}, {962, 674}, {1110, 674}, {1258, 674}, {1258, 524}, {1258, 374}, {1258, 224},
    {1258, 74}, {1110, 74}, {962, 74},  {814, 74},   {666, 74},   {518, 74},   {370, 74},   {222, 74},
    {74, 74},   {74, 224},  {74, 374},  {74, 524},   {74, 674},   {222, 674},  {370, 674},  {518, 674},
};
/// How far a lamp flies out from its side of the ring.
constexpr float tFar = 200;
constexpr float kLeftColumn = 74;
constexpr float kRightColumn = 1258;
constexpr float kBottomRow = 74;
constexpr float kTopRow = 674;

constexpr float kBlinkSeconds = 0.13f;
constexpr unsigned kBlinks = 16;
} // namespace SrcGCRoundLight

namespace {

enum ZOrder { kLampZ, kLogoZ };

} // namespace

Vec2 GCRoundLight::ringPlace(int position)
{
    return SrcGCRoundLight::posRing[size_t(std::clamp(position, 0, CarPlaying::kRingSize - 1))];
}

// A corner lamp matches both a column and a row and flies out diagonally: position 20 at (74, 674)
// goes to (-126, 874) with no margin. The exact float comparisons hold because the places are
// copied from the table with these same values.
Vec2 GCRoundLight::spreadPlace(int position, float sideMargin)
{
    using namespace SrcGCRoundLight;
    Vec2 place = ringPlace(position);
    const float sideways = tFar + sideMargin;
    place.x += place.x == kLeftColumn ? -sideways : place.x == kRightColumn ? sideways : 0;
    place.y += place.y == kBottomRow ? -tFar : place.y == kTopRow ? tFar : 0;
    return place;
}

GCRoundLight::GCRoundLight(int position)
{
    using namespace SrcGCRoundLight;
    mPosition = std::clamp(position, 0, CarPlaying::kRingSize - 1);
    const auto index = size_t(mPosition);
    mColor = CarPlaying::ColorNo[index];
    mCarKind = CarPlaying::CarKind[index];
    mLamp = addChild(LoadSprite(spOff[mColor]), kLampZ);
    addChild(LoadSprite(spLogos[mCarKind]), kLogoZ);
    setPosition(ringPlace(mPosition));
}

void GCRoundLight::showLook(bool lit)
{
    ResetSprite(mLamp, lit ? SrcGCRoundLight::spLit[mColor] : SrcGCRoundLight::spOff[mColor]);
}

void GCRoundLight::act(float seconds)
{
    showLook(!mOn);
    // mOn is read when the timer fires, so a setOn call made meanwhile decides the look that
    // returns. With 0 seconds the opposite look stays until another call changes it.
    if (seconds > 0)
        scheduleOnce("OnResume", seconds, [this] { showLook(mOn); });
}

void GCRoundLight::setOn(bool on)
{
    if (on == mOn)
        return;
    mOn = on;
    showLook(mOn);
}

void GCRoundLight::reset()
{
    // The blinking of win runs on the lamp sprite, not on this node, so it has to be stopped
    // there.
    mLamp->stopAllActions();
    showLook(false);
}

void GCRoundLight::win()
{
    using namespace SrcGCRoundLight;
    const auto look = [this](bool lit) { return call([this, lit] { showLook(lit); }); };
    // One round takes 0.26 s, so 16 rounds last 4.16 s; the lit step comes last to leave the lamp
    // lit.
    mLamp->run(repeat(sequence(delay(kBlinkSeconds), look(false), delay(kBlinkSeconds), look(true)), kBlinks));
}
