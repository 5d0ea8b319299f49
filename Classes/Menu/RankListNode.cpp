/*
 * Draws one ranking from a list that the data hub holds. beginUpdate either redraws the kept list
 * or resets it and asks for its pages; takePage appends each page, and onListed ends the wait and
 * has updateRank rebuild the rows. Entry 0 of the list is the signed-in player, so table row n
 * stands for entry n + 1. mLoading is set only while a fetch runs, and tells onExitStarted whether
 * there is still a wait to end.
 */
#include "Menu/RankListNode.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/LocalConfig.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/RankMng.h"
#include "GameScene.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuProfile.h"
#include "Menu/RankListItem.h"
#include "PagedReply.h"
#include "Part/MyTableView.h"
#include "Part/WidgetKit.h"
#include "Protocol/LobbyMessages.h"
#include "WaitLayer.h"

#include <limits>

/// Offsets from the middle of the screen.
namespace SrcMenuRank {
const LabelSystemInfo rankLbInfo{26, kWhite, {-254, 160}};
const LabelSystemInfo userLbInfo{26, kWhite, {-53, 160}};
const LabelSystemInfo scoreLbInfo{26, kWhite, {223, 160}};
const LabelSystemInfo awardLbInfo{26, kWhite, {429, 160}};
const LabelSystemInfo lbNoData{24, kWhite, {0, 0}};
constexpr Size kTableSize{844, 345};
constexpr Vec2 posTable{95, -35};
constexpr Vec2 posOwnRow{-327, -287};
} // namespace SrcMenuRank

using namespace SrcMenuRank;

namespace {

/// The last page carries no number of its own; nothing may come after it.
constexpr int kLastPageNumber = std::numeric_limits<int>::max();
/// Below this many entries, the own among them, there is nobody to rank the player against.
constexpr size_t kLeastEntries = 2;

// Null when either index lies outside its list. The constructor then goes on with rank id 0 and an
// empty value title.
const CRankConfig* rankConfigOf(int group, int type)
{
    const std::vector<CRankConfigM>& groups = RemoteConfig::Get()->getRankConfig();
    if (group < 0 || size_t(group) >= groups.size())
        return nullptr;
    const std::vector<CRankConfig>& types = groups[size_t(group)].list;
    return type >= 0 && size_t(type) < types.size() ? &types[size_t(type)] : nullptr;
}

// The reward count is clamped before it is narrowed: -5 becomes 0 and 5000000000 becomes
// 4294967295, where a bare cast would wrap both into unrelated amounts.
CRankItem itemOf(const RankPlayerInfo& entry)
{
    const PlayerSimpleInfo& card = entry.card;
    return {.uid = card.playerId,
            .vipLevel = card.vipLevel,
            .name = LocalConfig::GetPrefix(card.playerId) + card.nickname.str(),
            .avatarId = card.avatarId,
            .value = entry.value,
            .address = card.location.str(),
            .customAvatarVersion = 0,
            .awardItemId = entry.reward.itemId,
            .awardCount = uint32_t(std::clamp<int64_t>(entry.reward.count, 0, std::numeric_limits<uint32_t>::max()))};
}

// The reference is to the hub's own list, not a copy: what takePage appends here is what
// updateRank and openProfile read later.
CRankList& listOf(int rankId, bool reset = false)
{
    return *DataMng::Get()->ranks().getRankList(rankId, reset);
}

} // namespace

RankListNode::RankListNode(int group, int type)
{
    const CRankConfig* config = rankConfigOf(group, type);
    mRankId = config ? config->id : 0;
    buildTitles(config ? config->vname : "");
    buildTable();
    // Starts hidden; updateRank decides on each redraw whether it shows.
    mNoData = addChild(hidden(centred(LoadLabel(lbNoData, TextMng::get("RankNoData")))));
}

void RankListNode::buildTitles(const std::string& valueTitle)
{
    addChild(centred(LoadLabel(rankLbInfo, TextMng::get("Ranking"))));
    addChild(centred(LoadLabel(userLbInfo, TextMng::get("Player"))));
    addChild(centred(LoadLabel(scoreLbInfo, valueTitle)));
    addChild(centred(LoadLabel(awardLbInfo, TextMng::get("Awards"))));
}

void RankListNode::buildTable()
{
    mTable = addChild(new MyTableView(kTableSize, false));
    mTable->setPosition(ccex::P::middle(posTable));
    mTable->setOnTouchCallBack([this](int row) { openProfile(row); });
}

