/*
 * Builds one cell from three stacked sprites and places it at its spot on the ring. The
 * constructor looks up the cell's kind and colour once, and these pick the pictures. After that
 * setOn, act and win work only on the overlay: setOn stores the lasting state in mOn, act returns
 * to that state after its flash, and win blinks without changing it.
 */
#include "GameNineLights/NLRoundLight.h"

#include "Rules/NLPlaying.h"
#include "velk_engine2dx/Kit.h"

namespace SrcNLRoundLight {
/// By colour: yellow, green, red and the lotus's.
const SpriteInfo spPlates[] = {
    {"image_nine_color_0.png"}, {"image_nine_color_1.png"}, {"image_nine_color_2.png"}, {"image_nine_color_3.png"}};
// Shares its index with spPlates, though the file numbers start at 1 here: colour 0 takes plate 0
// and overlay 1.
const SpriteInfo spLit[] = {
    {"image_nine_out_on_1.png"}, {"image_nine_out_on_2.png"}, {"image_nine_out_on_3.png"}, {"image_nine_out_on_4.png"}};
/// By kind: panda, elephant, tiger, lion and lotus.
const SpriteInfo spKinds[] = {{"image_nine_kind_0.png", {0, 6}},
                              {"image_nine_kind_1.png", {0, 6}},
                              {"image_nine_kind_2.png", {0, 6}},
                              {"image_nine_kind_3.png", {0, 6}},
                              {"image_nine_kind_4.png", {0, 6}}};

/// Clockwise from the middle of the top edge.
constexpr Vec2 posRing[NLPlaying::kRingSize] = {
    {667, 696},  {815, 696},  {963, 696},  {1111, 696}, {1259, 696}, {1259, 589}, {1259, 482},
    {1259, 375}, {1259, 268}, {1259, 161}, {1259, 54},  {1111, 54},  {963, 54},   {815, 54},
    {667, 54},   {519, 54},   {371, 54},   {223, 54},   {75, 54},    {75, 161},   {75, 268},
    {75, 375},   {75, 482},   {75, 589},   {75, 696},   {223, 696},  {371, 696},  {519, 696},
};

constexpr uint8_t kFadedOpacity = 154;
constexpr float kBlinkSeconds = 2;
constexpr int kBlinks = 6;
} // namespace SrcNLRoundLight

using namespace SrcNLRoundLight;

Vec2 NLRoundLight::ringPlace(int cell)
{
    return posRing[size_t(std::clamp(cell, 0, NLPlaying::kRingSize - 1))];
}

NLRoundLight::NLRoundLight(int cell)
{
    // Clamped before it indexes the tables, so cell -1 becomes cell 0.
    mCell = std::clamp(cell, 0, NLPlaying::kRingSize - 1);
    mKind = NLPlaying::Kind[size_t(mCell)];
    mColour = NLPlaying::Color[size_t(mCell)];
    addChild(LoadSprite(spPlates[mColour]));
    // Added between the plate and the kind's picture, so that the light lies behind the animal.
    mOverlay = addChild(LoadSprite(spLit[mColour]));
    mOverlay->setVisible(false);
    addChild(LoadSprite(spKinds[mKind]));
    setPosition(ringPlace(mCell));
}

void NLRoundLight::setOn(bool on)
{
    mOn = on;
    // Ends a running flash or blink, whose later steps would otherwise change the overlay again.
    mOverlay->stopAllActions();
    mOverlay->setVisible(on);
    mOverlay->setOpacity(255);
}

void NLRoundLight::act(float fade)
{
    mOverlay->setVisible(true);
    mOverlay->setOpacity(255);
    // A cell that is off hides its overlay rather than draw it clear.
    mOverlay->run(sequence(fadeTo(fade, kFadedOpacity), call([this] {
                               // mOn is read when the fade ends, not when it starts.
                               mOverlay->setOpacity(255);
                               mOverlay->setVisible(mOn);
                           })));
}

void NLRoundLight::win()
{
    mOverlay->stopAllActions();
    mOverlay->setVisible(true);
    mOverlay->setOpacity(255);
    mOverlay->run(blink(kBlinkSeconds, kBlinks));
}
