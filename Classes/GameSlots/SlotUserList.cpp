/*
 * Keeps the room's player rows in step with the slot model and announces other players' wins. The
 * model is the source: updateUserDataList sorts it and rewrites the rows and the online line from
 * it. While the list is on screen it also receives reward messages, and each one updates the
 * player cache and the model before the card and the rows are drawn. The machine's look supplies
 * the model and the reward subscription, while subclasses supply the row type.
 */
#include "GameSlots/SlotUserList.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/Formatting.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "GameSlots/SlotData.h"
#include "GameSlots/SlotJP.h"
#include "GameSlots/SlotRewardItem.h"
#include "GameSlots/SlotUserRow.h"
#include "Protocol/SlotMessages.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSlotUserList {
const SpriteInfo spBackground{"image_menu_profile_online_statics_bg.png", {-2, 33}, Anchor::kLeft};
const LabelSystemInfo lbOnline{21, {255, 255, 0, 255}, {150, 16}, Anchor::kMiddle, HAlign::Left};
constexpr int kStatusZ = 1;
constexpr const char* kPressSound = "sound_press_1.mp3";
} // namespace SrcSlotUserList

using namespace SrcSlotUserList;

SlotOnlinesStatusItem::SlotOnlinesStatusItem()
{
    addChild(LoadSprite(spBackground));
    mLabel = addChild(LoadLabel(lbOnline, ""));
    // A placeholder of zero players in the first room, until the list's first update writes the
    // real values.
    updateOnline(0, getCasinoNameByIndex(0));
}

void SlotOnlinesStatusItem::updateOnline(unsigned long count, const std::string& roomName)
{
    mLabel->setText(TextMng::getFmt("Onlines_SD", roomName, int64_t(count)));
}

SlotUserList::SlotUserList(const SlotJPLook& look, SlotOnlinesStatusItem* onlineStatus) : mLook(look)
{
    table()->setOnTouchCallBack([this](int row) { openProfile(row); });
    mOnlineStatus = addChild(onlineStatus, kStatusZ);
}

SlotOtherUserItem* SlotUserList::row(size_t index) const
{
    return rowAt<SlotOtherUserItem>(index);
}

// Rows are reused by position, not by player. With 3 rows and 5 users two rows are made; with 5
// rows and 2 users three are dropped. Sorting can move anyone, so each remaining row is filled
// again.
void SlotUserList::updateUserDataList()
{
    SlotData& model = mLook.model();
    model.sortUser();
    auto& rows = table()->rows();
    while (rows.size() < model.users.size())
        rows.emplace_back(newRow());
    rows.resize(model.users.size());
    table()->updateData();
    for (size_t i = 0; i < model.users.size(); ++i) {
        const SlotData::User& user = model.users[i];
        row(i)->updateSHInfo(user.uid, user.vip);
        row(i)->updateBigWin(user.lastWinKind, user.lastWin);
    }
    mOnlineStatus->updateOnline(model.users.size(), roomName());
}

std::string SlotUserList::roomName() const
{
    const SlotData& model = mLook.model();
    // A look may have no name for its last room; the name then comes from the room's index, as for
    // other rooms.
    if (model.lastRoom && mLook.lastRoomName)
        return TextMng::get(mLook.lastRoomName);
    return getCasinoNameByIndex(model.roomIndex);
}

void SlotUserList::popUserWin(int kind, int64_t amount, int count, const std::shared_ptr<CPlayerDetailInfo>& winner)
{
    // The player's own win gets no card here, though onReward still records it and refreshes the
    // rows.
    if (winner->uid == DataMng::Get()->self->uid)
        return;
    addChild(new SlotRewardItem(mLook, kind, amount, count, winner));
}

void SlotUserList::onEnterFinished()
{
    UserList::onEnterFinished();
    // The callback holds a bare pointer to the list, so it is registered on entering and withdrawn
    // in onExitStarted.
    mLook.keepRewards(this, [this](const SlotRewardBody& reward) { onReward(reward); });
}

void SlotUserList::onExitStarted()
{
    mLook.stopKeepingRewards();
    UserList::onExitStarted();
}

void SlotUserList::onReward(const SlotRewardBody& reward)
{
    const uint32_t uid = reward.winner.playerId;
    const auto winner = DataMng::Get()->players().getPlayerOrNew(uid);
    // The message's details go into the player object first, because the card reads the name,
    // score and level from it.
    MsgTrans::Copy(*winner, reward.winner);
    // Must precede updateUserDataList, which takes each row's last win from the model.
    mLook.model().updateUserWin(uid, reward.rewardKind, reward.amount);
    popUserWin(reward.rewardKind, reward.amount, reward.detail, winner);
    updateUserDataList();
}

void SlotUserList::openProfile(int index) const
{
    Audio::getInstance()->play(kPressSound);
    // The table may report a touch that matches no row; it still makes the sound but opens
    // nothing.
    if (index < 0 || size_t(index) >= rowCount())
        return;
    // A player who has just left may be gone from the cache; the row then opens nothing.
    const uint32_t uid = row(size_t(index))->uid();
    if (DataMng::Get()->players().getPlayer(uid))
        Screens::openProfileOf(uid, true);
}

SHUserList::SHUserList() : SlotUserList(kSHJPLook, new SHOnlinesStatusItem) {}

// Called as rows are needed, not from the base constructor, where this override would not yet be
// in effect. The new row is handed to the table's rows.
SlotOtherUserItem* SHUserList::newRow() const
{
    return new SHOtherUserItem;
}

YZMUserList::YZMUserList() : SlotUserList(kYZMJPLook, new YZMOnlinesStatusItem) {}

SlotOtherUserItem* YZMUserList::newRow() const
{
    return new YZMOtherUserItem;
}
