/*
 * Lets the player pick a receiver and a count for one bag item, then sends it. The constructor
 * copies the item's id and count out of the bag, and the typed id and the stepper buttons fill in
 * the rest. The give button runs local checks, then asks for confirmation, then sends the request,
 * and the reply decides whether the dialog stays. A refusal at any stage leaves it open with its
 * entries kept.
 */
#include "Menu/MenuGive.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/BagMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Part/ItemProp.h"
#include "Part/NumberEntry.h"
#include "Protocol/ItemMessages.h"
#include "Reply.h"
#include "velk_engine2dx/Kit.h"

#include <limits>

namespace SrcMenuGive {
/// Offsets from the middle of the screen.
const LabelSystemInfo giveIDLbInfo{32, kWhite, {-229, 155}, Anchor::kLeft};
const ButtonInfo3 giveIDInfo{"image_menu_give_input_bg.png", 1, {-5, 154}};
const LabelSystemInfo giveCountLbInfo{21, kWhite, {-229, 60}, Anchor::kLeft};
const SpriteInfo giveCountBgInfo{"image_menu_give_input_bg.png", {-108, 12}};
const ButtonInfo3 downBtnInfo{"image_menu_give_down_bt.png", 3, {-208, 12}};
const ButtonInfo3 upBtnInfo{"image_menu_give_up_bt.png", 3, {-8, 12}};
const LabelSystemInfo giveCountValueInfo{28, kWhite, {-108, 12}};
const SpriteInfo separateInfo{"image_menu_give_separate_line.png", {0, -40}};
constexpr Vec2 kGive{0, -254};
constexpr Vec2 kIcon{0, -137};

constexpr int kInputFontSize = 28;
constexpr uint32_t kInputTextRgba = 0xA49C99FF;
constexpr int kStepperFontSize = 24;
} // namespace SrcMenuGive

using namespace SrcMenuGive;

namespace {

// Two refusals have a text of their own; other codes are shown as numbers, the message id followed
// by the result.
std::string replyRefusal(const res_exchange_items& reply)
{
    switch (reply.result) {
    case res_exchange_items::kToSelf: return TextMng::get("ItemGiveSelf");
    case res_exchange_items::kNothing: return TextMng::get("ItemGiveNothing");
    default: return TextMng::getFmt("ErrorMsg_DD", int(res_exchange_items::kId), int(reply.result));
    }
}

} // namespace

MenuGive::MenuGive(int bagIndex, std::function<void()> onDone) : MenuFatBase(true, 0), mOnDone(std::move(onDone))
{
    setTitle(TextMng::get("Give"));
    const BagMng& bag = DataMng::Get()->bag();
    // An index outside the bag leaves a dialog with a title and no controls. mCountLabel then
    // stays null, which updateCount() tests.
    if (bagIndex < 0 || size_t(bagIndex) >= bag.items.size())
        return;
    // The id is kept instead of the index, so a bag that changes while the dialog is open cannot
    // turn the give to another item.
    mItemId = bag.items[size_t(bagIndex)].id;
    // Wider counts are no give's concern; the request carries a 32-bit count.
    mOwned = int(std::clamp<int64_t>(bag.items[size_t(bagIndex)].count, 0, std::numeric_limits<int>::max()));

    mIcon = addChild(new ItemProp(bag.items[size_t(bagIndex)], false));
    mIcon->setPosition(ccex::P::middle(kIcon));
    buildReceiver();
    buildCount();
    addChild(centred(LoadSprite(separateInfo)));
    mGive =
        addChild(makeDialogButton(TextMng::get("Give"), ccex::P::middle(kGive), withPressSound([this] { confirm(); })));
    // This comes last because it uses the icon, both steppers, the give button and the count
    // label, which must all exist by now.
    updateCount();
}

void MenuGive::buildReceiver()
{
    addChild(centred(LoadLabel(giveIDLbInfo, TextMng::get("GiveTo"))));
    mReceiver = addChild(new TextButton(giveIDInfo, TextMng::get("InputUID"), kInputFontSize,
                                        withPressSound([this] { askReceiver(); }), kInputTextRgba));
    mReceiver->setPosition(ccex::P::middle(giveIDInfo.position));
}

