/*
 * Lays out seven day cards in a row and one claim button, whose state is read from DataMng when
 * the menu is built. A press goes through onSignIn to SignInClaim, and the answer comes back to
 * onClaimed, which marks the card, disables the button and shows the tip. The two constructor
 * callbacks tell the opener of a step back or a close.
 */
#include "Menu/MenuSignin.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Menu/DialogKit.h"
#include "Menu/MenuTips.h"
#include "Menu/SignCard.h"
#include "Menu/SignInClaim.h"
#include "Part/TextButtonEx.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuSignin {
const ButtonInfo3 btClaim{"image_menu_shared_bt_big.png", 3, {0, -325}};
constexpr int kClaimFontSize = 24;
/// The first card's place from the middle, and the step to the next.
constexpr Vec2 posFirstCard{-554, 2};
// Day 0 stands at -554 and day 6 at -554 + 6 * 186 = 562.
constexpr float kCardStep = 186;
enum Depth : int { kCards = 1, kButton = 2 };
} // namespace SrcMenuSignin

using namespace SrcMenuSignin;

MenuSignin::MenuSignin(std::function<void()> onBack, std::function<void()> onClose)
    : MenuFullBase(true, 0, kWithBottomBar), mOnBack(std::move(onBack)), mOnClose(std::move(onClose))
{
    setTitle(TextMng::get("SignTitle"));
    buildCards();
    buildClaimButton();
}

void MenuSignin::buildCards()
{
    for (int day = 0; day < kDays; ++day) {
        mCards[size_t(day)] = addChild(new SignCard(day), kCards);
        mCards[size_t(day)]->setPosition(ccex::P::middle(posFirstCard.x + kCardStep * float(day), posFirstCard.y));
    }
}

void MenuSignin::buildClaimButton()
{
    mClaim = addChild(centred(new TextButtonEx(btClaim, TextMng::get("MenuSignInClaim"), kClaimFontSize,
                                               withPressSound([this] { onSignIn(); }))),
                      kButton);
    mClaim->label()->setTextColor(kButtonTextColor);
    const bool canSign = DataMng::Get()->canSignIn;
    mClaim->setEnabled(canSign);
    if (canSign)
        mClaim->startGlow();
}

bool MenuSignin::onBack()
{
    // The callback is a member of this menu, so it runs before the menu closes.
    if (mOnBack)
        mOnBack();
    closeMenu();
    return true;
}

bool MenuSignin::onClose()
{
    if (mOnClose)
        mOnClose();
    return true;
}

void MenuSignin::onSignIn()
{
    SignInClaim::send(this, [this](int day, const std::string& tip) { onClaimed(day, tip); });
}

void MenuSignin::onClaimed(int day, const std::string& tip)
{
    // A day outside 0 to 6 marks no card, but the button is still disabled and the tip still
    // shown.
    if (day >= 0 && day < kDays)
        mCards[size_t(day)]->markAsClaimed();
    mClaim->setEnabled(false);
    mClaim->stopGlow();
    MenuTips::ShowTips(tip, MenuTips::kUntilPressed);
}
