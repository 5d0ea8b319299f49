#include "GameRound/RoundUserList.h"

#include "Audio.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "GameRound/RoundData.h"
#include "Guarded.h"
#include "Part/ActiveNumber.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace {

constexpr const char* kShowTimer = "SB";
constexpr int kStatusZ = 1;

/// What a row shows in each mode: the icon, the amount, the score's variation, and how the icon looks.
struct RowLook {
    bool isBet;
    bool isShown;
    bool isGrey;
    int64_t variation;
    int64_t amount;
};

RowLook lookOf(int mode, const RoundUser& user)
{
    switch (mode) {
    case RoundUserList::kBetsPending: return {false, false, false, 0, 0};
    case RoundUserList::kBets: return {true, true, false, -user.bet, user.bet};
    case RoundUserList::kWins: return {false, true, false, -user.bet, user.win};
    case RoundUserList::kWinsSettled: return {false, true, true, user.win - user.bet, user.win};
    default: return {false, true, true, 0, user.win};
    }
}

/// The list writes a player's variation to the cache; the player's own belongs to the bets and wins of the round,
/// which the game keeps, so the own row leaves it alone.
int64_t variationOf(uint32_t uid, int64_t wanted)
{
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    return uid == self.uid ? self.scoreVar : wanted;
}

} // namespace

RoundUserList::RoundUserList(RoundData& room) : mRoom(room)
{
    setStatusNode(new RoundUserListStatus(room));
    table()->setOnTouchCallBack([this](int row) { openProfile(row); });
    // The player's own row shows the score that the panel does, the round's bets and the server's changes in it.
    listen(DataMng::Get()->self->scoreChanged, this, [this] { updateOwnScore(); });
    // A full room holds a couple of hundred players, of whom the window shows seven.
    table()->makeRowsWhenNear(OtherUserNode::kCellSize, [this](size_t index) {
        RoundUserRow* row = newRow();
        fillRow(*row, mRoom.users.at(index), mMode);
        return row;
    });
}

void RoundUserList::setStatusNode(RoundUserListStatus* status)
{
    if (mStatusNode)
        mStatusNode->removeFromParent();
    mStatusNode = addChild(status, kStatusZ);
}

void RoundUserList::initList()
{
    updateBetList(kLastWins);
}

void RoundUserList::updateBetList(int mode)
{
    mMode = mode;
    table()->rows().resize(mRoom.users.size());
    for (size_t i = 0; i < rowCount(); ++i) {
        if (RoundUserRow* row = rowAt<RoundUserRow>(i))
            fillRow(*row, mRoom.users[i], mode);
    }
    table()->updateData();
    if (mViewsFromTop)
        table()->viewFromTop();
}

void RoundUserList::fillRow(RoundUserRow& row, const RoundUser& user, int mode) const
{
    const RowLook look = lookOf(mode, user);
    if (mode == kBetsPending) {
        row.updateInfo(user.uid, variationOf(user.uid, 0), user.winOrder);
        row.showFlag(false);
        return;
    }
    row.updateSideScore(look.isBet, long(look.amount));
    row.updateInfo(user.uid, variationOf(user.uid, look.variation), user.winOrder);
    row.enableGrey(look.isGrey);
    row.showFlag(look.isShown);
}

void RoundUserList::updateBet()
{
    mRoom.sortUsers(true);
    updateBetList(kBetsPending);
    scheduleOnce(kShowTimer, kBetsDelay, [this] { updateBetList(kBets); });
}

void RoundUserList::updateWin()
{
    mRoom.sortUsers(false);
    updateBetList(kWins);
    scheduleOnce(kShowTimer, kSettleDelay, [this] { updateBetList(kWinsSettled); });
}

void RoundUserList::updateScore()
{
    for (size_t i = 0; i < rowCount(); ++i) {
        if (OtherUserNode* row = rowAt(i))
            row->updateInfo(row->uid(), variationOf(row->uid(), 0), 0);
    }
}

void RoundUserList::updateOwnScore()
{
    const CPlayerDetailInfo& self = *DataMng::Get()->self;
    for (size_t i = 0; i < rowCount(); ++i) {
        if (OtherUserNode* row = rowAt(i); row && row->uid() == self.uid)
            row->score()->setNumber(self.getScoreShow(), true);
    }
}

void RoundUserList::openProfile(int row) const
{
    Audio::getInstance()->play("sound_press_1.mp3");
    if (row < 0 || size_t(row) >= rowCount())
        return;
    // A player who has just left may be gone from the cache; the row then opens nothing.
    const OtherUserNode* tapped = rowAt(size_t(row));
    if (tapped && DataMng::Get()->players().getPlayer(tapped->uid()))
        Screens::openProfileOf(tapped->uid(), true);
}
