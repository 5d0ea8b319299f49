/*
 * Builds the player's avatar, name, VIP level and score once, and then refreshes them in place
 * from the data hub. The constructor creates the widgets, fills them through the same two update
 * methods that owners call later, and starts two decorative stars. The stars run on endless
 * actions of their own and take no part in the updates.
 */
#include "Part/SimpleProfileNode.h"

#include "Audio.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Part/ActiveNumber.h"
#include "Part/AvatarIcon.h"
#include "Part/WidgetKit.h"
#include "Screens.h"
#include "shared/android/Random.h"
#include "velk/Convert.h"

namespace Src {
constexpr Vec2 posAvatar{50, 50};
const SpriteInfo spVipWord{"image_menu_vip_vip_icon.png", {178, 48}};
const SpriteInfo spVipEmblem{"image_prop_vip.png", {136, 50}};
const SpriteInfo spCoin{"image_prop_1.png", {137, 13}, Anchor::kMiddle, kUpperHalf};
const LabelSystemInfo lbName{20, {239, 175, 53, 222}, {121, 66}, Anchor::kBottomLeft};
constexpr float nameWidth = 180;
const LabelAtlasInfo lbVipLevel{"image_num_num_4.png", '0', 10, {200, 48}, Anchor::kLeft};
const LabelAtlasInfo lbScore{"image_num_num_12.png", '0', 10, {161, 0}, Anchor::kBottomLeft};
/// A star's way round the left of the coin.
constexpr Vec2 posGlintStart{137, 0};
constexpr Bezier pathGlint{{119, 0}, {119, 28}, {137, 28}};
} // namespace Src

SimpleProfileNode::SimpleProfileNode()
{
    // The update methods write through the pointers that these two calls set, so the building has
    // to come first.
    buildAvatar();
    buildTexts();
    updateScore();
    updateInfo();
    _showStars();
}

void SimpleProfileNode::updateInfo()
{
    // The hub's `self` is dereferenced unchecked, so it must be set before this node is built or
    // updated.
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    mName->setText(self.getName());
    mVipLevel->setText(velk::NumToString(self.vipLevel));
    mAvatar->update(self.avatarId, self.customAvatarVersion);
    // The frame round the avatar follows the VIP level, so a change of level needs this call as
    // well as the new text.
    mAvatar->setFrame(self.vipLevel);
}

void SimpleProfileNode::updateScore()
{
    mScore->setNumberActive(DataMng::Get()->self->getScoreShow(), 0.5f, true);
}

void SimpleProfileNode::buildAvatar()
{
    const auto openProfile = withPressSound([] { Screens::openProfile(nullptr); });
    mAvatar = addChild(placed(new AvatarIcon(DataMng::Get()->self->uid, 0, 0, 0, openProfile), Src::posAvatar));
    mAvatar->setMark(true);
}

void SimpleProfileNode::buildTexts()
{
    addChild(scaled(LoadSprite(Src::spVipWord), 0.38f));
    addChild(scaled(LoadSprite(Src::spVipEmblem), 0.425f));
    addChild(scaled(LoadSprite(Src::spCoin), 0.2125f));

    // Starts empty; updateInfo() puts the name in.
    mName = addChild(LoadLabel(Src::lbName, ""));
    mName->setOutline(Src::lbName.color, 1);
    mName->setShrinkWidth(Src::nameWidth);
    mVipLevel = addChild(scaled(LoadLabel(Src::lbVipLevel), 0.38f));
    mScore = addChild(new ActiveNumber(Src::lbScore, 0, 0));
}

void SimpleProfileNode::_showStars()
{
    // Both stars begin at scale 0 and stay unseen until their first scaleTo.
    Sprite* onEmblem = addChild(makeStar(Src::spVipEmblem.position, 0));
    Sprite* onCoin = addChild(makeStar(Src::spCoin.position, 0));
    // The turning runs as a separate action beside the cycles below, at 30 degrees a second, so
    // that it does not restart with them.
    for (Sprite* star : {onEmblem, onCoin})
        star->run(forever(rotateBy(1, 30)));

    // Moves the star to a random offset from the emblem's position. It runs while the star's scale
    // is 0, so the jump is not seen.
    const Action wander = callWithNode([](Node& star) {
        velk::Random& random = *Zorv::GetRandom();
        star.setPosition(Src::spVipEmblem.position + Vec2{random.nextBelow(12), random.nextBelow(12)});
    });
    onEmblem->run(forever(sequence(delay(1), wander, scaleTo(0.3f, 0.4f), scaleTo(0.5f, 0))));
    // The path ends above the coin, so each round first puts the star back at the start, again
    // while its scale is 0. A round takes 0.4 + 0.8 + 0.6 + 1 = 2.8 seconds.
    onCoin->run(forever(sequence(place(Src::posGlintStart), scaleTo(0.4f, 0.4f), bezierTo(0.8f, Src::pathGlint),
                                 scaleTo(0.6f, 0), delay(1))));
}
