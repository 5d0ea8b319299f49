#include "GameRound/RoundMainLayer.h"

#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "GameRound/RoundData.h"
#include "GameRound/RoundUserList.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/MenuGotItem.h"
#include "Menu/MenuTips.h"
#include "Part/AvatarIcon.h"
#include "Part/ButtonCrate.h"
#include "Part/ShopButtons.h"
#include "Part/SimpleProfileNode.h"

namespace SrcRoundMainLayer {
constexpr engine::Vec2 posGotItem{82, 666};
} // namespace SrcRoundMainLayer

namespace {

enum PlayerAction : int { kRejoined = 0, kJoined = 1, kLeft = 2 };

} // namespace

RoundMainLayer::RoundMainLayer(RoundData& round, int64_t scoreLimit) : mRound(round), mScoreLimit(scoreLimit) {}

bool RoundMainLayer::leavesRoom()
{
    if (DataMng::Get()->self->score > mScoreLimit) {
        MenuTips::ShowTips(TextMng::get("TooManyScore"), [] { Global::leaveGame(false); });
        return true;
    }
    if (mIdleRounds > kMostIdleRounds) {
        // The way back waits for the server, the room list for its rooms, and the lobby opens its offers: the tip
        // stands over them all, so that the player reads why he is there.
        GameScene::ShowNotice(new MenuTips(TextMng::get("LongTimeNoBetAndBackToHome"), MenuTips::kUntilPressed, {}));
        Global::leaveGame(false);
        return true;
    }
    return false;
}

void RoundMainLayer::countRound()
{
    mIdleRounds = mRound.roundStake() == 0 ? mIdleRounds + 1 : 0;
}

void RoundMainLayer::showCorners(bool shown)
{
    mCornersShown = shown;
    const bool visible = mCornersShown && !mCornersCovered;
    if (mStoreButton)
        mStoreButton->setVisible(visible);
    if (mCrateButton)
        mCrateButton->setVisible(visible);
}

void RoundMainLayer::coverCorners(bool covered)
{
    mCornersCovered = covered;
    showCorners(mCornersShown);
}

void RoundMainLayer::onLeave()
{
    for (const RoundUser& user : mRound.users) {
        if (const auto player = DataMng::Get()->players().getPlayer(user.uid))
            player->setScoreVar(0);
    }
}

void RoundMainLayer::onSelfInfoChange()
{
    if (mUserList)
        mUserList->updateMyInfo();
}

void RoundMainLayer::onSelfScoreChange()
{
    if (mUserList)
        mUserList->updateMyScore();
}

void RoundMainLayer::onOtherPlayerScoreChange()
{
    if (mUserList)
        mUserList->updateBetList(RoundUserList::kLastWins);
}

void RoundMainLayer::onCrateInfoChange()
{
    if (mCrateButton)
        mCrateButton->updateTime();
}

void RoundMainLayer::onUpdateAvatarMark()
{
    if (mUserList)
        mUserList->profile()->avatar()->setMark(Global::hasAvatarMark());
}

void RoundMainLayer::onGotItem(int itemId, int64_t count)
{
    GameScene::ShowMenu(new MenuGotItem(itemId, count, SrcRoundMainLayer::posGotItem));
}

void RoundMainLayer::onResume()
{
    Global::leaveGame(false);
}

void RoundMainLayer::onOtherPlayerAction(int action, uint32_t uid, int /*value*/)
{
    switch (action) {
    case kJoined: mRound.addUser(uid); break;
    case kLeft: mRound.removeUser(uid); break;
    case kRejoined:
        mRound.removeUser(uid);
        mRound.addUser(uid);
        break;
    default: return;
    }
    // So that the list neither keeps a row for who has gone nor waits for the round's scores to show who came.
    if (mUserList)
        mUserList->refreshRows();
}
