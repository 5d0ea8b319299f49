/*
 * Requests the fishing rooms, copies the reply into the data hub, and lays out one card for each
 * room in a row that follows the finger. Letting go either enters a room, if the touch counts as a
 * tap, or starts a timer that glides the row to a resting place. The first card's position stands
 * for the whole row, since the cards move together. The two lock indices are static, so they
 * outlive the screen and let the next list tell whether the player has reached a further room.
 */
#include "Lobby/FishCasino.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/Channel.h"
#include "Config/RemoteConfig.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "Data/MsgTrans.h"
#include "Data/WireValues.h"
#include "GameScene.h"
#include "Lobby/LobbyCasinoItem.h"
#include "Lobby/LobbyFishItem.h"
#include "Lobby/OnLobbyEnterRoom.h"
#include "Protocol/FishingMessages.h"
#include "Reply.h"
#include "WaitLayer.h"
#include "engine/Particles.h"
#include "velk/Clock.h"
#include "velk_engine2dx/Kit.h"

namespace Src {
const SpriteInfo spBG{"image_game_fish_casinos_bg_v1.jpg", BasePoint::kMiddle};
} // namespace Src

namespace SrcFishCasino {
const SpriteInfo spTitle{"image_game_fish_casinos_fish_logo.png", {667, 685}};
constexpr const char* kMusic = "sound_fish_selectBg.mp3";
constexpr const char* kBubbles = "casino_bubble.plist";
constexpr const char* kPressSound = "sound_press_1.mp3";

constexpr float kTitleJump = 8;
constexpr float kTitleJumpSeconds = 0.5f;
constexpr int kTitleJumps = 2;

/// A player this rich starts the row one card on, so that the fifth room shows.
constexpr int64_t kRichScore = 999999;

/// A tap ends within 3 units of where the touch last was, and within 10 of where it began.
constexpr float kTapSlack = 3;
constexpr float kTouchSlack = 10;
constexpr int kSettleFrames = 10;

constexpr float kNameActSeconds = 0.4f;
constexpr float kNamePulse = 1.1f;
constexpr float kNamePulseSeconds = 0.2f;
constexpr float kNameRestSeconds = 1.2f;

constexpr const char* kSettle = "onEndAndMove";
constexpr const char* kNameActTimer = "OnNameAct";
} // namespace SrcFishCasino

using namespace SrcFishCasino;

namespace {

bool isNear(Vec2 a, Vec2 b, float slack)
{
    // Each axis is checked by itself, so the area is a square: with a slack of 3, an offset of (3,
    // 3) still counts as near.
    return std::abs(a.x - b.x) <= slack && std::abs(a.y - b.y) <= slack;
}

} // namespace

FishCasino::FishCasino()
{
    Audio::getInstance()->stopAllEffects();
    Audio::getInstance()->stopMusic();
    if (Version != Channel::kHyhd)
        Audio::getInstance()->playMusic(kMusic);
    addChild(LoadSprite(Src::spBG));
    buildTitle();
    const bool sent = ClientHelper::DoRequestFishList(
        awaitReply(this, [this](const res_fishing_list& reply) { _onListResult(reply); }));
    // A request that was not sent brings no reply, so the wait under that reply's id is ended
    // here.
    if (!sent)
        GameScene::Get()->waitLayer()->endWait(res_fishing_list::kId);
}

void FishCasino::buildTitle()
{
    if (RemoteConfig::Get()->k_banhao) {
        // An empty sprite stands in for the title because onLoadOK runs an action on mTitle
        // without checking it. For the same reason the title below is hidden, not left out.
        mTitle = addChild(new Sprite);
        return;
    }
    mTitle = addChild(LoadSprite(spTitle));
    mTitle->setVisible(Version != Channel::kMi);
}

