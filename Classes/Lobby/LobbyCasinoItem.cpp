/*
 * Overlays a room card with a lock while the player's level is too low, and with a VIP badge if
 * the room is reserved. The two share one spot in time: the badge stays hidden until the lock
 * goes. A locked card polls the player's level on a timer and opens itself, so the list need not
 * be rebuilt after a level-up. RowX is independent of this and only computes card positions.
 */
#include "Lobby/LobbyCasinoItem.h"

#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Rooms.h"
#include "Lobby/VipOnlyNode.h"
#include "Protocol/GameKind.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLobbyCasinoItem {
const SpriteInfo spLock{"image_room_lock.png", {0, -105}};
const SpriteInfo spLockShuihu{"image_room_lock1.png", {0, -115}};
const SpriteInfo spLockYZM{"image_room_lock1.png", {0, -128}};
constexpr float kLockScaleYZM = 1.1020408f;

const LabelSystemSimInfo lbUnlock{26};
const Vec2 kUnlockLabel{0, -130};
const Vec2 kUnlockLabelShuihu{0, -150};
const Vec2 kUnlockLabelYZM{0, -160};

const Vec2 kVipBadge{0, -166};
constexpr float kVipBadgeDropShuihu = 30;
constexpr float kVipBadgeDropYZM = 40;

constexpr int kOverlayZ = 120;
constexpr float kUnlockCheckSeconds = 2;

constexpr float kStep = 325;
constexpr float kSqueezedWidth = 1234;
} // namespace SrcLobbyCasinoItem

namespace {

int ownLevel()
{
    return DataMng::Get()->self->level;
}

} // namespace

float LobbyCasinoItem::RowX(int index, int count)
{
    using namespace SrcLobbyCasinoItem;
    // Four cards need 4 * 325 = 1300 and fit in 1334; five would need 1625, so their step becomes
    // 1234 / 5 = 246.8.
    const float step = kStep * float(count) > kRowWidth ? kSqueezedWidth / float(count) : kStep;
    // Centres the span between the first and last card: one card stands at 667, and four run from
    // 179.5 to 1154.5.
    return (kRowWidth - step * float(count - 1)) / 2 + step * float(index);
}

LobbyCasinoItem::LobbyCasinoItem(int index, const CRoomBase* room, int gameKind) : mRoom(room), mIndex(index)
{
    // The lock comes first, because buildVipBadge reads mLock to choose whether the badge is
    // visible.
    if (ownLevel() < mRoom->levelNeeded)
        buildLock(gameKind);
    if (mRoom->vipOnlyLevel != 0)
        buildVipBadge(gameKind);
}

void LobbyCasinoItem::buildLock(int gameKind)
{
    using namespace SrcLobbyCasinoItem;

    // One node holds both the lock picture and its label, so unlocking removes them in a single
    // call.
    mLock = addChild(new Node, kOverlayZ);
    Vec2 labelAt = kUnlockLabel;
    if (gameKind == kGameWaterMargin) {
        mLock->addChild(LoadSprite(spLockShuihu));
        labelAt = kUnlockLabelShuihu;
    } else if (gameKind == kGameThreeBoard) {
        mLock->addChild(LoadSprite(spLockYZM))->setScale(kLockScaleYZM);
        labelAt = kUnlockLabelYZM;
    } else {
        mLock->addChild(LoadSprite(spLock));
    }
    mLock->addChild(LoadLabel(lbUnlock, TextMng::getFmt("LevelUnlock_D", mRoom->levelNeeded)))->setPosition(labelAt);
    schedule("unlock", kUnlockCheckSeconds, [this](float) { checkUnlock(); });
}

void LobbyCasinoItem::buildVipBadge(int gameKind)
{
    using namespace SrcLobbyCasinoItem;

    Vec2 at = kVipBadge;
    if (gameKind == kGameWaterMargin)
        at.y -= kVipBadgeDropShuihu;
    else if (gameKind == kGameThreeBoard)
        at.y -= kVipBadgeDropYZM;
    mVipBadge = addChild(new VipOnlyNode, kOverlayZ);
    mVipBadge->setPosition(at);
    mVipBadge->setVisible(!mLock);
}

void LobbyCasinoItem::checkUnlock()
{
    if (ownLevel() < mRoom->levelNeeded)
        return;
    mLock->removeFromParent();
    // Cleared because isLocked tests this pointer.
    mLock = nullptr;
    if (mVipBadge)
        mVipBadge->setVisible(true);
    // The timer must not fire again: mLock is null now, and another pass would call through it.
    cancelTimer("unlock");
}
