/*
 * Builds a winner's card in one pass from the machine's look and the player's details, then leaves
 * it to its own timers. The card waits below its parent's origin, rises, stays a moment and
 * removes itself, so its creator keeps no pointer to it. The two static helpers turn the win's
 * kind into words and an emblem picture.
 */
#include "GameSlots/SlotRewardItem.h"

#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "GameSlots/SlotJP.h"
#include "GameSlots/SlotUserRow.h"
#include "Part/AvatarIcon.h"
#include "Part/WidgetKit.h"
#include "Protocol/SlotMessages.h"
#include "shared/android/Random.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotRewardItem {
constexpr Vec2 kAvatarAt{42.5f, 66.5f};
constexpr float kAvatarScale = 0.7f;
const LabelSystemInfo kNameInfo{21, {255, 255, 255, 255}, {124, 65}, Anchor::kLeft, HAlign::Left};
const SpriteInfo kScoreIcon{"image_prop_1.png", {98, 45}, Anchor::kMiddle, {0, 0, -1, -0.5f}};
constexpr float kScoreIconScale = 0.2125f;
const LabelSystemInfo kScoreInfo{21, {0, 0, 0, 255}, {124, 30}, Anchor::kLeft, HAlign::Left};
// The strip starts at '/', the character just before '0', so the eleven glyphs are '/' and the ten
// digits. Level 7 is written "/7" and uses glyphs 0 and 8.
const LabelAtlasInfo kVipInfo{"image_num_num_5.png", '/', 11, {82, 80}, Anchor::kLeft};
constexpr Vec2 kEmblemAt{269, 65};
constexpr Vec2 kRibbonAt{269, 64};
const LabelSystemInfo kKindInfo{18, {255, 62, 0, 255}, {269, 32}};
const LabelAtlasInfo kAmountInfo{"image_num_num_9.png", '0', 10, {269, 65}};
constexpr float kOutline = 2;
constexpr int kEmblems = 6;
constexpr float kEmblemTurn = 1.6f;
constexpr float kRock = 11;
constexpr float kRockSeconds = 0.5f;
constexpr unsigned kRocks = 12;
constexpr float kWidestAmount = 100;

// With the values below, the card waits 1 second at y = -250, climbs 750 to y = 500 in 1 second
// and stays 2.2, about 4.2 seconds in all.
constexpr Vec2 kStart{1, -250};
constexpr float kRiseAfter = 1;
constexpr Vec2 kRise{0, 750};
constexpr float kRiseSeconds = 1;
constexpr float kStay = 2.2f;
} // namespace SrcSlotRewardItem

using namespace SrcSlotRewardItem;

// The winner must not be null. His name, score and level are written once here; later changes do
// not reach a card already shown.
SlotRewardItem::SlotRewardItem(const SlotJPLook& look, int kind, int64_t amount, int count,
                               const std::shared_ptr<CPlayerDetailInfo>& winner)
{
    const bool second = (Zorv::GetRandom()->next() & 1) != 0;
    addChild(LoadSprite(SpriteInfo{look.rewardBackgrounds[second ? 1 : 0], {0, 0}, Anchor::kBottomLeft}));
    auto* avatar = addChild(placed(
        new AvatarIcon(winner->uid, winner->avatarId, winner->customAvatarVersion, winner->vipLevel), kAvatarAt));
    avatar->setScale(kAvatarScale);
    Label* name = addChild(LoadLabel(kNameInfo, winner->getName()));
    name->setShadow(kBlack, {0, -2});
    addChild(LoadSprite(kScoreIcon))->setScale(kScoreIconScale);
    addChild(LoadLabel(kScoreInfo, std::to_string(winner->score)))->setOutline(kWhite, kOutline);
    addChild(LoadLabel(kVipInfo, "/" + std::to_string(winner->vipLevel)));
    addChild(LoadSprite(SpriteInfo{emblemOf(look, kind), kEmblemAt}))->run(forever(rotateBy(kEmblemTurn, 360)));
    addChild(LoadSprite(SpriteInfo{look.winRibbon, kRibbonAt}));
    addChild(LoadLabel(kKindInfo, kindText(look, kind, count)))->setOutline(kWhite, kOutline);
    StripLabel* shown = addChild(LoadLabel(kAmountInfo, std::to_string(amount)));
    // Only shrinks: an amount 125 wide is scaled by 0.8 to fit 100, and a narrower one keeps its
    // size.
    if (shown->size().width > kWidestAmount)
        shown->setScale(kWidestAmount / shown->size().width);
    // Twelve rocks of two half-second swings last 12 seconds, longer than the card, so the amount
    // is still rocking when the card goes.
    shown->run(repeat(sequence(rotateTo(kRockSeconds, kRock), rotateTo(kRockSeconds, -kRock)), kRocks));

    setPosition(kStart);
    scheduleOnce("Delay", kRiseAfter,
                 [this] { run(sequence(moveBy(kRiseSeconds, kRise), delay(kStay), removeSelf())); });
}

// The meaning of count depends on the kind: a number of games for a bonus, a key index for a full
// board, and nothing for a pool. The kinds come from two classes but are compared as one int, so
// their values must stay distinct. An unknown kind gives an empty text.
std::string SlotRewardItem::kindText(const SlotJPLook& look, int kind, int count)
{
    if (kind == SlotRewardBody::kBonusGame)
        return TextMng::getFmt("BonusTimes_D", count);
    // The remainder keeps the index in range: with eleven keys, a count of 13 picks key 2. The key
    // list must not be empty.
    if (kind == SlotRewardBody::kFullBoard)
        return TextMng::get(look.fullBoardKeys[size_t(count) % look.fullBoardKeys.size()]);
    if (kind == SlotOtherUserItem::kSmallPoolWin)
        return TextMng::get("HundredPeopleJP");
    if (kind == SlotOtherUserItem::kBigPoolWin)
        return TextMng::get("TenThousandPeopleJP");
    return {};
}

std::string SlotRewardItem::emblemOf(const SlotJPLook& look, int kind)
{
    // Kinds beyond the six emblems wrap round: kind 5 gives picture 6, kind 6 gives picture 1. The
    // kind must not be negative.
    return std::string(look.winEmblemPrefix) + std::to_string(kind % kEmblems + 1) + ".png";
}

SHRewardItem::SHRewardItem(int kind, int64_t amount, int count, const std::shared_ptr<CPlayerDetailInfo>& winner)
    : SlotRewardItem(kSHJPLook, kind, amount, count, winner)
{}

YZMRewardItem::YZMRewardItem(int kind, int64_t amount, int count, const std::shared_ptr<CPlayerDetailInfo>& winner)
    : SlotRewardItem(kYZMJPLook, kind, amount, count, winner)
{}
