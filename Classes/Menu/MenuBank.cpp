/*
 * Moves score between hand and bank on the player's request. A typed amount is held in the dialog,
 * checked against the own record when a button is pressed, and sent as a single message whose
 * operation field tells deposit from withdrawal. The balances are never changed ahead of the
 * answer: the reply handler writes them to the hub, and the labels follow from the record's
 * signal. The handler needs no dialog, which lets a late answer still count.
 */
#include "Menu/MenuBank.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/WireValues.h"
#include "Guarded.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuTips.h"
#include "Part/NumberEntry.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuBank {

/// Offsets from the middle of the screen.
const ButtonInfo3 btDeposit{"image_menu_shared_bt_switch.png", 3, {-150, -152}};
const ButtonInfo3 btWithdraw{"image_shared_bt_green.png", 3, {162, -152}};
const SpriteInfo spHeld{"bank_score.png", {0, 80}};
const SpriteInfo spBanked{"bank_in.png", {0, 8}};
/// Tapped to type the amount.
const ButtonInfo3 btAmount{"bank_change.png", 1, {0, -65}};

constexpr float kCaptionSize = 28;
constexpr Color kCaptionShadow{51, 51, 51, 170};
constexpr Vec2 kCaptionShadowOffset{2, -2};
// Together with the shadow above, this styles the captions that are laid over the two buttons.
constexpr float kCaptionOutline = 2;

/// Right-aligned, ending this far right of the middle.
constexpr float kValueRight = 123;
constexpr float kValueSize = 24;
constexpr Color kValueColor{255, 255, 0};
constexpr Color kValueOutline{255, 170, 0, 255};
constexpr float kValueOutlineWidth = 2;

} // namespace SrcMenuBank

namespace {

// Looks the record up in the hub on each call, so the static reply handler can use it too.
CPlayerDetailInfo& self()
{
    return *DataMng::Get()->self;
}

} // namespace

// The value labels are created in `buildRows`, so the first `updateScore` has to come after it.
MenuBank::MenuBank() : MenuLitBase(0, false, 0, true)
{
    setTitle(TextMng::get("BankTitle"));
    buildButtons();
    buildRows();
    updateScore();
    // The reply and the score notices write the own record; this keeps the labels in step with it.
    listen(self().scoreChanged, this, [this] { updateScore(); });
}

void MenuBank::buildButtons()
{
    using namespace SrcMenuBank;

    Menu* menu = addChild(CreateMenu());
    // Makes one button with its caption. The caption is a child of the dialog, not of the button,
    // and so is placed by copying the button's position.
    auto add = [this, menu](const ButtonInfo3& info, const char* captionKey, std::function<void()> act) {
        ImageItem* button = menu->addChild(centred(LoadButton(info)));
        button->setCallback(withPressSound(std::move(act)));

        Label* caption = addChild(new Label(TextMng::get(captionKey), kCaptionSize));
        caption->setPosition(button->position());
        caption->setShadow(kCaptionShadow, kCaptionShadowOffset);
        caption->setOutline(kWhite, kCaptionOutline);
    };
    add(btDeposit, "BankIn", [this] { deposit(); });
    add(btWithdraw, "BankOut", [this] { withdraw(); });
}

void MenuBank::buildRows()
{
    using namespace SrcMenuBank;

    addChild(centred(LoadSprite(spHeld)));
    addChild(centred(LoadSprite(spBanked)));
    Menu* menu = addChild(CreateMenu());
    menu->addChild(centred(LoadButton(btAmount)))->setCallback(withPressSound([this] { askAmount(); }));

    // Only the height of the row is used; x is the same for all three, so the numbers line up at
    // their right edge however many digits they have.
    auto value = [this](Vec2 row) {
        Label* label = addChild(new Label("", kValueSize));
        label->setAnchor(Anchor::kRight);
        label->setPosition(ccex::P::middle(kValueRight, row.y));
        label->setTextColor(kValueColor);
        label->setOutline(kValueOutline, kValueOutlineWidth);
        label->setShadow();
        return label;
    };
    mHeld = value(spHeld.position);
    mBanked = value(spBanked.position);
    mAmount = value(btAmount.position);
}

