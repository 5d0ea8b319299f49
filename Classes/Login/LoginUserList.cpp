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

constexpr const char* kAskTitle = "特别提示";
constexpr const char* kAskText = "您确认要删除这个帐号记录吗？";
constexpr const char* kWarnTitle = "警告";
constexpr const char* kWarnText =
    "删除这个游客帐号，您将永久失去当前游戏记录？如果您不希望这样，请先登录游戏绑定正式帐号，再进行此操作";
constexpr const char* kConfirmText = "确认删除";
constexpr const char* kCancelText = "取消操作";
} // namespace SrcLoginUserList

engine::Rect LoginUserList::touchArea(int accounts)
{
    using namespace SrcLoginUserList;
    return {kAreaLeft, kAreaTop - kRowStep * float(accounts), kAreaWidth, kRowStep * float(accounts)};
}

float LoginUserList::rowY(int index)
{
    using namespace SrcLoginUserList;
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
        auto onOther = mOnOther;
        removeFromParent();
        onOther();
    };
    auto* button = addChild(new LoginButton(btOtherUser, TextMng::get("OtherUserLogin"), onTap));
    button->setPosition({ccex::P::middle().x, rowY(accounts)});
}

void LoginUserList::close(bool changed)
{
    auto onClose = mOnClose;
    removeFromParent();
    onClose(changed);
}

void LoginUserList::_onDeleteRecord(int index)
{
    using namespace SrcLoginUserList;

    LocalAccountsMng& accounts = DataMng::Get()->getAccountsMng();
    if (index >= accounts.getAccountsCount())
        return;
    const LocalAccountItem& item = accounts.getAccount(index);
    // A tourist made on another device cannot be reached again from this one.
    const bool lost = item.type == AccType::Tourist && item.account != Zorv::GetDeviceID();

    const auto onConfirm = guarded(this, [this, index] {
        if (DataMng::Get()->getAccountsMng().deleteAccount(index))
            close(true);
    });
    GameScene::ShowMenuLit(new MenuAlert(lost ? kWarnTitle : kAskTitle, lost ? kWarnText : kAskText, kConfirmText,
                                         onConfirm, kCancelText, {}, false));
}
