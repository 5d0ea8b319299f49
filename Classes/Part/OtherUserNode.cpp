/*
 * Shows a player as a row with background, avatar, name, score and VIP level, plus a medal for
 * badges 1 to 3. `updateInfo` drives it: it settles the badge, refreshes the player's data, picks
 * the background, nudges the row and adjusts the medal. The medal hangs on the row itself, beside
 * `mContent`, which holds the rest of the foreground. `mBadge` remembers the last badge, so that a
 * repeated update leaves the medal alone.
 */
#include "Part/OtherUserNode.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "Part/ActiveNumber.h"
#include "Part/AvatarIcon.h"
#include "Part/WidgetKit.h"
#include "velk/Log.h"

namespace Src {
constexpr Vec2 avatarPos{47.5, 41.5};
constexpr Vec2 posBackground{-1, -10};
const SpriteInfo spOwnBackground{"image_menu_profile_item_bg.png", posBackground, Anchor::kBottomLeft};
/// By badge.
const SpriteInfo spBackgrounds[] = {
    {"image_menu_profile_other_bg.png", posBackground, Anchor::kBottomLeft},
    {"image_menu_profile_order1.png", posBackground, Anchor::kBottomLeft},
    {"image_menu_profile_order2.png", posBackground, Anchor::kBottomLeft},
    {"image_menu_profile_order3.png", posBackground, Anchor::kBottomLeft},
};
/// From badge 1. Half a pixel off the avatar's middle, so that the medals, an even number of pixels wide, lie on whole
/// pixels and draw together with the rows' other pictures.
constexpr Vec2 posMedal{47, 41.5};
const SpriteInfo spMedals[] = {
    {"image_menu_profile_1.png", posMedal},
    {"image_menu_profile_2.png", posMedal},
    {"image_menu_profile_3.png", posMedal},
};
const LabelSystemInfo lbName{21, kWhite, {129, 41}, Anchor::kBottomLeft, HAlign::Left};
/// Makes room for a VIP level of two digits.
constexpr float nameFarX = 140;
constexpr float nameWidth = 178;
const SpriteInfo spCoin{"image_prop_1.png", {103, 20}, Anchor::kMiddle, kUpperHalf};
const LabelSystemInfo lbScore{21, kWhite, {129, 6}, Anchor::kBottomLeft, HAlign::Left};
/// The glyph of "/" is the VIP mark.
const LabelAtlasInfo lbVip{"image_num_num_5.png", '/', 11, {87, 56}, Anchor::kLeft};
} // namespace Src

OtherUserNode::OtherUserNode()
{
    // Only a start; `updateInfo` puts the fitting picture into the same sprite.
    mBackground = addChild(LoadSprite(Src::spBackgrounds[0]));
    mContent = addChild(new velk::MyNode);
    mAvatar = mContent->addChild(scaled(placed(new AvatarIcon(0, 0, 0, 0), Src::avatarPos), 0.7f));

    mName = mContent->addChild(LoadLabel(Src::lbName, ""));
    mName->setShadow();
    mName->setShrinkWidth(Src::nameWidth);

    mContent->addChild(scaled(LoadSprite(Src::spCoin), 0.2125f));
    mScore = mContent->addChild(new ActiveNumber(Src::lbScore, 0, 0));
    mScore->systemLabel()->setShadow();
    mVipTag = mContent->addChild(LoadLabel(Src::lbVip));
    // Shared by all rows; the destructor takes one off and logs how many are left.
    ++sLiveCount;
}

OtherUserNode::~OtherUserNode()
{
    velk::Log::Verbose(velk::kTraceTag, "%s %d", "~OtherUserNode", --sLiveCount);
}

void OtherUserNode::updateInfo(uint32_t uid, int64_t scoreVariation, int badge)
{
    // Anything outside 0 to 3 counts as no badge. This also keeps the indexes into `spBackgrounds`
    // and, less one, `spMedals` within their arrays.
    if (badge < 0 || badge > std::ssize(Src::spMedals))
        badge = 0;

    mUid = uid;
    _updatePlayer(scoreVariation);
    // The player's own row has its own background whatever the badge, but still gets a medal.
    ResetSprite(mBackground, uid == DataMng::Get()->self->uid ? Src::spOwnBackground : Src::spBackgrounds[badge]);
    doAct();
    updateMedal(badge);
    // Stored after `updateMedal`, which compares the new badge with the old one.
    mBadge = badge;
}

void OtherUserNode::doAct()
{
    stopAllActions();
    run(sequence(moveBy(0.1f, {-10, 0}), moveBy(0.1f, {10, 0})));
}

void OtherUserNode::_updatePlayer(int64_t scoreVariation)
{
    const auto player = DataMng::Get()->players().getPlayer(mUid);
    if (!player) {
        velk::Log::Verbose(velk::kTraceTag, "%s null player, should not happened", "_updatePlayer");
        return;
    }

    mName->setText(player->getName());
    // Level 9 leaves the name at 129, level 10 moves it to 140. It is set both ways because a row
    // can be given another player.
    mName->setX(player->vipLevel > 9 ? Src::nameFarX : Src::lbName.position.x);
    // Level 12 becomes "/12", drawn as the VIP mark and two digits.
    mVipTag->setText(TextMng::Format("/%d", player->vipLevel));
    player->setScoreVar(scoreVariation);
    mScore->setNumber(player->getScoreShow(), true);
    mAvatar->resetUser(mUid, player->avatarId, player->customAvatarVersion, player->vipLevel);
}

// Only a row without a medal gets the drop: going from badge 0 to 2 plays it, from 2 to 1 just
// swaps the picture, and from 2 to 2 does nothing.
void OtherUserNode::updateMedal(int badge)
{
    if (badge == 0) {
        // The pointer is cleared along with the removal, so the next badge drops a new medal
        // instead of touching the old one.
        if (mMedal)
            std::exchange(mMedal, nullptr)->removeFromParent();
    } else if (!mMedal) {
        dropMedal(badge);
    } else if (badge != mBadge) {
        ResetSprite(mMedal, Src::spMedals[badge - 1]);
    }
}

/// The three medals land one after the other. Meanwhile the row lies above its neighbours, which the medal overlaps.
void OtherUserNode::dropMedal(int badge)
{
    mMedal = addChild(scaled(LoadSprite(Src::spMedals[badge - 1]), 2));
    // Keeps the medal unseen while it waits for its turn.
    mMedal->setOpacity(0);

    // Read before anything moves, so that the last step lands exactly on the place from the
    // descriptor.
    const Vec2 home = mMedal->position();
    // A drop takes 0.25 + 0.125 = 0.375 s, the same as the delay per badge, so each medal sets off
    // as the one before lands. Badge 3 waits 0.75 s and lands at 1.125 s, if the rows are updated
    // together.
    mMedal->run(sequence(delay(float(badge - 1) * 0.375f), call([this] { setZOrder(1); }),
                         spawn(moveTo(0.25f, home + Vec2{100, -50}).eased(ease::out(3)), fadeTo(0.125f, 255)),
                         call([] { Audio::getInstance()->play("sound_effect_shoo.mp3"); }),
                         spawn(scaleTo(0.125f, 1), moveTo(0.125f, home)), call([this] { setZOrder(0); })));
}
