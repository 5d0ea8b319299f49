// Lets the Java test make the requests that the game's screens would. It holds none of the client's code: every call
// goes into libgamehall.so.

#include "JniSide.h"
#include "JniUtils.h"
#include "SDK/ThirdSDK.h"
#include "shared/android/Alert.h"
#include "shared/android/Device.h"
#include "shared/android/Net.h"
#include "shared/android/TextInput.h"

#include <thread>
#include <utility>

using namespace Zorv;

namespace {

using Argument = const std::string&;

std::string heard;

auto noting(std::string name)
{
    return [name](const auto&... text) { heard += (name + ... + text) + ";"; };
}

std::string textOf(bool flag)
{
    return flag ? "true" : "false";
}

void noteImage(bool found, std::vector<char> bytes)
{
    noting("image ")(textOf(found), " ", std::string(bytes.begin(), bytes.end()));
}

void noteInput(bool confirmed, std::string text)
{
    noting("input ")(textOf(confirmed), " ", text);
}

void showEveryAlert(Argument text)
{
    ShowAlert("0", text);
    ShowAlert("1", text, "a", noting("a"));
    ShowAlert("2", text, "a", noting("a"), "b", noting("b"));
    ShowAlert("3", text, "a", noting("a"), "b", noting("b"), "c", noting("c"));
    ShowAlert("4", text, "a", noting("a"), "b", noting("b"), "c", noting("c"), "d", noting("d"));
}

/// Many transfers on one native thread, whose local references nobody else would release.
std::string getOnWorker(Argument url)
{
    constexpr int kTransfers = 200;
    std::string body;
    std::thread([&] {
        for (int i = 0; i < kTransfers; ++i)
            body = GetDataOfURL(url);
    }).join();
    return body;
}

const std::map<std::string, std::function<std::string(Argument)>> kQuestions = {
    {"heard", [](Argument) { return std::exchange(heard, ""); }},
    {"deviceId", [](Argument) { return GetDeviceID(); }},
    {"imei", [](Argument) { return GetIMEI(); }},
    {"package", [](Argument) { return GetPackageName(); }},
    {"locate", [](Argument) { return textOf(GetCity(noting("place "))); }},
    {"browser", [](Argument url) { return textOf(Web::OpenLinkInBrowser(url)); }},
    {"page", [](Argument url) { return textOf(Web::OpenLinkInApp(url, "*", "", noting("closed"), nullptr)); }},
    {"post",
     [](Argument url) {
         return Http::Post(url, {{"a", "1"}});
     }},
    {"get", GetDataOfURL},
    {"getOnWorker", getOnWorker},
};

const std::map<std::string, std::function<void(Argument)>> kOrders = {
    {"copy", copyPasteBoard},
    {"photo", [](Argument) { SelectImage(1, noteImage, 80, 60); }},
    {"album", [](Argument) { SelectImage(0, noteImage, 80, 60); }},
    {"exit", [](Argument) { ExitGame(); }},
    {"mail", [](Argument body) { Email::SendMailOutAppTo("to", "subject", body); }},
    {"input", [](Argument text) { Text::InputString("title", Text::kInputAny, noteInput, 0, 0, text, true); }},
    {"alerts", showEveryAlert},
    {"sdk", [](Argument argument) { ThirdSDK::Get()->call("gp-pay", argument, noting("sdk ")); }},
    {"handleBack", [](Argument) { SetOnBackAction([] { return true; }); }},
    {"throwOnBack",
     [](Argument) { SetOnBackAction([]() -> bool { throw std::runtime_error("broken back action"); }); }},
};

std::string run(Argument request, Argument argument)
try {
    if (kQuestions.contains(request))
        return kQuestions.at(request)(argument);
    kOrders.at(request)(argument);
    return "";
} catch (const std::exception& error) {
    return std::string("threw ") + error.what();
}

} // namespace

/// The argument and the result travel as bytes, so that they do not depend on the conversions under test.
extern "C" JNIEXPORT jbyteArray Java_BridgeTest_run(JNIEnv* env, jclass, jstring request, jbyteArray argument)
{
    std::string bytes(env->GetArrayLength(argument), '\0');
    env->GetByteArrayRegion(argument, 0, std::ssize(bytes), reinterpret_cast<jbyte*>(bytes.data()));
    return jvm::toJavaBytes(env, run(jvm::fromJava(env, request), bytes));
}

extern "C" JNIEXPORT jstring Java_BridgeTest_decodedByJava(JNIEnv*, jclass)
{
    return JniUtils::stoJstring(velk::Helper::GetShared()->getEnv(), "好😀");
}
