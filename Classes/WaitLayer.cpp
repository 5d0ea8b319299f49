#include "WaitLayer.h"

#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuNotice.h"
#include "Protocol/Client.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>

namespace SrcWaitLayer {
const SpriteInfo spSpinner{"image_share_wait.png"};
const LabelSystemSimInfo lbText{28, {0, -183}};
} // namespace SrcWaitLayer

namespace {

constexpr float kSpinSeconds = 3;
constexpr float kPumpInterval = 0.2f;
constexpr float kHeartbeatInterval = 3;
constexpr float kTimeoutExtension = 5;
constexpr float kSilenceBeforeAlert = 10;
constexpr float kNoticeSeconds = 0.2f;

} // namespace

WaitLayer::WaitLayer(bool heartbeat)
{
    mDim = addChild(new ColorLayer(kDimColor));
    mSpinner = addChild(centred(LoadSprite(SrcWaitLayer::spSpinner)));
    mSpinner->run(forever(rotateBy(kSpinSeconds, 360)));
    mLabel = addChild(centred(LoadLabel(SrcWaitLayer::lbText, "Waiting...")));
    setVisible(false);
    AddOneByOneTouch(this, true, [this](const Touch&) { return isVisible(); });

    scheduleRecv();
    if (heartbeat)
        schedule("HB", kHeartbeatInterval, [this] { sendHeartbeat(); });
}

void WaitLayer::beginWait(int id, std::string text, float timeout, bool autoDismiss)
{
    mWaits.push_back({id, std::move(text), timeout, autoDismiss});
    showWait();
}

void WaitLayer::beginWait(int id, float timeout)
{
    beginWait(id, TextMng::get("OnLoading"), timeout, false);
}

bool WaitLayer::isWaiting(int id) const
{
    return std::ranges::find(mWaits, id, &Data::id) != mWaits.end();
}

void WaitLayer::endWait(int id)
{
    if (const auto found = std::ranges::find(mWaits, id, &Data::id); found != mWaits.end()) {
        if (found == mWaits.begin())
            mTimer = 0;
        mWaits.erase(found);
    }
    showWait();
}

void WaitLayer::showWait()
{
    setVisible(!mWaits.empty());
    if (!mWaits.empty())
        mLabel->setText(mWaits.front().text);
}

void WaitLayer::scheduleRecv()
{
    mTimer = 0;
    schedule("OnUpdateMsg", kPumpInterval, [this](float seconds) { pump(seconds); });
}

void WaitLayer::pump(float seconds)
{
    if (Client::Get()->isStarted() && Client::Get()->tryHandleRecvedMsg(ClientHelper::DefaultHandler))
        DataMng::Get()->poorNet = false;

    mTimer = mWaits.empty() ? 0 : mTimer + seconds;
    if (!mWaits.empty() && mTimer > std::trunc(mWaits.front().timeout))
        onExpired();
}

void WaitLayer::onExpired()
{
    Data& wait = mWaits.front();
    if (wait.autoDismiss) {
        endWait(wait.id);
        return;
    }
    if (!Client::Get()->isStarted())
        return;

    wait.timeout += kTimeoutExtension;
    if (mTimer > kSilenceBeforeAlert && (DataMng::Get()->poorNet || mTimer > kLongestUnansweredWait)) {
        askWhetherToRestart();
    } else {
        GameScene::ShowMenuLit(new MenuNotice(TextMng::get("PoorQualityOfTheNet"), kNoticeSeconds));
        DataMng::Get()->poorNet = true;
    }
}

void WaitLayer::AskWhetherToRestart(std::function<void()> keepWaiting)
{
    const auto restart = [] { Global::RestartGame(true); };
    GameScene::Get()->alertLayer()->addChild(new MenuAlert(
        TextMng::get("ConnectAbnormal"), TextMng::get("MenuAlertConnectAbnormalTips"), TextMng::get("RestartNow"),
        restart, TextMng::get("WaitForRecovery"), std::move(keepWaiting), false));
}

void WaitLayer::askWhetherToRestart()
{
    AskWhetherToRestart([this] {
        mTimer = 0;
        setHeld(false);
    });
    setHeld(true);
}

void WaitLayer::setHeld(bool held)
{
    for (Node* node : std::initializer_list<Node*>{this, mSpinner})
        held ? node->pause() : node->resume();
}

void WaitLayer::sendHeartbeat()
{
    if (!Client::Get()->isStarted())
        return;
    if (Client::Get()->isBroken()) {
        Global::Offline();
        cancelAllTimers();
    } else {
        ClientHelper::DoSendHeartbeat();
    }
}