void MenuGive::buildCount()
{
    addChild(centred(LoadLabel(giveCountLbInfo, TextMng::get("GiveCount"))));
    addChild(centred(LoadSprite(giveCountBgInfo)));
    // The step is added without a check; updateCount() brings the count back into range and
    // disables the button at its end, so the count cannot run past the int range.
    auto stepper = [this](const ButtonInfo3& info, int step) {
        auto* button = addChild(new TextButton(info, "", kStepperFontSize, withPressSound([this, step] {
                                                   mCount += step;
                                                   updateCount();
                                               })));
        button->setPosition(ccex::P::middle(info.position));
        return button;
    };
    mDown = stepper(downBtnInfo, -1);
    mUp = stepper(upBtnInfo, 1);
    mCountLabel = addChild(centred(LoadLabel(giveCountValueInfo, "")));
}

void MenuGive::updateCount()
{
    // The label stands for all the controls: the constructor either builds every one or none.
    if (!mCountLabel)
        return;
    // Both buttons are enabled first, then each bound disables its own. The upper bound must come
    // second: with 1 owned both go off and the text is "1/1"; with 0 owned the count is raised to
    // 1, then lowered to 0, giving "0/0" with the give button off as well.
    mDown->setEnabled(true);
    mUp->setEnabled(true);
    if (mCount <= 1) {
        mCount = 1;
        mDown->setEnabled(false);
    }
    if (mCount >= mOwned) {
        mCount = mOwned;
        mUp->setEnabled(false);
    }
    mGive->setEnabled(mOwned > 0);
    mIcon->setItemCount(uint64_t(mCount));
    mCountLabel->setText(TextMng::Format("%d/%d", mCount, mOwned));
}

void MenuGive::askReceiver()
{
    NumberEntry::ask(this, "InputUID", [this](int64_t id) { setGiveID(id); });
}

void MenuGive::setGiveID(int64_t id)
{
    // An id above 4294967295 does not fit the request's 32 bits and is stored as 0, which
    // refusalOf() rejects as invalid. The field still shows the number as it was typed.
    mReceiverId = id <= std::numeric_limits<uint32_t>::max() ? uint32_t(id) : 0;
    mReceiver->label()->setText(std::to_string(id));
}

// The first failing test decides the text, so a missing receiver is reported before a bad count.
// It depends on its arguments alone and can be called without a dialog.
const char* MenuGive::refusalOf(uint32_t receiverId, uint32_t selfId, int count, int owned)
{
    if (receiverId == 0)
        return "ItemInvalidUID";
    if (receiverId == selfId)
        return "ItemGiveSelf";
    if (count < 1 || count > owned)
        return "ItemGiveNone";
    return nullptr;
}

void MenuGive::confirm()
{
    if (const char* refusal = refusalOf(mReceiverId, DataMng::Get()->self->uid, mCount, mOwned)) {
        MenuTips::ShowTips(TextMng::get(refusal), MenuTips::kUntilPressed);
        return;
    }
    GameScene::ShowMenuLit(new MenuAlert(TextMng::get("Tip"), TextMng::getFmt("ItemGiveTip_D", int64_t(mReceiverId)),
                                         TextMng::get("OK"), guarded(this, [this] { send(); }), TextMng::get("Cancel"),
                                         {}, false));
}

void MenuGive::send()
{
    ClientHelper::DoSendItem(mReceiverId, mItemId, mCount,
                             awaitReply(this, [this](const res_exchange_items& reply) { given(reply); }));
}

void MenuGive::given(const res_exchange_items& reply)
{
    // A refused give only shows why, so the player can correct the entries and try again.
    if (reply.result != kResultOk) {
        MenuTips::ShowTips(replyRefusal(reply), MenuTips::kUntilPressed);
        return;
    }
    // The dialog may be gone by the time this runs, so the callback is held by copy and the dialog
    // by a weak reference. That reference is tested after onDone, which may itself remove the
    // dialog. The captured `this` must not be used here.
    MenuTips::ShowTips(TextMng::get("ItemGiveOK"), [this, onDone = mOnDone, dialog = engine::WeakRef<Node>(this)] {
        if (onDone)
            onDone();
        if (dialog)
            dialog->removeFromParent();
    });
}
