// The signed-in player's score, counters, levels and finds.

#include "Audio.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/CommonInfoMng.h"
#include "Data/DataMng.h"
#include "Data/LevelUpInfoMng.h"
#include "Data/MsgTrans.h"
#include "Data/StateMng.h"
#include "Data/VipMng.h"
#include "Data/WireValues.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Notifications/Routes.h"
#include "Protocol/ItemMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Screens.h"
#include "velk/Clock.h"

#include <iostream>
#include <utility>

namespace {

constexpr const char* kCollectSound = "sound_token_collect.mp3";
constexpr const char* kLevelUpSound = "sound_level_up.mp3";
// Serves both as the flag's "settled" value and as the upper bound that onScoreChanged accepts.
constexpr int kScoreSettled = 1;

CPlayerDetailInfo& self()
{
    // Dereferenced without a check, so the record must exist before a handler here runs.
    return *DataMng::Get()->self;
}

void showFind(int itemId, int64_t count)
{
    if (!GameScene::Get())
        return;
    Audio::getInstance()->play(kCollectSound);
    GameScene::notify(&GameLayerBase::onGotItem, itemId, count);
}

void setTickets(int tickets)
{
    // The exchange stores the new count and yields the old one in one step. Widening to 64 bits
    // first keeps the difference from overflowing. From 5 to 12 shows a find of 7; from 12 to 5 is
    // stored silently.
    const int64_t gained = int64_t{tickets} - std::exchange(self().tickets, tickets);
    if (gained > 0)
        showFind(kItemTickets, gained);
}

void setKeys(uint32_t keys)
{
    // The old count is held as a signed 64-bit number, so a fall cannot wrap into a huge gain: 3
    // to 5 reports 2, while 5 to 3 only updates the record.
    const int64_t before = std::exchange(self().keys, keys);
    if (before < keys)
        GameScene::notify(&GameLayerBase::onGameEvent, "got-key", keys - before);
}

/// A counter of the record takes the low bits of a figure that passes, as its field holds them.
template <class Field>
void take(Field& field, int64_t value)
{
    // An empty result leaves the field at its former figure.
    if (const auto kept = WireValues::count<Field>(ntf_attr_changed::kId, value))
        field = *kept;
}

// The record takes the figure also between two screens, when no full-screen layer is there to hear it. A flag that is
// neither of its two values tells of a spoilt notice, whose figure is not taken either.
void onScoreChanged(const ntf_player_score_changed& change)
{
    if (!WireValues::accept(change.kId, change.betSettled <= kScoreSettled))
        return;
    if (const auto score = WireValues::balance(change.kId, change.score))
        self().syncScore(*score, change.betSettled == kScoreSettled);
}

void onAttribute(const ntf_attr_changed& change)
{
    ClientHelper::OnAttributeChanged(change.attribute, change.value);
    // Emits for every attribute, kItemScore included, which OnAttributeChanged leaves out.
    self().infoChanged.emit();
}

// Each figure of a spoilt rise that passes is taken; a level that is none of the table's is not, nor a rise to it.
void onVipLevelUp(const ntf_vip_level_up& levelUp)
{
    if (const auto vipExp = WireValues::count(levelUp.kId, levelUp.vipExp))
        self().vipExp = *vipExp;
    // Read before the level is written, so the test below sees a real rise only. If the player is
    // at 3 and the new level is refused, both stay 3 and no reward window opens.
    const int before = self().vipLevel;
    if (WireValues::accept(levelUp.kId, DataMng::Get()->vip().canBe(levelUp.vipLevel)))
        self().vipLevel = levelUp.vipLevel;
    // Comes before the scene check, because the record may have changed even when there is no
    // screen to celebrate on.
    self().infoChanged.emit();
    if (!GameScene::Get() || self().vipLevel <= before)
        return;

    StateMng& state = DataMng::Get()->state();
    const std::vector<CItemPair> rewards = MsgTrans::ToItems(levelUp.rewards);
    for (const CItemPair& reward : rewards)
        state.onGetNewProp(reward.id);
    state.setNewAvatar(true);

    Audio::getInstance()->play(kLevelUpSound);
    Screens::openVipLevelUp(self().vipLevel, rewards);
}

bool hasGiftWaitingAt(int level)
{
    // False for an empty list, and for a level whose gifts have all been taken.
    return std::ranges::any_of(DataMng::Get()->levelUpInfo().gifts,
                               [level](const LevelUpData& gift) { return gift.level == level && !gift.taken; });
}

void onLevelUp(const ntf_level_up& levelUp)
{
    if (const auto exp = WireValues::count(levelUp.kId, levelUp.exp))
        self().exp = *exp;
    // The level is stored even when it repeats or falls; only the window and the sound below need
    // a rise, so 7 after 7 stops at the next check.
    const int before = std::exchange(self().level, levelUp.level);
    self().infoChanged.emit();
    if (!GameScene::Get() || levelUp.level <= before)
        return;

    // The callback reads the level when it runs, not now, so if another rise arrives in between it
    // reports the newer level.
    Screens::openLevelUp(levelUp.level,
                         [] { GameScene::notify(&GameLayerBase::onGameEvent, "level-up", self().level); });
    // Only the level just reached is looked up: a rise from 4 to 6 asks for a gift at 6.
    if (hasGiftWaitingAt(levelUp.level)) {
        Audio::getInstance()->play(kLevelUpSound);
        Screens::openLevelGiftNotice(levelUp.level);
        GameScene::notify(&GameLayerBase::onUpdateAvatarMark);
    }
}

void onMonthCard(const res_get_month_card_info& info)
{
    // Stored before the layer is notified, so a layer that reads the card in its handler finds the
    // new one.
    DataMng::Get()->commonInfo().setMonthCard(info.monthCard);
    GameScene::notify(&GameLayerBase::onUpdateActivityState);
}

void onPrayedAt(const ntf_pray_joss& prayer)
{
    // A wait of zero leaves the earlier wait and its fetch time as they were.
    if (prayer.waitSeconds == 0)
        return;
    // The wait is relative, so the moment it arrived is stored with it; the two must be updated
    // together.
    self().prayerWaitSeconds = static_cast<int>(prayer.waitSeconds);
    self().fetchTime = velk::Clock::wallSeconds();
}

void onItemDropped(const ntf_item_dropped& drop)
{
    const auto found = WireValues::item(drop.item.itemId, drop.item.count);
    // The empty check has to come first, as a refused item has no count to read. A drop of zero
    // pieces makes no sound.
    if (found && found->count != 0)
        showFind(found->id, found->count);
}

} // namespace

