/*
 * Shows a gift's rewards in a centred row, with either a claim button or a note below. For a
 * claimable gift, the button and the closing of the dialog take the same path: onClose() sends the
 * request through collect(), and onCollected() reports the result and only then closes the dialog.
 * A gift that cannot be claimed closes without asking the server.
 */
#include "Menu/MenuWelfare.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/MsgTrans.h"
#include "Data/WireValues.h"
#include "FunnelNode.h"
#include "GameScene.h"
#include "Global.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Menu/MenuWelfareItem.h"
#include "Reply.h"
#include "velk_engine2dx/Kit.h"

#include <algorithm>

namespace SrcMenuWelfare {
constexpr Vec2 posBottom{0, -255};
constexpr float kItemStep = 246;
const LabelSystemInfo lbNote{24, kWhite, posBottom};
constexpr float kNoteWidth = 900;
constexpr int kClaimFontSize = 24;
enum Depth : int { kItems = 0, kButton = 1 };
} // namespace SrcMenuWelfare

using namespace SrcMenuWelfare;

MenuWelfare::MenuWelfare(const res_gift_list& gift) : MenuMidBase(1, false, 0), mGift(gift)
{
    ClientHelper::DoLogAction(FunnelNode::kWelfareOpened);
    setTitle(mGift.title);
    buildItems();
    buildBottom();
}

void MenuWelfare::buildItems()
{
    const std::vector<CItemPair> contents = WireValues::items(mGift.contents);
    const size_t shown = std::min(contents.size(), kMostShown);
    // Centres the row on the middle of the dialog: four items start at (0.5 - 2) * 246 = -369 and
    // go on at -123, 123 and 369, while a single item stands at 0.
    const float first = (0.5f - 0.5f * float(shown)) * kItemStep;
    for (size_t i = 0; i < shown; ++i) {
        const CItemPair& item = contents[i];
        addChild(new MenuWelfareItem(int(i), item.id, item.count), kItems)
            ->setPosition(ccex::P::middle(first + kItemStep * float(i), 0));
    }
}

void MenuWelfare::buildBottom()
{
    if (mGift.claimable) {
        TextButton* claim = makeDialogButton(TextMng::get("MenuBoxClaim"), posBottom, withPressSound([this] {
                                                 onClose();
                                                 ClientHelper::DoLogAction(FunnelNode::kWelfarePressed);
                                             }));
        addChild(centred(claim), kButton);
    } else if (!mGift.note.empty()) {
        // The note is shown only for a gift without a claim button, as both stand at posBottom.
        addChild(centred(LoadLabel(lbNote, mGift.note)))->setShrinkWidth(kNoteWidth);
    }
}

bool MenuWelfare::onClose()
{
    // A claimable gift keeps the dialog open here; onCollected() closes it once the reply is in.
    if (!mGift.claimable)
        closeMenu();
    else
        collect();
    return false;
}

void MenuWelfare::collect()
{
    // The flag is set and its old value tested in one step, so a second press while the reply is
    // pending sends no second request.
    if (std::exchange(mCollecting, true))
        return;
    ClientHelper::DoCollectGift(mGift.giftId, awaitReply(this, [this](const res_gift_get& reply) {
                                    // Cleared before the result is handled, whichever result came.
                                    mCollecting = false;
                                    onCollected(reply);
                                }));
}

/// Whatever the result, the gift is not offered again here.
void MenuWelfare::onCollected(const res_gift_get& reply)
{
    if (reply.result != kResultOk) {
        MenuTips::ShowTips(TextMng::getFmt("ErrorMsg_DD", res_gift_get::kId, int(reply.result)),
                           MenuTips::kUntilPressed);
    } else {
        // What the server granted, which may differ from what was offered.
        const std::string granted = Global::GetDescript(MsgTrans::ToItems(reply.contents), 1);
        GameScene::ShowMenuLit(
            new MenuAlert(mGift.title, TextMng::getFmt("GiftCollectOK_S", granted), TextMng::get("OK"), {}, false));
    }
    closeMenu();
}
