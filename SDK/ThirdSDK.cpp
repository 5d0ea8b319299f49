#include "SDK/ThirdSDK.h"

#include "engine/Stage.h"
#include "shared/android/Alert.h"
#include "shared/android/Device.h"
#include "shared/android/JavaCallbacks.h"
#include "shared/android/JavaMethods.h"
#include "velk/Log.h"

ThirdSDK* ThirdSDK::Get()
{
    static ThirdSDK instance;
    return &instance;
}

void ThirdSDK::call(std::string command, std::string argument, Callback callback)
{
    {
        const std::lock_guard lock(mMutex);
        // Swapped, so that what the older callback holds is released outside the lock.
        mPending[command].swap(callback);
    }
    const auto send = Zorv::Java::require(Zorv::Java::kSdkCall);
    velk::Log::Verbose(velk::kTraceTag, "%s %d", "call", Zorv::getThreadID());
    send({std::move(command), std::move(argument)});
}

void ThirdSDK::setKeptCallbacks(std::string command, Callback callback)
{
    const std::lock_guard lock(mMutex);
    if (callback)
        mKept[command].swap(callback);
    else
        mKept.erase(command);
}

ThirdSDK::Callback ThirdSDK::popCallbacks(std::string command)
{
    const std::lock_guard lock(mMutex);
    auto entry = mPending.extract(command);
    return entry ? std::move(entry.mapped()) : nullptr;
}

ThirdSDK::Callback ThirdSDK::getKeptCallbacks(std::string command)
{
    const std::lock_guard lock(mMutex);
    const auto entry = mKept.find(command);
    return entry != mKept.end() ? entry->second : nullptr;
}

void Zorv::Callbacks::OnResult(const std::string& command, const std::string& result)
{
    if (command == "error") {
        engine::runOnMainThread([result] { ShowAlert("Error", result); });
        return;
    }
    ThirdSDK::Callback callback = ThirdSDK::Get()->popCallbacks(command);
    if (!callback)
        callback = ThirdSDK::Get()->getKeptCallbacks(command);
    if (callback)
        engine::runOnMainThread([callback = std::move(callback), result] { callback(result); });
}
