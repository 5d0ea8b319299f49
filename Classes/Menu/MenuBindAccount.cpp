/*
 * Turns a tourist's account into a named one, using the register form as its input. The form hands
 * over a user name and password, the server is asked to bind them, and only a success is written
 * to the accounts stored on this device. The dialog then shows the result and, through the tip's
 * callback, informs its owner and closes.
 */
#include "Menu/MenuBindAccount.h"

#include "ClientHelper.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/LocalAccountsMng.h"
#include "Guarded.h"
#include "Login/LoginForm.h"
#include "Login/OurRegisterLayer.h"
#include "Menu/MenuTips.h"
#include "Protocol/LoginMessages.h"
#include "Reply.h"
#include "shared/android/Alert.h"
#include "velk/Log.h"

namespace SrcMenuBindAccount {
/// Of the register form, which lays itself out on the whole screen.
constexpr engine::Vec2 posForm{0, 146};
} // namespace SrcMenuBindAccount

namespace {

// Two results have their own text; any other is shown with its number.
std::string refusal(uint8_t result)
{
    switch (result) {
    case res_bind_tourist::kAccountExists: return TextMng::get("AccEExist");
    case res_bind_tourist::kWrongLength: return TextMng::get("AccEWordLength");
    default: return TextMng::getFmt("AccEBindOther_D", result);
    }
}

/// The account that this device signs in with next. A player who has none stored yet is the tourist who is playing,
/// whose entry is made here rather than written into the list's empty stand-in.
LocalAccountItem& latestAccount()
{
    LocalAccountsMng& accounts = DataMng::Get()->getAccountsMng();
    if (accounts.getAccountsCount() == 0) {
        LocalAccountItem item;
        item.uid = DataMng::Get()->self->uid;
        item.nickname = DataMng::Get()->self->getName();
        accounts.addAccount(item);
    }
    // Entry 0 is returned by reference, so what the caller writes goes into the stored list
    // itself.
    return accounts.getAccount(0);
}

} // namespace

MenuBindAccount::MenuBindAccount(std::function<void()> onBound) : MenuMidBase(0, true, 0), mOnBound(std::move(onBound))
{
    setTitle(TextMng::get("BindAccount"));
    // The form calls back on each submission, so the player can try again after a refusal, which
    // leaves the dialog open.
    auto* form = addChild(new OurRegisterLayer(
        [this](const std::string& user, const std::string& password) { doBind(user, password); }, true));
    form->setPosition(SrcMenuBindAccount::posForm);
}

void MenuBindAccount::doBind(const std::string& user, const std::string& password)
{
    // The reply arrives after this call has returned, so its handler keeps its own copies of the
    // name and password.
    ClientHelper::DoBindAccount(
        user, password,
        awaitReply(this, [this, user, password](const res_bind_tourist& reply) { onBound(reply, user, password); },
                   {.textKey = "RegisterTip", .onMalformed = [] { Zorv::ShowAlert("Error", "Error msg"); }}));
}

// Closes without binding and returns true to report the press as handled.
bool MenuBindAccount::onBack()
{
    closeMenu();
    return true;
}

void MenuBindAccount::onBound(const res_bind_tourist& reply, const std::string& user, const std::string& password)
{
    velk::Log::Verbose(velk::kTraceTag, "Bind Result:%d", reply.result);
    if (reply.result != kResultOk) {
        MenuTips::ShowTips(refusal(reply.result));
        return;
    }

    // A reference into the list: the three fields are changed in place, and `save` must follow
    // them to store the result.
    LocalAccountItem& account = latestAccount();
    account.account = user;
    account.token = password;
    account.type = AccType::Own;
    DataMng::Get()->getAccountsMng().save();
    MenuTips::ShowTips(
        TextMng::getFmt("BindSuccessed_S_S", account.account.c_str(), LoginForm::masked(password).c_str()),
        guarded(this, [this] {
            if (mOnBound)
                mOnBound();
            // Closing comes last, because it may destroy the dialog and `mOnBound` with it.
            closeMenu();
        }));
}
