/*
 * Builds a card for each entry of the crate chain and keeps the cards in step with the hub's
 * current crate. A press on a card's button leads to claim(), which checks the countdown locally
 * before it asks the server. The answer goes to onOpened(), which shows the outcome, stores the
 * new state in the hub, tells the scene and redraws the cards. mCurrent is a copy of the hub's
 * current crate as updateBox() last read it.
 */
#include "Menu/MenuBox.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/CrateDataMng.h"
#include "Data/DataMng.h"
#include "Data/Lookup.h"
#include "FunnelNode.h"
#include "GameLayerBase.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuBoxItem.h"
#include "Menu/MenuTips.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"
#include "shared/android/Alert.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuBox {
const SpriteInfo spRabbit{"image_menu_box_rabbit.png", {-570, -173}};
/// The first card's place from the middle, and the step to the next.
constexpr Vec2 posFirstCard{-405, -7};
// The cards stand at x = -405, -202, 1, 204 and so on from the middle.
constexpr float kCardStep = 203;
constexpr float kTipSeconds = 3;
} // namespace SrcMenuBox

using namespace SrcMenuBox;

namespace {

CrateDataMng& crates()
{
    return DataMng::Get()->crates();
}

void showTip(const std::string& text)
{
    MenuTips::ShowTips(text, kTipSeconds);
}

} // namespace

MenuBox::MenuBox(std::function<void()> onClosed) : MenuMidBase(0, false, 0), mOnClosed(std::move(onClosed))
{
    addChild(centred(LoadSprite(spRabbit)));
    setTitle(TextMng::get("TitleMenuBox"));
    buildCards();
    updateBox();
}

void MenuBox::buildCards()
{
    const std::vector<CrateData>& chain = crates().getInfos();
    for (size_t i = 0; i < chain.size(); ++i) {
        MenuBoxItem* card = addChild(new MenuBoxItem(chain[i], [this] { claim(); }));
        card->setPosition(ccex::P::middle(posFirstCard.x + kCardStep * float(i), posFirstCard.y));
        mCards.push_back(card);
    }
}

void MenuBox::updateBox()
{
    mCurrent = crates().current();
    for (int i = 0; i < int(mCards.size()); ++i) {
        // With mCurrent at 2, cards 0 and 1 are claimed, card 2 is current and later ones wait.
        // kNoCrate means that the chain is used up, so each card shows as claimed.
        const bool claimed = mCurrent == CrateDataMng::kNoCrate || i < mCurrent;
        mCards[size_t(i)]->setState(claimed         ? MenuBoxItem::kClaimed
                                    : i == mCurrent ? MenuBoxItem::kCurrent
                                                    : MenuBoxItem::kLater);
    }
}

bool MenuBox::onClose()
{
    // The callback runs before the close button's handler calls closeMenu(), which it does because
    // the result is true.
    if (mOnClosed)
        mOnClosed();
    return true;
}

void MenuBox::claim()
{
    // A countdown that still runs is answered here, without a request.
    if (crates().getRestTime() >= 1) {
        GameScene::ShowMenuLit(
            new MenuAlert(TextMng::get("Tip"), TextMng::get("MenuBoxNotTime"), TextMng::get("OK"), {}, false));
        return;
    }
    ReplyOptions options;
    options.onMalformed = [] { Zorv::ShowAlert("Error", "error msg"); };
    ClientHelper::DoRequestOpenCrate(awaitReply(
        this, [this](const res_open_crate& reply) { onOpened(reply); }, std::move(options)));
}

/// Every answer names the crate that is current now, also a refusal.
void MenuBox::onOpened(const res_open_crate& reply)
{
    if (reply.result == res_open_crate::kNotYet) {
        showTip(TextMng::get("MenuBoxNotTime"));
    } else if (reply.result != kResultOk) {
        showTip(TextMng::getFmt("MenuBoxCantClaim_D", int(reply.result)));
    } else {
        Audio::getInstance()->play("sound_coin.mp3");
        // The rewards are looked up with the old mCurrent, so this must come before updateBox().
        // mCurrent may be kNoCrate, hence the check before it serves as an index.
        const std::vector<CrateData>& chain = crates().getInfos();
        if (hasIndex(chain, mCurrent))
            showTip(TextMng::getFmt("MenuBoxOK_S", Global::GetDescript(chain[size_t(mCurrent)].rewards, 1)));
        if (mCurrent == 0)
            ClientHelper::DoLogAction(FunnelNode::kFirstCrateClaimed);
        else if (mCurrent == 1)
            ClientHelper::DoLogAction(FunnelNode::kSecondCrateClaimed);
    }
    // The hub must be reset before updateBox(), which reads the current crate from it. This
    // happens after a refusal too, so the cards follow the server's crate and remaining seconds.
    crates().reset(reply.currentCrate, int(reply.secondsLeft));
    GameScene::notify(&GameLayerBase::onCrateInfoChange);
    updateBox();
}
