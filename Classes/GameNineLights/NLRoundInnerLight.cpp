#include "GameNineLights/NLRoundInnerLight.h"

#include "Rules/NLPlaying.h"
#include "velk_engine2dx/Kit.h"

namespace SrcNLRoundInnerLight {
const SpriteInfo spPlate{"image_nine_in_bg1.png"};
const SpriteInfo spLit{"image_nine_in_bg2.png"};
/// By special kind.
const SpriteInfo spIcons[] = {{"image_nine_in_0.png"}, {"image_nine_in_1.png"}, {"image_nine_in_2.png"},
                              {"image_nine_in_3.png"}, {"image_nine_in_4.png"}, {"image_nine_in_5.png"},
                              {"image_nine_in_6.png"}, {"image_nine_in_7.png"}, {"image_nine_in_8.png"}};
/// Light 0 stands at the top, upside down, and each next one a sixteenth further round.
constexpr float kFirstTurn = 180;
constexpr float kTurnStep = 22.5f;
constexpr uint8_t kHalfOpacity = 122;
} // namespace SrcNLRoundInnerLight

using namespace SrcNLRoundInnerLight;

NLRoundInnerLight::NLRoundInnerLight(int index)
{
    mSpecial = NLPlaying::Special.at(size_t(index));
    addChild(LoadSprite(spPlate));
    mOverlay = addChild(LoadSprite(spLit));
    mOverlay->setVisible(false);
    addChild(LoadSprite(spIcons[mSpecial]));
    setRotation(kFirstTurn + kTurnStep * float(index));
}

void NLRoundInnerLight::fade(float seconds)
{
    mOverlay->setVisible(true);
    mOverlay->setOpacity(255);
    // Gone, it hides rather than draw clear.
    mOverlay->run(sequence(fadeTo(seconds, kHalfOpacity), hide()));
}

void NLRoundInnerLight::setOn(bool on)
{
    mOverlay->stopAllActions();
    mOverlay->setVisible(on);
    mOverlay->setOpacity(255);
}
