/*
 * Shows a player's achievements by joining a list of group tabs to a list of rows. The constructor
 * builds both and then calls loadData, which fills the page from the kept record or asks the
 * server first; either way ends in onLoadDataOk. After that a chosen tab comes back through
 * updateTable, which hands the rows their new group.
 */
#include "Menu/MenuAchieve.h"

#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/AchieveMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Menu/AchieveListNode.h"
#include "Menu/AchieveTypeList.h"
#include "Menu/DialogKit.h"
#include "Protocol/AchievementMessages.h"
#include "Reply.h"
#include "velk_engine2dx/Kit.h"

/// Offsets from the middle of the screen.
namespace SrcMenuAchieve {
const LabelSystemInfo achieveValue{26, kWhite, {-427, 195}};
} // namespace SrcMenuAchieve

using namespace SrcMenuAchieve;

namespace {

constexpr int kAchievementsOpened = 15;
constexpr int kPlainBackground = 0;
constexpr int kListBackground = 4;
constexpr int kListZ = 1;
constexpr float kPointsWidth = 170;

// May be null. The callers look the record up each time instead of keeping the pointer, since a
// reply puts a new record in its place.
AchievePlayer* recordOf(uint32_t uid)
{
    return DataMng::Get()->achievements().getPlayer(uid);
}

} // namespace

MenuAchieve::MenuAchieve(uint32_t uid, std::function<void()> onMarkCleared)
    : MenuMidBase(kPlainBackground, false, 0), mUid(uid), mOnMarkCleared(std::move(onMarkCleared))
{
    ClientHelper::DoLogAction(kAchievementsOpened);
    setTitle(TextMng::get(uid == DataMng::Get()->self->uid ? "MyAchievement" : "OtherAchievement"));
    setBGType(kListBackground);
    mPoints = addChild(centred(LoadLabel(achieveValue, "")));
    mPoints->setShrinkWidth(kPointsWidth);
    mTypes = addChild(new AchieveTypeList(uid, [this](int index) { updateTable(index); }), kListZ);
    mRows = addChild(new AchieveListNode(uid,
                                         [this] {
                                             // The tab is brought up to date before the caller
                                             // hears of it. mTypes is made before the rows, so it
                                             // is there whenever they call back.
                                             mTypes->updateCurItem();
                                             if (mOnMarkCleared)
                                                 mOnMarkCleared();
                                         }),
                     kListZ);
    // Must stay last: with a fresh record the page is filled within this very call, and that uses
    // the tabs, the rows and the points label.
    loadData();
}

void MenuAchieve::loadData()
{
    if (const AchievePlayer* player = recordOf(mUid); player && !player->needUpdate())
        return onLoadDataOk();
    ClientHelper::DoGetAchieveInfo(mUid,
                                   awaitReply(this, [this](const res_get_achievement_info& reply) { onReply(reply); }));
}

void MenuAchieve::onReply(const res_get_achievement_info& reply)
{
    // Stored first, because onLoadDataOk takes no data from the reply but reads the record back by
    // uid.
    DataMng::Get()->achievements().addNewPlayer(AchievePlayer::fromReply(mUid, reply));
    onLoadDataOk();
}

void MenuAchieve::onLoadDataOk()
{
    const AchievePlayer* player = recordOf(mUid);
    if (!player)
        return;
    mTypes->updateContainer();
    // A player without groups keeps empty rows but still gets the points; front() on an empty list
    // would be undefined.
    if (!player->groups.empty()) {
        mRows->setGroup(player->groups.front().id);
        mRows->updateContainer();
        GameScene::notify(&GameLayerBase::onUpdateAvatarMark);
    }
    mTypes->onType(0);
    mPoints->setText(TextMng::getFmt("AchieveValue_D", int(player->points)));
}

void MenuAchieve::updateTable(int index)
{
    const AchievePlayer* player = recordOf(mUid);
    if (!player || index < 0 || size_t(index) >= player->groups.size())
        return;
    // Turns the tab's position into the group's id, which is what the rows go by; the two need not
    // be equal.
    mRows->setGroup(player->groups[size_t(index)].id);
    mRows->updateContainer();
    GameScene::notify(&GameLayerBase::onUpdateAvatarMark);
}