void FishCasino::RebuildRooms(const res_fishing_list& reply)
{
    CFishGameInfo& game = *DataMng::Get()->games().getFishGame();
    const int level = DataMng::Get()->self->level;
    game.listTime = velk::Clock::wallSeconds();
    game.rooms.clear();
    for (const FishingCasinoInfo& record : reply.rooms) {
        CFishRoom& room = game.rooms.emplace_back();
        MsgTrans::Copy(room, record.base);
        size_t bets = 0;
        // The first zero chip, or the end of the array, ends the bets: {10, 50, 100, 0} gives
        // three. Levels and rewards are then read for those three alone, so index i means the same
        // bet in each list.
        while (bets < std::size(record.chips) && record.chips[bets] != 0)
            room.bets.push_back(record.chips[bets++]);
        for (size_t i = 0; i < bets; ++i) {
            room.unlockLevels.push_back(record.levelNeeded[i]);
            room.unlockVipLevels.push_back(record.vipLevelNeeded[i]);
            // A spoilt reward keeps its place, which is its bet's, with nothing to give.
            const ItemPair& reward = record.rewards[i].reward;
            room.unlockRewards.push_back(
                WireValues::item(reward.itemId, reward.count).value_or(CItemPair{reward.itemId, 0}));
        }
        room.unlockedCount = record.unlockedCount;
        room.reservedCounts = {record.reserved1[0], record.reserved1[1], record.reserved1[3]};
        room.reservedRates = {float(record.reserved2[0]), float(record.reserved2[1]), float(record.reserved2[2])};
        // The last room that passes wins, which is the highest when the rooms come in rising
        // order: at level 12, with rooms needing 1, 10 and 20, the index becomes 1.
        if (level >= room.levelNeeded)
            sCurrentLock = int(game.rooms.size()) - 1;
    }
    // On the first list there is nothing to compare with, so both indices are made equal and
    // onLoadOK marks no card.
    if (sLastLock == -1)
        sLastLock = sCurrentLock;
}

void FishCasino::_onListResult(const res_fishing_list& reply)
{
    // The order matters: onLoadOK reads both the rooms and the lock index that the rebuild sets.
    RebuildRooms(reply);
    onLoadOK();
}

void FishCasino::onLoadOK()
{
    mTitle->run(forever(jumpBy(kTitleJumpSeconds, {}, kTitleJump, kTitleJumps)));
    // Remembers the new index while handing back the old one. Going from 1 to 2 marks card 2; at
    // the next list both are 2 and nothing is marked.
    const int old = std::exchange(sLastLock, sCurrentLock);
    const auto& rooms = DataMng::Get()->games().getFishGame()->rooms;
    const int count = int(rooms.size());
    for (int i = 0; i < count; ++i) {
        // The card is given a pointer into the data hub's rooms, which holds only until
        // RebuildRooms clears them.
        auto* entry = addChild(new LobbyFishItem(i, &rooms[size_t(i)], i == sCurrentLock && old != sCurrentLock));
        entry->setPosition({kFirstX + kPitch * float(i), LobbyCasinoItem::kRowY});
        mEntries.push_back(entry);
    }
    // Without cards, no touches or timers may start, because onEndAndMove reads the first card
    // unchecked.
    if (count == 0)
        return;
    // Moves the row left by one pitch: the first card goes from 200 to -110, and the fifth from
    // 1440 to 1130, the fourth place.
    if (count > kShown && DataMng::Get()->self->score > kRichScore) {
        for (LobbyFishItem* entry : mEntries)
            entry->setX(entry->position().x - kPitch);
    }
    listenToTouches();
    addChild(new Particles(kBubbles));
    startNameAct();
}

void FishCasino::listenToTouches()
{
    AddOneByOneTouch(
        this, true, [this](const Touch& touch) { return onTouchBegan(touch); },
        [this](const Touch& touch) { onTouchMoved(touch); }, [this](const Touch& touch) { onTouchEnded(touch); });
}

bool FishCasino::onTouchBegan(const Touch& touch)
{
    // A new touch halts a glide that is still running, so the row does not move on under the
    // finger.
    mTouchDown = touch.location;
    mStep = 0;
    cancelTimer(kSettle);
    return true;
}

