#include "desktop/SdkStandIn.h"

#include "desktop/AlertDialog.h"
#include "engine/Stage.h"
#include "shared/android/Device.h"
#include "shared/android/Files.h"
#include "shared/android/JavaCallbacks.h"

#include <set>

namespace desktop {
namespace {

// In the results below, {user} and {token} stand for the device's account with that store, and {receipt} for the
// proof of one purchase. Commands that are in no table, such as reports, need no answer.

const std::map<std::string, const char*> kResults = {
    {"bd-login", "{user}"},
    {"fb-login", "{user}"},
    {"htc-login", "{user}"},
    {"hw-login", "{user}"},
    {"kexo-login", "{user}"},
    {"mi-login", "MI\n{user}\n{token}"},
    {"mz-login", "meizu\n{user}"},
    {"nubia-login", "nubia\n{user}\n{token}\n{token}"},
    {"oppo-login", "{user}"},
    {"qh-login", "{user}"},
    {"qv-login", "{user}"},
    {"sg-login", "sougou\n{user}\n{token}"},
    {"tencent-login", "Y\n{user}\n{token}"},
    {"tt-login", "{user}"},
    {"uc-login", "UC\n{user}"},
    {"wp-login", "{user}"},
    {"zp-login", "{user}\n{token}"},

    {"bd-logout", ""},
    {"hw-logout", ""},
    {"mz-logout", ""},
    {"nubia-logout", ""},
    {"tencent-logout", ""},
    {"uc-logout", ""},
    {"wp-logout", ""},
    {"zp-logout", ""},

    {"htc-init", "ok"},
    {"hw-init", "ok"},
    {"mz-init", "ok"},
    {"oppo-init", "ok"},

    {"hw-init-shop", ""},
    {"hw-consume-pay", ""},
    {"vivo-report-orders-complete", ""},
};

struct Payment {
    const char* paid = "ok";
    const char* cancelled = "cancel";
    /// Where the outcome is reported, if not under the pay command itself.
    const char* resultCommand = nullptr;
    /// Some stores hand the client a receipt first, for the game server to verify.
    const char* receiptCommand = nullptr;
    const char* receipt = "{receipt}";
};

const std::map<std::string, Payment> kPayments = {
    {"gp-pay",
     {.paid = "", .cancelled = "cancelled", .resultCommand = "gp-result", .receiptCommand = "gp-save-receipt"}},
    {"hw-pay", {.receiptCommand = "hw-report-pay", .receipt = "{receipt}\n{token}"}},
    {"tencent-pay", {.paid = "Y", .cancelled = "N:cancel"}},
    {"vivo-pay", {.paid = ""}},
    {"zp-pay", {.paid = ""}},
    {"bd-pay", {}},
    {"htc-pay", {}},
    {"ipay-pay", {}},
    {"jl-pay", {}},
    {"kexo-buy-ali", {}},
    {"kexo-buy-wx", {}},
    {"mi-pay", {}},
    {"mz-pay", {}},
    {"nubia-pay", {}},
    {"oppo-pay", {}},
    {"qh-pay", {}},
    {"sg-pay", {}},
    {"tencent-pay1", {}},
    {"tt-pay", {}},
    {"uc-pay", {}},
    {"wp-pay", {}},
};

const std::set<std::string> kExitsLeftToTheClient = {"mi-exit", "uc-exit"};
const std::set<std::string> kExitsByTheSdk = {"jl-exit", "qh-exit", "sg-exit"};
const std::set<std::string> kShares = {"fb-share", "um-share"};
const std::set<std::string> kPhoneOnlyServices = {"fb-open", "qiyu-open"};

constexpr size_t kIdLength = 20;

void answer(const std::string& command, const std::string& result)
{
    engine::runOnMainThread([=] { Zorv::Callbacks::OnResult(command, result); });
}

void share(const std::string& command, const std::string& invitation)
{
    ask("Share", "Copy the invitation, to paste it wherever you like?", "Copy", [=](bool agreed) {
        if (agreed)
            engine::keyboard::setClipboard(invitation);
        answer(command, agreed ? "ok" : "");
    });
}

} // namespace

void SdkStandIn::call(const std::string& command, const std::string& argument)
{
    if (const auto chosen = mAnswers.find(command); chosen != mAnswers.end()) {
        if (chosen->second)
            answer(command, *chosen->second);
    } else if (kResults.contains(command)) {
        answer(command, filledIn(kResults.at(command), command, argument));
    } else if (kPayments.contains(command)) {
        pay(command, argument);
    } else if (kExitsLeftToTheClient.contains(command)) {
        confirmExit([command] { answer(command, "exit"); });
    } else if (kExitsByTheSdk.contains(command)) {
        confirmExit(Zorv::ExitGame);
    } else if (kShares.contains(command)) {
        share(command, argument);
    } else if (kPhoneOnlyServices.contains(command)) {
        new AlertDialog("Not available", "This service can only be reached from a phone.");
    }
}

void SdkStandIn::setAnswer(const std::string& command, std::optional<std::string> result)
{
    mAnswers[command] = std::move(result);
}

std::string SdkStandIn::filledIn(std::string form, const std::string& command, const std::string& argument) const
{
    const std::string store = command.substr(0, command.find('-'));
    for (const std::string field : {"{user}", "{token}", "{receipt}"}) {
        const std::string seed = mDeviceId + store + field + (field == "{receipt}" ? argument : "");
        const std::string value = Zorv::GetMD5(seed.data(), seed.size()).substr(0, kIdLength);
        for (size_t at = form.find(field); at != std::string::npos; at = form.find(field))
            form.replace(at, field.size(), value);
    }
    return form;
}

void SdkStandIn::pay(const std::string& command, const std::string& argument)
{
    const Payment payment = kPayments.at(command);
    const std::string receipt = filledIn(payment.receipt, command, argument);
    ask("Store", "This is a test purchase, no money is charged.", "Buy", [=, observer = mPaymentObserver](bool paid) {
        if (paid && observer)
            observer(command, argument);
        if (paid && payment.receiptCommand)
            answer(payment.receiptCommand, receipt);
        answer(payment.resultCommand ? payment.resultCommand : command, paid ? payment.paid : payment.cancelled);
    });
}

void confirmExit(std::function<void()> leave)
{
    // In a game room "leave" would read as back to the lobby.
    ask("Quit", "Do you want to quit Game Hall?", "Quit", [leave = std::move(leave)](bool agreed) {
        if (agreed)
            leave();
    });
}

} // namespace desktop