void RankListNode::openProfile(int row)
{
    playPressSound();
    // Entry 0 is the player's own, which has a row of its own below the table.
    const std::vector<CRankItem>& items = listOf(mRankId).items;
    // With three entries, rows 0 and 1 open entries 1 and 2, and row 2 is ignored. The list is
    // looked up at the moment of the tap and may have been reset since the rows were drawn, so the
    // row index alone proves nothing.
    if (row >= 0 && size_t(row) + 1 < items.size())
        MenuProfile::OpenMenuProfileOther(items[size_t(row) + 1].uid, true, {});
}

void RankListNode::beginUpdate()
{
    if (!DataMng::Get()->ranks().shouldUpdate(mRankId))
        return updateRank();

    // Stamped now: a list that fails part-way is shown as far as it came, and not asked again for a minute.
    listOf(mRankId, true);
    // A copy, so that the request for a page does not reach through the node.
    const int rankId = mRankId;
    GameScene::Get()->waitLayer()->beginWait(res_rank_list::kId, TextMng::get("OnLoading"), kReplyTimeout, false);
    // Pages marked 1, 2 and 0 are numbered 1, 2 and the largest int, which keeps the closing page
    // behind the others. A page with an error also counts as the last, since no further page is to
    // be expected after it.
    mLoading = PagedReply::listen<res_rank_list>(
        this,
        {.ask = [rankId](int page) { ClientHelper::DoRequestRank(rankId, page, {}); },
         .number = [](const res_rank_list& page) { return page.pageMarker ? int(page.pageMarker) : kLastPageNumber; },
         .isLast = [](const res_rank_list& page) { return page.result != 0 || page.pageMarker == 0; },
         .take = [this](const res_rank_list& page) { takePage(page); },
         .done = [this](PagedReply::End) { onListed(); }});
}

void RankListNode::onExitStarted()
{
    velk::MyNode::onExitStarted();
    // The exchange clears mLoading and tells in one step whether a fetch was running. A list that
    // has finished loading leaves the wait alone, because another ranking may have begun one under
    // the same id.
    if (std::exchange(mLoading, nullptr) && GameScene::Get())
        GameScene::Get()->waitLayer()->endWait(res_rank_list::kId);
}

void RankListNode::takePage(const res_rank_list& page)
{
    // A failed page adds nothing and leaves the earlier pages' entries in place; onListed then
    // shows those behind the alert.
    if (page.result != 0) {
        GameScene::ShowMenuLit(new MenuAlert(TextMng::get("Tip"), TextMng::getFmt("ErrorGetRank_D", page.result),
                                             TextMng::get("OK"), {}, false));
        return;
    }
    CRankList& list = listOf(mRankId);
    for (const RankPlayerInfo& entry : page.rows)
        list.items.push_back(itemOf(entry));
    // Each page overwrites the position, so the value of the last page taken stands.
    list.ownPosition = page.ownPosition;
}

/// However the list ended, the wait ends with it: an error or a frame that does not parse must not keep the screen
/// blocked.
void RankListNode::onListed()
{
    // Cleared first, so that isLoading is already false during the redraw and a later exit does
    // not end the wait a second time.
    mLoading = nullptr;
    GameScene::Get()->waitLayer()->endWait(res_rank_list::kId);
    updateRank();
}

void RankListNode::updateRank()
{
    const CRankList& list = listOf(mRankId);
    auto& rows = mTable->rows();
    rows.clear();
    mTable->updateData();
    // A list with the player's entry alone shows this label, an empty table and still the player's
    // own row.
    mNoData->setVisible(list.items.size() < kLeastEntries);
    // Starts past the player's own entry; entry 1 becomes row 0, the reverse of the step that
    // openProfile takes.
    for (size_t k = 1; k < list.items.size(); ++k)
        rows.emplace_back(new OthersRankItem(list.items[k], int(k) - 1));
    mTable->updateData();

    // The old row goes before the list is tested, so with an empty list mOwnRow stays null and
    // does not point at a removed node.
    if (mOwnRow)
        std::exchange(mOwnRow, nullptr)->removeFromParent();
    // The hub's position counts from 1 and the row's from 0: position 5 is passed as 4. The cast
    // comes before the subtraction, so a position of 0 gives -1 and cannot wrap.
    if (!list.items.empty())
        mOwnRow =
            addChild(placed(new MyRankItem(list.items.front(), int(list.ownPosition) - 1), ccex::P::middle(posOwnRow)));
}
