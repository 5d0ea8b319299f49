#include "Menu/MenuSendEnvelop.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "Data/RedPkgMng.h"
#include "FunnelNode.h"
#include "GameScene.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuNotice.h"
#include "Menu/MenuTips.h"
#include "Menu/RedPkg.h"
#include "Protocol/ChatMessages.h"
#include "Reply.h"
#include "velk_engine2dx/Kit.h"

namespace SrcEnv {
/// Offsets from the middle of the screen.
const ButtonInfo3 btSend{"image_menu_shared_bt_big.png", 3, {0, -254}};
const LabelSystemInfo lbTips{26, kWhite, {0, -152}, Anchor::kMiddle, HAlign::Centre, VAlign::Top};
const ButtonInfo3 btHelp{"image_menu_shared_bt_help.png", 2, {-261, 263}};
const ButtonInfo3 btKind[] = {
    {"image_menu_shared_bt_switch.png", 3, {-171, 136}},
    {"image_menu_shared_bt_switch.png", 3, {0, 136}},
    {"image_menu_shared_bt_switch.png", 3, {167, 136}},
};
const char* const kKindKeys[] = {"CommonEnvelope", "VipEnvelope", "MenuRedPkgTuHao"};
/// The first tile, and the step to the next.
constexpr Vec2 kFirstTile{-202, -9};
constexpr float kTileStep = 202;

constexpr int kFontSize = 24;
constexpr uint32_t kSendTextRgba = 0x3C1E09FF;
constexpr uint32_t kKindTextRgba = 0x6D120BFF;
constexpr float kHelpScale = 0.7f;
constexpr float kNoticeSeconds = 1.5f;
/// Within the frame.
constexpr float kTipsWidth = 480;
} // namespace SrcEnv

using namespace SrcEnv;

MenuSendEnvelop::MenuSendEnvelop() : MenuFatBase(true, 0)
{
    setTitle(TextMng::get("SendGift"));
    mSend = addChild(
        new TextButton(btSend, TextMng::get("Send"), kFontSize, withPressSound([this] { doSend(); }), kSendTextRgba));
    mSend->setPosition(ccex::P::middle(btSend.position));
    mSend->setEnabled(false);
    buildKinds();
    buildHelp();
    addChild(centred(LoadLabel(lbTips, TextMng::get("MenuRedPkgTips"))))->setWrapWidth(kTipsWidth);
    buildTiles();
    mKind = 1;
    mKindButtons[0]->setEnabled(false);
    updateEnvelopData();
}

void MenuSendEnvelop::buildKinds()
{
    for (int kind = 1; kind <= kKinds; ++kind) {
        const ButtonInfo3& info = btKind[kind - 1];
        auto* button =
            addChild(new TextButton(info, TextMng::get(kKindKeys[kind - 1]), kFontSize,
                                    withPressSound([this, kind] { switchEnvelopType(kind); }), kKindTextRgba));
        button->setPosition(ccex::P::middle(info.position));
        mKindButtons.push_back(button);
    }
}

void MenuSendEnvelop::buildHelp()
{
    auto* help = addChild(new TextButton(btHelp, "", kFontSize, withPressSound([] {
                                             GameScene::ShowMenuLit(new MenuAlert(TextMng::get("RedEHelpTitle"),
                                                                                  TextMng::get("RedEHelpBody"),
                                                                                  TextMng::get("OK"), {}, false));
                                         })));
    help->item()->setScale(kHelpScale);
    help->setPosition(ccex::P::middle(btHelp.position));
}

void MenuSendEnvelop::buildTiles()
{
    for (int tile = 0; tile < kTiles; ++tile) {
        auto* redPkg = addChild(new RedPkg(0, withPressSound([this, tile] { selectIndex(tile + 1); })));
        redPkg->setPosition(ccex::P::middle(kFirstTile + Vec2{kTileStep * float(tile), 0}));
        mTiles.push_back(redPkg);
    }
}

void MenuSendEnvelop::switchEnvelopType(int kind)
{
    if (kind == mKind || kind < 1 || kind > kKinds)
        return;
    mKind = kind;
    for (TextButton* button : mKindButtons)
        button->setEnabled(true);
    mKindButtons[size_t(kind - 1)]->setEnabled(false);
    updateEnvelopData();
}

void MenuSendEnvelop::updateEnvelopData()
{
    const std::vector<CRedPkgConfig>* configs = DataMng::Get()->redPkgs().getConfigs(mKind);
    for (size_t tile = 0; tile < mTiles.size(); ++tile)
        mTiles[tile]->setScore(configs && tile < configs->size() ? (*configs)[tile].score : 0);
    if (mSelected != 0) {
        mTiles[size_t(mSelected - 1)]->setSelected(false);
        mSelected = 0;
        mSend->setEnabled(false);
    }
}

void MenuSendEnvelop::selectIndex(int index)
{
    if (index == mSelected || index < 1 || index > kTiles)
        return;
    if (mSelected != 0)
        mTiles[size_t(mSelected - 1)]->setSelected(false);
    mSelected = index;
    mTiles[size_t(index - 1)]->setSelected(true);
    mSend->setEnabled(true);
}

void MenuSendEnvelop::doSend()
{
    if (mSelected == 0 || mKind == 0) {
        MenuTips::ShowTips(TextMng::get("MenuRedPkgNoSelect"), MenuTips::kUntilPressed);
        return;
    }
    ClientHelper::DoRequestSendRedEnvelop(DataMng::Get()->chat().channel, mKind, mSelected,
                                          awaitReply(this, [this](const res_red_envelope& reply) { sent(reply); }));
}

std::string MenuSendEnvelop::refusalText(const res_red_envelope& reply)
{
    if (!reply.text.empty())
        return reply.text;
    switch (reply.result) {
    case res_red_envelope::kVipTooLow: return TextMng::get("SendEnvelopeVipLimit");
    case res_red_envelope::kLevelTooLow: return TextMng::get("SendEnvelopeLvlLimit");
    case res_red_envelope::kBanned: return TextMng::get("BannedMSGTips");
    case res_red_envelope::kSendLimit: return TextMng::get("SendEnvelopeSendLimit");
    case res_red_envelope::kNotEnoughScore: return TextMng::get("SendEnvelopeNoScore");
    default: return TextMng::getFmt("MenuSendEnvelopeFailed_D", int(reply.result));
    }
}

void MenuSendEnvelop::sent(const res_red_envelope& reply)
{
    if (reply.result != kResultOk) {
        MenuTips::ShowTips(refusalText(reply), [dialog = engine::WeakRef<Node>(this)] {
            if (dialog)
                dialog->removeFromParent();
        });
        return;
    }
    GameScene::ShowMenuLit(new MenuNotice(TextMng::get("MenuSendEnvelopeSendOK"), kNoticeSeconds));
    ClientHelper::DoLogAction(FunnelNode::kEnvelopeSent);
    closeMenu();
}
