#include "GameRound/RoundMainLayer.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/PlayerCache.h"
#include "GameRound/BetBook.h"
#include "GameRound/RoundUserList.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/MenuGotItem.h"
#include "Menu/MenuNotice.h"
#include "Menu/MenuTips.h"
#include "Part/AvatarIcon.h"
#include "Part/BigWinLayer.h"
#include "Part/ButtonCrate.h"
#include "Part/SimpleProfileNode.h"
#include "Part/WinPrize.h"
#include "Rules/Amounts.h"
#include "Screens.h"

namespace SrcRoundMainLayer {
constexpr engine::Vec2 posGotItem{82, 666};
constexpr int kNoticeZ = 100;
constexpr int kBigWinZ = 100;
} // namespace SrcRoundMainLayer

namespace {

enum PlayerAction : int { kRejoined = 0, kJoined = 1, kLeft = 2 };

} // namespace

RoundMainLayer::RoundMainLayer(BetBook& book, int64_t scoreLimit) : mBook(book), mScoreLimit(scoreLimit) {}

void RoundMainLayer::onEnterFinished()
{
    GameLayerBase::onEnterFinished();
    switch (mBook.state) {
    case BetBook::kBetting:
        mMidJoin = false;
        mainStateOfBet();
        break;
    case BetBook::kClosed:
        mMidJoin = true;
        mainStateOfWait();
        break;
    case BetBook::kResult:
        mMidJoin = true;
        mainStateOfResutl();
        break;
    }
}

bool RoundMainLayer::leavesRoom()
{
    if (DataMng::Get()->self->score > mScoreLimit) {
        MenuTips::ShowTips(TextMng::get("TooManyScore"), [] { Global::leaveGame(false); });
        return true;
    }
    if (mIdleRounds > kMostIdleRounds) {
        MenuTips::ShowTips(TextMng::get("LongTimeNoBetAndBackToHome"));
        Global::leaveGame(false);
        return true;
    }
    return false;
}

bool RoundMainLayer::takesPartInResult()
{
    mIdleRounds = Rules::sum32(mBook.myBets) == 0 ? mIdleRounds + 1 : 0;
    if (!mMidJoin)
        return true;

    mMidJoin = false;
    const float seconds = mBook.state == BetBook::kResult ? float(mBook.getRestTime()) : 0;
    addChild(new MenuNotice(TextMng::get("OutAwardsAndWaitForNext"), std::max(seconds, kShortestNotice)),
             SrcRoundMainLayer::kNoticeZ);
    return false;
}

void RoundMainLayer::showWinPrizeAndBigWin(int64_t win)
{
    if (mUserList)
        mUserList->updateWin();
    float bigWinDelay = kBigWinDelay;
    if (win != 0) {
        const uint32_t self = DataMng::Get()->self->uid;
        const size_t places = std::min(mBook.users.size(), kPrizePlaces);
        for (size_t place = 0; place < places; ++place) {
            if (mBook.users[place].uid != self)
                continue;
            scheduleOnce("ShowWinPrize", kPrizeDelay,
                         [place] { GameScene::ShowMenuLit(new WinPrize(int(place) + 1)); });
            bigWinDelay = kBigWinAfterPrize;
            break;
        }
    }

    const BetBook::WinType type = mBook.getWinType();
    if (type == BetBook::kOrdinaryWin)
        return;
    scheduleOnce("ShowBigWin", bigWinDelay, [this, type, win] {
        Audio::getInstance()->play("sound_big_winner.mp3");
        presentBigWin(new BigWinLayer(type, uint64_t(win)));
    });
}

void RoundMainLayer::presentBigWin(BigWinLayer* show)
{
    GameScene* scene = GameScene::Get();
    if (scene && scene->gameLayer())
        scene->gameLayer()->addChild(show, SrcRoundMainLayer::kBigWinZ);
}

void RoundMainLayer::onLeave()
{
    for (const RoundUser& user : mBook.users) {
        if (const auto player = DataMng::Get()->players().getPlayer(user.uid))
            player->setScoreVar(0);
    }
}

void RoundMainLayer::onSelfInfoChange()
{
    if (mUserList)
        mUserList->updateMyInfo();
}

void RoundMainLayer::onCrateInfoChange()
{
    if (mCrateButton)
        mCrateButton->updateTime();
}

void RoundMainLayer::onUpdateAvatarMark()
{
    if (mUserList)
        mUserList->profile()->avatar()->setMark(Screens::hasProfile() && Global::hasAvatarMark());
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
    case kJoined: mBook.addUser(uid); break;
    case kLeft: mBook.removeUser(uid); break;
    case kRejoined:
        mBook.removeUser(uid);
        mBook.addUser(uid);
        break;
    default: break;
    }
}