void ClientHelper::OnAttributeChanged(uint8_t id, int64_t value)
{
    // Tickets and keys go through setters because the layer is told how many were gained, which
    // needs the old count. The plain counters are just overwritten by take.
    switch (id) {
    case ntf_attr_changed::kExp: take(self().exp, value); break;
    case ntf_attr_changed::kVipExp: take(self().vipExp, value); break;
    case ntf_attr_changed::kAchievementPoints: take(self().achievementPoints, value); break;
    case ntf_attr_changed::kTickets:
        if (const auto tickets = WireValues::count<int>(ntf_attr_changed::kId, value))
            setTickets(*tickets);
        break;
    case ntf_attr_changed::kKeys:
        if (const auto keys = WireValues::count<uint32_t>(ntf_attr_changed::kId, value))
            setKeys(*keys);
        break;
    case ntf_attr_changed::kJossPoints: take(self().jossPoints, value); break;
    default: std::cout << "unkown attrID" << std::endl;
    }
    // The score has a notification and a layer event of its own.
    if (id != kItemScore)
        self().infoChanged.emit();
}

void addPlayerRoutes(Routes& routes)
{
    // Each handler's parameter type selects the message id, so changing a signature also changes
    // which message it is routed for.
    routes.on(onScoreChanged);
    routes.on(onAttribute);
    routes.on(onVipLevelUp);
    routes.on(onLevelUp);
    routes.on(onMonthCard);
    routes.on(onPrayedAt);
    routes.on(onItemDropped);
}
