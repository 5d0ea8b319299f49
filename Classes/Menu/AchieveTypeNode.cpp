/*
 * Draws one group's tab from two sources: the configuration gives the name and the total, the
 * player's record gives the progress. The constructor makes both bar sprites hidden and only then
 * calls updatePercent, which sets their visibility without a null check. The red mark is
 * different: its sprite is made the first time it is needed and afterwards only shown or hidden.
 */
#include "Menu/AchieveTypeNode.h"

#include "Data/AchieveConfig.h"
#include "Data/AchieveMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Lookup.h"
#include "Part/WidgetKit.h"

/// Offsets from the tab's centre.
namespace SrcMenuAchieve {
constexpr Rect kTopThird{0, 0, -1, -1.0f / 3};
constexpr Rect kBottomThird{0, -2.0f / 3, -1, -1.0f / 3};
// Both looks are cut from the same picture, so a change of its layout needs both thirds adjusted
// together.
const SpriteInfo spTabNormal{"image_menu_rank_bt_switch.png", {}, Anchor::kMiddle, kTopThird};
const SpriteInfo spTabChosen{"image_menu_rank_bt_switch.png", {}, Anchor::kMiddle, kBottomThird};
const LabelSystemInfo lbTabName{24, {109, 18, 11}, {0, 0}};
const SpriteInfo spTabMark{"image_lobby_red_mark.png", {47, 16}};
const SpriteInfo spTabBarBg{"image_lobby_spr_achieve_bg.png", {-61, -28}, Anchor::kLeft};
const SpriteInfo spTabBar{"image_lobby_spr_achieve.png", {-61, -28}, Anchor::kLeft};
constexpr float kNameWidth = 150;
constexpr float kMarkBeat = 1.1f;
constexpr float kMarkBeatSeconds = 0.3f;
constexpr unsigned kMarkBeats = 5;
} // namespace SrcMenuAchieve

using namespace SrcMenuAchieve;

AchieveTypeNode::AchieveTypeNode(uint32_t uid, int groupId) : mUid(uid), mGroupId(groupId)
{
    mBackground = addChild(LoadSprite(spTabNormal));
    const AchieveGroup* group = findValue(AchieveConfig::Get()->groups(), groupId);
    // A group that the configuration doesn't hold gets an empty name; the tab is still built and
    // can be tapped.
    addChild(LoadLabel(lbTabName, group ? group->catalog : ""))->setShrinkWidth(kNameWidth);
    mBarBackground = addChild(hidden(LoadSprite(spTabBarBg)));
    mBar = addChild(hidden(LoadSprite(spTabBar)));
    updatePercent();
    updateMark();
}

void AchieveTypeNode::updatePercent()
{
    AchievePlayer* player = DataMng::Get()->achievements().getPlayer(mUid);
    const AchieveEleGroup* progress = player ? player->getGroup(mGroupId) : nullptr;
    const AchieveGroup* group = findValue(AchieveConfig::Get()->groups(), mGroupId);
    // Progress can be missing at three levels: no player record, no such group in it, or a sum of
    // 0. The configured group must exist too and have a total other than 0. Otherwise the bar and
    // its background both stay hidden.
    const bool shown = progress && progress->sum != 0 && group && group->total != 0;
    mBarBackground->setVisible(shown);
    mBar->setVisible(shown);
    if (!shown)
        return;
    cutBar(mBar, spTabBar, progress->completion);
}

void AchieveTypeNode::updateMark()
{
    // For another player's record this does nothing, so a mark set through setMark stays as it
    // was.
    if (mUid == DataMng::Get()->self->uid)
        setMark(DataMng::Get()->achievements().hasNewAchieve(mGroupId));
}

void AchieveTypeNode::setMark(bool shown)
{
    if (!shown) {
        if (mMark)
            mMark->setVisible(false);
        return;
    }
    if (!mMark)
        mMark = addChild(LoadSprite(spTabMark));
    mMark->setVisible(true);
    // A second call may come in the middle of a beat, so the old run is stopped before the new one
    // starts. Five beats of 0.3 seconds up and 0.3 down last 3 seconds, and each ends at scale 1,
    // so the mark rests at its normal size.
    mMark->stopAllActions();
    mMark->run(repeat(sequence(scaleTo(kMarkBeatSeconds, kMarkBeat), scaleTo(kMarkBeatSeconds, 1)), kMarkBeats));
}

void AchieveTypeNode::selected(bool chosen)
{
    ResetSprite(mBackground, chosen ? spTabChosen : spTabNormal);
}

Rect AchieveTypeNode::getRect() const
{
    // The tab's position is its centre, so half the size is taken off to get the lower-left
    // corner: a background of 160 by 70 at (90, 410) gives a corner at (10, 375). The tab list
    // tests taps against this in its container's space.
    const Size size = mBackground->size();
    return {position() - Vec2{size.width / 2, size.height / 2}, size};
}
