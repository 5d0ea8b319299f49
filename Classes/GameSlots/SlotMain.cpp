#include "GameSlots/SlotMain.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "GameSlots/SHBoard.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotData.h"
#include "GameSlots/SlotJP.h"
#include "GameSlots/SlotJPScore.h"
#include "GameSlots/SlotUserList.h"
#include "GameSlots/YZMBoard_0.h"
#include "GameSlots/YZMBoard_1.h"
#include "GameSlots/YZMDataMng.h"
#include "Global.h"
#include "Guarded.h"
#include "Menu/MenuGotItem.h"
#include "Menu/MenuNotice.h"
#include "NoticeLayer.h"
#include "Part/AvatarIcon.h"
#include "Part/ButtonCrate.h"
#include "Part/ShopButtons.h"
#include "Part/SideMenu.h"
#include "Part/WidgetKit.h"
#include "engine/Shapes.h"
#include "velk/Clock.h"

namespace SrcSlotMain {
constexpr Vec2 posUserList{-1, 0};
constexpr Vec2 posStore{392, 702};
constexpr Vec2 posCrate{1281, 702};
/// Over the board's top, between the store and the title: the list's rows, which fill the screen's left, stay clear.
constexpr Vec2 posChat{518, 700};
constexpr Vec2 posGotItem{82, 666};
constexpr float kNoticeSeconds = 1;
constexpr float kVolleySeconds = 0.2f;
} // namespace SrcSlotMain

using namespace SrcSlotMain;

SlotMain::SlotMain(SlotData& model, const BoardMaker& makeBoard, Parts parts) : mModel(model), mLastJP(parts.lastJP)
{
    Audio::getInstance()->stopMusic();
    mUserList = addChild(placed(parts.users, posUserList), kUserListZ);
    refreshList();
    mBoard = makeBoard([this] { onSpinStart(); }, [this] { onSpinEnd(); });
    mBoard->setScale(SlotBoard::kScale);
    mBoard->setPosition(SlotBoard::kPosition);
    addChild(onStage(mBoard), kBoardZ);
    buildBackdrop(parts.backdrop);
    // Over the list, so that the rockets of its players fly in front of it.
    mJackpot = addChild(onStage(parts.jackpot), kJackpotZ);
    mJackpot->setOnUsersChanged([this] { refreshList(); });
    if (!parts.lastJP)
        mJackpot->beginCheck();
    buildCorners();
    addChild(new SideMenu([this] { return mayLeave(); }), kSideMenuZ);
    onUpdateAvatarMark();
    if (GameScene::Get())
        GameScene::Get()->noticeLayer()->showChat(true, posChat + Vec2{stageShift(), 0});
}

/// Drawn only beside the board, where the screen would be bare: the board and the list cover the rest.
void SlotMain::buildBackdrop(const char* picture)
{
    const float boardLeft = mBoard->boundingBox().x;
    const float boardRight = boardLeft + SlotBoard::kArtWidth * SlotBoard::kScale;
    const std::pair<float, float> bands[] = {{mUserList->boundingBox().maxX(), boardLeft},
                                             {boardRight, ccex::P::width()}};
    for (const auto& [from, to] : bands) {
        if (to - from < 1)
            continue;
        auto* band = addChild(new Viewport({to - from, ccex::P::height()}), kBackdropZ);
        band->setPosition({from, 0});
        band->addChild(LoadSprite(SpriteInfo{picture, {-from, 0}, Anchor::kBottomLeft}));
    }
}

void SlotMain::buildCorners()
{
    if (!RemoteConfig::Get()->k_no_store)
        addChild(onStage(placed(new ButtonStore, posStore)), kCornerZ);
    mCrate = addChild(onStage(placed(new ButtonCrate, posCrate)), kCornerZ);
}

void SlotMain::onSpinStart()
{
    if (mLastJP) {
        mBoard->holdSummary();
        dragonJPShoot();
    } else
        mJackpot->selfShoot({});
    mBetted = true;
}

