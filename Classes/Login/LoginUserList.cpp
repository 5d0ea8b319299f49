/*
 * Shows a row for each stored account with the other-user button below, and reports through two
 * callbacks how it was closed. The rows, the button and the touch area are all laid out from the
 * account count at construction. The list therefore never redraws itself: after a deletion it
 * closes and tells its owner that the accounts changed.
 */
#include "Login/LoginUserList.h"

#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/LocalAccountsMng.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Login/LoginButton.h"
#include "Login/UserListNode.h"
#include "Menu/MenuAlert.h"
#include "shared/android/Device.h"
#include "velk_engine2dx/Kit.h"

namespace SrcLoginUserList {
const ButtonInfo3 btOtherUser{"image_login_btn_other_login.png", 2};
/// From the top of the design screen, down to the first row; then one row a step.
constexpr float kFirstRowFromTop = 582;
constexpr float kRowStep = 74;
/// The touch area's corner and width, fixed in design units.
constexpr float kAreaLeft = 467;
constexpr float kAreaTop = 216;
constexpr float kAreaWidth = 400;

constexpr const char* kAskTitleKey = "ForgetAccountTitle";
constexpr const char* kAskTextKey = "ForgetAccountText";
constexpr const char* kWarnTitleKey = "ForgetGuestTitle";
constexpr const char* kWarnTextKey = "ForgetGuestText";
constexpr const char* kConfirmKey = "ForgetAccountConfirm";
constexpr const char* kCancelKey = "ForgetAccountCancel";
} // namespace SrcLoginUserList

engine::Rect LoginUserList::touchArea(int accounts)
{
    using namespace SrcLoginUserList;
    // The top edge is fixed and the area grows downwards: two accounts give a height of 148, from
    // y = 68 to 216. With no accounts the height is zero.
    return {kAreaLeft, kAreaTop - kRowStep * float(accounts), kAreaWidth, kRowStep * float(accounts)};
}

float LoginUserList::rowY(int index)
{
    using namespace SrcLoginUserList;
    // Row 0 lies 582 below the top, row 1 at 656 and row 2 at 730.
    return ccex::P::middle_top(0, -kFirstRowFromTop - kRowStep * float(index)).y;
}

LoginUserList::LoginUserList(std::function<void(bool)> onClose, std::function<void()> onOther)
    : mOnClose(std::move(onClose)), mOnOther(std::move(onOther))
{
    buildRows();
    const int accounts = DataMng::Get()->getAccountsMng().getAccountsCount();
    buildOtherButton(accounts);

    // The buttons above take their own taps; a touch that ends anywhere else closes the list.
    AddOneByOneTouch(
        this, true, [](const Touch&) { return true; }, {},
        [this, accounts](const Touch& touch) {
            // The rows close the list through their own callback, so a touch that ends on them is
            // ignored here.
            if (touchArea(accounts).contains(touch.location))
                return;
            LoginButton::playPress();
            close(false);
        });
}

void LoginUserList::buildRows()
{
    LocalAccountsMng& accounts = DataMng::Get()->getAccountsMng();
    const int count = accounts.getAccountsCount();
    for (int i = 0; i < count; ++i) {
        const LocalAccountItem& item = accounts.getAccount(i);
        auto* row = addChild(new UserListNode(
            item.account, item.type, i, [this](bool changed) { close(changed); }, i == count - 1,
            [this](int index) { _onDeleteRecord(index); }));
        row->setPosition({ccex::P::middle().x, rowY(i)});
    }
}

void LoginUserList::buildOtherButton(int accounts)
{
    using namespace SrcLoginUserList;

    const auto onTap = [this] {
        // The removal can destroy the list, and with it this lambda and its captures. The callback
        // is therefore copied to a local first, and no member is used afterwards.
        auto onOther = mOnOther;
        removeFromParent();
        onOther();
    };
    auto* button = addChild(new LoginButton(btOtherUser, TextMng::get("OtherUserLogin"), onTap));
    button->setPosition({ccex::P::middle().x, rowY(accounts)});
}

void LoginUserList::close(bool changed)
{
    // Copied for the same reason as in buildOtherButton: mOnClose may be gone after the removal.
    auto onClose = mOnClose;
    removeFromParent();
    onClose(changed);
}

void LoginUserList::_onDeleteRecord(int index)
{
    using namespace SrcLoginUserList;

    LocalAccountsMng& accounts = DataMng::Get()->getAccountsMng();
    // The index was fixed when the rows were built, so it is checked against the present count.
    if (index >= accounts.getAccountsCount())
        return;
    const LocalAccountItem& item = accounts.getAccount(index);
    // A tourist made on another device cannot be reached again from this one.
    const bool lost = item.type == AccType::Tourist && item.account != Zorv::GetDeviceID();

    // The dialog answers later, so the callback takes the index and not the reference to the item,
    // and guarded drops it if the list has gone by then. The list stays open if the deletion is
    // not carried out.
    const auto onConfirm = guarded(this, [this, index] {
        if (DataMng::Get()->getAccountsMng().deleteAccount(index))
            close(true);
    });
    // Only the title and the text depend on `lost`: a guest of this same device gets the ordinary
    // question, like any other account.
    GameScene::ShowMenuLit(new MenuAlert(TextMng::get(lost ? kWarnTitleKey : kAskTitleKey),
                                         TextMng::get(lost ? kWarnTextKey : kAskTextKey), TextMng::get(kConfirmKey),
                                         onConfirm, TextMng::get(kCancelKey), {}, false));
}