void MenuBank::updateScore()
{
    mHeld->setText(std::to_string(self().score));
    mBanked->setText(std::to_string(self().bankDeposit));
    // A typed 0 counts as an amount and shows as "0"; the invitation is for no entry at all.
    mAmount->setText(mTyped ? std::to_string(*mTyped) : TextMng::get("BankTapToType"));
}

// Stores whatever number the entry returns and redraws. Limits are left to the two buttons, since
// the same amount may suit one operation and not the other.
void MenuBank::askAmount()
{
    NumberEntry::ask(this, "BankInputPlease", [this](int64_t amount) {
        mTyped = amount;
        updateScore();
    });
}

// The minimum is tested first, so a small amount gets that message even when it is also more than
// the player holds. Depositing everything held is allowed, provided that it reaches the minimum.
const char* MenuBank::refusalOfDeposit(int64_t amount, int64_t held)
{
    if (amount < req_bank_operate::kMinDeposit)
        return "BankMin10000";
    if (amount > held)
        return "BankTooLarge";
    return nullptr;
}

// There is no minimum here beyond being positive. With 500 in the bank, 500 may go, 501 is too
// large, and 0 or less is refused as well.
const char* MenuBank::refusalOfWithdrawal(int64_t amount, int64_t banked)
{
    if (amount <= 0)
        return "BankError0";
    if (amount > banked)
        return "BankTooLarge";
    return nullptr;
}

void MenuBank::deposit()
{
    // With nothing typed the amount counts as 0, which `refusalOfDeposit` judges like any other
    // number.
    if (const char* refusal = refusalOfDeposit(mTyped.value_or(0), self().score))
        MenuTips::ShowTips(TextMng::get(refusal), MenuTips::kUntilPressed);
    else
        send(req_bank_operate::kDeposit);
}

void MenuBank::withdraw()
{
    if (const char* refusal = refusalOfWithdrawal(mTyped.value_or(0), self().bankDeposit))
        MenuTips::ShowTips(TextMng::get(refusal), MenuTips::kUntilPressed);
    else
        send(req_bank_operate::kWithdraw);
}

// Both callers have checked the amount against the record by now; the server still gives the final
// answer in its result.
void MenuBank::send(uint8_t operation)
{
    req_bank_operate message;
    message.operation = operation;
    message.amount = mTyped.value_or(0);
    // No owner: the balances belong to the hub, so a reply after the dialog has closed is still stored.
    request(nullptr, message, take, {.wait = false});
}

// Any result but success leaves both balances untouched. A shortage of score has its own text and
// is picked out before the general message, which shows the message id and the result code.
void MenuBank::take(const res_bank_operate& reply)
{
    if (reply.result == res_bank_operate::kNotEnoughScore) {
        MenuTips::ShowTips(TextMng::get("BankScoreShort"), MenuTips::kUntilPressed);
        return;
    }
    if (reply.result != kResultOk) {
        MenuTips::ShowTips(TextMng::getFmt("ErrorMsg_DD", int(res_bank_operate::kId), int(reply.result)),
                           MenuTips::kUntilPressed);
        return;
    }
    const auto deposit = WireValues::balance(reply.kId, reply.bankDeposit);
    const auto score = WireValues::balance(reply.kId, reply.score);
    // Both balances must be usable before either is stored, so the record never gets one new value
    // beside an old one.
    if (deposit && score) {
        // The bank balance goes in first: `updateScore` prints both, and finds the new one in
        // place if `syncScore` raises the score signal.
        self().bankDeposit = *deposit;
        self().syncScore(*score, false);
        MenuTips::ShowTips(TextMng::get("BankSuccess"), MenuTips::kUntilPressed);
    }
}
