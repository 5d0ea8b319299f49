/*
 * Fetches the prayers at one joss and fills a table with them. load() sets up a listener, sends
 * the request and empties the table; take() then adds each part to the owner's list in the shared
 * prayer store, and showRows() builds the rows from that list once the parts have ended. mLoading
 * is non-null just while a list is awaited, and load(), the end of the list and onExitStarted()
 * all rely on that to drop the listener or end the wait.
 */
#include "Menu/PrayVisitors.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "Data/PrayDataMng.h"
#include "GameScene.h"
#include "Menu/DialogKit.h"
#include "Menu/PrayersListItem.h"
#include "PagedReply.h"
#include "Protocol/LobbyMessages.h"
#include "Reply.h"
#include "Screens.h"
#include "WaitLayer.h"
#include "velk_engine2dx/Kit.h"

/// Offsets from the middle of the screen.
namespace SrcPrayVisitors {
constexpr engine::Size kView{580, 596};
constexpr Vec2 posView{383, -75};
} // namespace SrcPrayVisitors

using namespace SrcPrayVisitors;

namespace {

DataMng& hub()
{
    return *DataMng::Get();
}

WaitLayer& busy()
{
    return *GameScene::Get()->waitLayer();
}

} // namespace

PrayVisitors::PrayVisitors(uint32_t owner) : mOwner(owner)
{
    mTable = addChild(new MyTableView(kView, false));
    mTable->setPosition(ccex::P::middle(posView));
    mTable->setOnTouchCallBack([this](int row) { onTouched(row); });
}

void PrayVisitors::load(std::function<void()> onLoaded)
{
    // An earlier load's listener goes first, so that one listener at most feeds the list.
    if (mLoading)
        std::exchange(mLoading, nullptr)->removeFromParent();
    // All parts come of one request; the list ends with the last, or with a part that cannot be read.
    mLoading =
        PagedReply::listen<res_get_prayers>(this, {.isLast = [](const res_get_prayers& part) { return part.last != 0; },
                                                   .take = [this](const res_get_prayers& part) { take(part); },
                                                   .done =
                                                       [this, onLoaded = std::move(onLoaded)](PagedReply::End) {
                                                           // Cleared before anything else, so that neither a
                                                           // new load() made from onLoaded nor a later exit
                                                           // acts on a listener that has finished.
                                                           mLoading = nullptr;
                                                           busy().endWait(res_get_prayers::kId);
                                                           // The way the list ended is not looked at: after an
                                                           // unreadable part, the visitors already taken are
                                                           // still shown.
                                                           showRows();
                                                           if (onLoaded)
                                                               onLoaded();
                                                       }});
    // The listener is in place before the request goes out. If sending fails, it is taken down
    // again, and the table has not been touched yet.
    if (!ClientHelper::DoGetPrayJossList(mOwner, {})) {
        std::exchange(mLoading, nullptr)->removeFromParent();
        return;
    }
    busy().beginWait(res_get_prayers::kId, TextMng::get("OnLoading"), kReplyTimeout, false);
    // Touch stays off until showRows() turns it on again with the new rows.
    mTable->getTabelView()->setTouchEnabled(false);
    mTable->rows().clear();
    mTable->updateData();
    // take() only appends to the stored list, so this must come before the first part is taken.
    hub().prayers().init();
}

void PrayVisitors::onExitStarted()
{
    // Nothing is left to end the wait of a list that was still coming.
    if (std::exchange(mLoading, nullptr))
        busy().endWait(res_get_prayers::kId);
    velk::MyNode::onExitStarted();
}

void PrayVisitors::take(const res_get_prayers& part)
{
    const uint32_t viewer = hub().self->uid;
    PrayVisitorList& list = *hub().prayers().getList(mOwner);
    for (const PrayerInfo& prayer : part.prayers) {
        // Say player 7 looks at the joss of player 5: visitors 5 and 7 keep their uid, and visitor
        // 9 is stored as kHiddenUid. When 5 looks at it, all three keep theirs.
        uint32_t uid = prayer.card.playerId;
        // Another's joss names only its owner and the viewer.
        if (viewer != mOwner && uid != viewer && uid != mOwner)
            uid = PlayerCache::kHiddenUid;
        else if (!hub().players().getPlayer(uid)) {
            // Only a player not yet in the cache is filled from the card, so a record already
            // there is not overwritten by it.
            const auto player = hub().players().getPlayerOrNew(uid);
            MsgTrans::Copy(*player, prayer.card);
            player->fetchTime = 0;
        }
        // Hidden visitors are stored as well, with their time and score, so they still take up a
        // row.
        list.visitors.push_back({uid, prayer.secondsAgo, prayer.scoreEarned});
    }
}

void PrayVisitors::showRows()
{
    const auto& visitors = hub().prayers().getList(mOwner)->visitors;
    // A row's number is its visitor's index in the stored list, and onTouched() relies on the two
    // matching.
    for (size_t i = 0; i < visitors.size(); ++i)
        mTable->rows().emplace_back(new PrayersListItem(mOwner, int(i)));
    mTable->updateData();
    mTable->getTabelView()->setTouchEnabled(true);
}

void PrayVisitors::onTouched(int row)
{
    playPressSound();
    const PrayVisitor* visitor = hub().prayers().getVisitor(mOwner, row);
    // Pseudo uids stand for no single player, so a tap on such a row plays its sound and opens
    // nothing.
    if (visitor && visitor->uid > PlayerCache::kLastPseudoUid)
        Screens::openProfileOf(visitor->uid, true);
}
