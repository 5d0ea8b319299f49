/*
 * Gives the node the picture's size and anchor, and fades the picture down and up again around a
 * reset.
 */
#include "GameRound/BetPanelBG.h"

#include "velk_engine2dx/Kit.h"

namespace {

constexpr uint8_t kDimmed = 98;
constexpr float kFadeSeconds = 0.5f;

} // namespace

BetPanelBG::BetPanelBG(const SpriteInfo& picture) : mPicture(picture), mSprite(LoadSprite(picture))
{
    setAnchor(picture.anchor);
    setPosition(picture.position);
    setSize(mSprite->size());
    mSprite->setPosition({mSprite->size().width * picture.anchor.x, mSprite->size().height * picture.anchor.y});
    addChild(mSprite);
}

void BetPanelBG::switchBG()
{
    mAlt = !mAlt;
    // The reset runs between the two fades, while the board is at its dimmest.
    mSprite->run(sequence(fadeTo(kFadeSeconds, kDimmed), call([this] { ResetSprite(mSprite, mPicture); }),
                          fadeTo(kFadeSeconds, 255)));
}