void SlotMain::dragonJPShoot()
{
    schedule("Shoot", kVolleySeconds, [this] {
        if (!mModel.resultReady)
            return mJackpot->selfShoot({});
        cancelTimer("Shoot");
        mJackpot->selfShoot([this] { mJackpot->drop(SlotData::kBigPool, 0, [this] { congratulate(); }); });
    });
}

/// With what the server credited for the pool. The board's summary, which takes the player back to the room list,
/// comes after it.
void SlotMain::congratulate()
{
    GameScene::ShowMenuLit(new SlotJPMyScore(mJackpot->look(), mModel.ownPoolWin(), true,
                                             guarded(this, [this] { mBoard->releaseSummary(); })));
}

void SlotMain::onSpinEnd()
{
    // A refused spin brings no result: its volleys stop, nothing is congratulated, and no summary waits for them.
    if (mLastJP && !mModel.resultReady) {
        cancelTimer("Shoot");
        mBoard->releaseSummary();
    }
    mUserList->updateMyScore();
    mBetted = false;
}

/// A bonus game or an overlay runs on: the player leaves once it is over.
bool SlotMain::mayLeave()
{
    if (mBoard->tryLeave())
        return true;
    GameScene::ShowMenu(new MenuNotice(TextMng::get("MenuNoticeWaitEndToQuit"), kNoticeSeconds));
    return false;
}

void SlotMain::onLeave()
{
    if (mBetted)
        GameScene::ShowNotice(new MenuNotice(TextMng::get("LeaveGameBettedTips"), kNoticeSeconds));
}

void SlotMain::onSelfInfoChange()
{
    mUserList->updateMyInfo();
}

/// While the spin's answer is awaited the score is the server's before it: the shown one has the stake out already.
void SlotMain::onSelfScoreChange()
{
    if (mBoard->awaitingReply())
        return;
    mUserList->updateMyScore();
    mBoard->updateMyScore();
}

void SlotMain::onCrateInfoChange()
{
    if (mCrate)
        mCrate->updateTime();
}

void SlotMain::onUpdateAvatarMark()
{
    mUserList->profile()->avatar()->setMark(Global::hasAvatarMark());
}

void SlotMain::onGotItem(int itemId, int64_t count)
{
    GameScene::ShowMenu(new MenuGotItem(itemId, count, posGotItem));
}

void SlotMain::onOtherPlayerAction(int action, uint32_t uid, int vip)
{
    enum Action : int { kRenamed = 0, kEntered = 1, kLeft = 2 };
    if (action == kLeft || action == kRenamed)
        mModel.removeUser(uid);
    if (action == kEntered || action == kRenamed)
        mModel.addUser(uid, vip);
    else if (action != kLeft)
        mModel.setUserVip(uid, vip);
    refreshList();
}

/// The room's scores come with its pools, every few seconds: the rows show them at once.
void SlotMain::onOtherPlayerScoreChange()
{
    mUserList->updateUserDataList();
}

void SlotMain::refreshList()
{
    const double now = velk::Clock::processorSeconds();
    const double wait = mListRefreshed + kListRefreshSeconds - now;
    if (mListRefreshed > 0 && wait > 0) {
        // The last change of a burst still shows, once the wait is over.
        scheduleOnce("RefreshList", float(wait), [this] { refreshList(); });
        return;
    }
    cancelTimer("RefreshList");
    mListRefreshed = now;
    mUserList->updateUserDataList();
}

SHMain::SHMain(bool lastJP)
    : SlotMain(*SHDataMng::Get(),
               [lastJP](auto onStart, auto onTurnEnd) -> SlotBoard* {
                   return new SHBoard(std::move(onStart), std::move(onTurnEnd), lastJP);
               },
               {new SHJP(lastJP), new SHUserList, "image_game_shuihu_bg_room.png", lastJP})
{}

YZMMain::YZMMain(int room)
    : SlotMain(*YZMDataMng::Get(),
               [room](auto onStart, auto onTurnEnd) -> SlotBoard* {
                   if (room % 2 == 0)
                       return new YZMBoard_0(std::move(onStart), std::move(onTurnEnd));
                   return new YZMBoard_1(std::move(onStart), std::move(onTurnEnd));
               },
               {new YZMJP, new YZMUserList, "yzm_bg_room.png"})
{}