void FishCasino::onTouchMoved(const Touch& touch)
{
    mTarget = 0;
    mStep = 0;
    // The row follows the finger sideways without limit; settle brings it back into range on
    // release.
    for (LobbyFishItem* entry : mEntries)
        entry->setX(entry->position().x + touch.delta().x);
}

void FishCasino::onTouchEnded(const Touch& touch)
{
    // Going beyond either slack makes the touch a drag, which settles the row and enters no room.
    if (!isNear(touch.location, mTouchDown, kTapSlack) || !isNear(touch.start, touch.location, kTouchSlack)) {
        settle(touch);
        return;
    }
    // Converted because card positions are in this layer's coordinates. A position is taken as the
    // card's centre, so half the card's size is allowed to each side.
    const Vec2 start = toLocal(touch.start);
    for (size_t i = 0; i < mEntries.size(); ++i) {
        const Vec2 at = mEntries[i]->position();
        const Size card = LobbyFishItem::kCardSize;
        if (std::abs(start.x - at.x) <= card.width / 2 && std::abs(start.y - at.y) <= card.height / 2) {
            Audio::getInstance()->play(kPressSound);
            OnLobbyEnterRoom(int(i), kGameFishing);
            return;
        }
    }
}

void FishCasino::settle(const Touch& touch)
{
    if (mEntries.empty())
        return;
    const float first = mEntries.front()->position().x;
    const float last = mEntries.back()->position().x;
    const float lastX = kFirstX + kPitch * (kShown - 1);
    // The first card's place when the last card stands in the fourth place: with six cards, 200 -
    // 310 * 2 = -420. The count is cast to int so that fewer than four cards give a negative
    // number instead of wrapping. That puts `lowest` above kFirstX, so the clamp below takes the
    // smaller of the two to keep its bounds in order.
    const float lowest = kFirstX - kPitch * float(int(mEntries.size()) - kShown);
    // Goes to the nearer end. With six cards and the first at -200, the last is at 1350, 220 from
    // its place against 400 for the first, so the target is -420.
    if (first < kFirstX || last > lastX)
        mTarget = std::abs(last - lastX) <= std::abs(first - kFirstX) ? lowest : kFirstX;
    else
        mTarget = std::clamp(first + touch.delta().x, std::min(lowest, kFirstX), kFirstX);
    // A tenth of the way for each tick: from -200 to -420 the step is -22.
    mStep = (mTarget - first) / kSettleFrames;
    _onDeceleration();
}

void FishCasino::_onDeceleration()
{
    schedule(kSettle, 0, [this](float) { onEndAndMove(); });
}

void FishCasino::onEndAndMove()
{
    for (LobbyFishItem* entry : mEntries)
        entry->setX(entry->position().x + mStep);
    const float first = mEntries.front()->position().x;
    // The test is for having passed the target, in the direction of the step. The cards are then
    // set from the target by index, which removes both the overshoot and any rounding gathered on
    // the way.
    if ((mStep > 0 && first > mTarget) || (mStep < 0 && first < mTarget)) {
        cancelTimer(kSettle);
        for (size_t i = 0; i < mEntries.size(); ++i)
            mEntries[i]->setX(mTarget + kPitch * float(i));
    }
}

void FishCasino::startNameAct()
{
    mNameAct = 0;
    // Each tick starts one more name, 0.4 seconds after the one before. A pulse cycle lasts 0.2 +
    // 0.2 + 1.2 = 1.6 seconds, so four names fill a cycle and the fifth moves in step with the
    // first.
    schedule(kNameActTimer, kNameActSeconds, [this](float) {
        if (size_t(mNameAct) < mEntries.size()) {
            Sprite* name = mEntries[size_t(mNameAct++)]->nameSprite();
            name->run(forever(sequence(scaleTo(kNamePulseSeconds, kNamePulse), scaleTo(kNamePulseSeconds, 1),
                                       delay(kNameRestSeconds))));
            return;
        }
        // Reached on the tick after the last card. Only the starting of names ends here; the
        // pulses themselves repeat forever.
        cancelTimer(kNameActTimer);
        mNameAct = 0;
    });
}
