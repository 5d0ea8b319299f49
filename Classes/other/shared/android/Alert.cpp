#include "shared/android/Alert.h"

#include "engine/Stage.h"
#include "shared/android/Device.h"
#include "shared/android/JavaCallbacks.h"
#include "shared/android/JavaMethods.h"
#include "velk/Log.h"
#include "velk/PerRun.h"

#include <deque>

namespace velk {
namespace {

PerRun<std::deque<Alert::Info>> queue;
PerRun<bool> frontIsShown;

int queueLength()
{
    return static_cast<int>(queue->size());
}

void CheckAlert()
{
    Log::Verbose(kErrorTag, "%s %d", "CheckAlert", Zorv::getThreadID());
    if (queue->empty() || *frontIsShown) {
        Log::Verbose(kErrorTag, "%s Return Not shown:%d size:%d", "CheckAlert", *frontIsShown, queueLength());
        return;
    }

    const Alert::Info& alert = queue->front();
    // The refusal of a login quotes the device id.
    Log::Verbose(kErrorTag, "%s %s %s", alert.title.c_str(), Zorv::withoutDeviceID(alert.message).c_str(),
                 "CheckAlert");
    Log::Verbose(kErrorTag, "%d %s", Zorv::getThreadID(), ("ShowAlert" + std::to_string(alert.buttons.size())).c_str());

    engine::JavaArguments texts{alert.title, alert.message};
    for (const auto& button : alert.buttons)
        texts.emplace_back(button.first);
    Zorv::Java::require(Zorv::Java::showAlert(alert.buttons.size()))(texts);

    *frontIsShown = true;
    Log::Verbose(kErrorTag, "%s Return shown:%d size:%d", "CheckAlert", *frontIsShown, queueLength());
}

void enqueue(Alert::Info alert)
{
    queue->push_back(std::move(alert));
    CheckAlert();
}

void showNext()
{
    if (queue->empty())
        Log::Error(kErrorTag, "Alert Call Back Error: No Callback Infos");
    else
        queue->pop_front();
    *frontIsShown = false;
    CheckAlert();
}

Alert::Callback callbackOfButton(int index)
{
    if (queue->empty() || index < 0 || index >= std::ssize(queue->front().buttons))
        return nullptr;
    return queue->front().buttons[index].second;
}

void onAnswered(int index)
{
    Log::Verbose(kErrorTag, " index:%d", index);
    Log::Verbose(kErrorTag, "thread id%d", Zorv::getThreadID());
    try {
        if (const Alert::Callback callback = callbackOfButton(index))
            callback();
    } catch (...) {
        // The dialog is gone and will not answer again: left in the queue, it would block every later alert.
        showNext();
        throw;
    }
    showNext();
}

} // namespace

void Alert::Show(std::string title, std::string message)
{
    enqueue({title, message, {}});
}

void Alert::Show(std::string title, std::string message, std::string text1, Callback on1)
{
    enqueue({title, message, {{text1, on1}}});
}

void Alert::Show(std::string title, std::string message, std::string text1, Callback on1, std::string text2,
                 Callback on2)
{
    enqueue({title, message, {{text1, on1}, {text2, on2}}});
}

void Alert::Show(std::string title, std::string message, std::string text1, Callback on1, std::string text2,
                 Callback on2, std::string text3, Callback on3)
{
    enqueue({title, message, {{text1, on1}, {text2, on2}, {text3, on3}}});
}

void Alert::Show(std::string title, std::string message, std::string text1, Callback on1, std::string text2,
                 Callback on2, std::string text3, Callback on3, std::string text4, Callback on4)
{
    enqueue({title, message, {{text1, on1}, {text2, on2}, {text3, on3}, {text4, on4}}});
}

} // namespace velk

void Zorv::Callbacks::OnAlertCallBack(int buttonIndex)
{
    engine::runOnMainThread([buttonIndex] { velk::onAnswered(buttonIndex); });
}
