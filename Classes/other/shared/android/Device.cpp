#include "shared/android/Device.h"

#include "engine/Stage.h"
#include "shared/android/Files.h"
#include "shared/android/JavaCallbacks.h"
#include "shared/android/JavaMethods.h"
#include "shared/android/Net.h"
#include "velk/Log.h"
#include "velk/PerRun.h"

#include <pthread.h>

#include <optional>
#include <utility>

using namespace engine;
using velk::Log;

namespace Zorv {
namespace {

constexpr std::string_view kHidden = "***";

/// Asked of the Java side once a run.
velk::PerRun<std::optional<std::string>> knownDeviceId;
std::string storedPackageName;

std::function<void(bool, std::vector<char>)> onImage;
std::function<void(std::string)> onPlace;

std::mutex backActionMutex;
std::function<bool()> backAction;

} // namespace

std::string GetDeviceID(bool)
{
    std::optional<std::string>& deviceId = *knownDeviceId;
    if (!deviceId) {
        Log::Verbose(velk::kTraceTag, "%s", "GetDeviceID");
        deviceId = javaCast<std::string>(Java::require(Java::kGetDeviceID)({}));
        Log::Verbose(velk::kTraceTag, "%s %s", "GetDeviceID", withoutDeviceID(*deviceId).c_str());
    }
    return *deviceId;
}

std::string withoutDeviceID(std::string text)
{
    const std::optional<std::string>& deviceId = *knownDeviceId;
    if (!deviceId || deviceId->empty())
        return text;
    for (size_t at = text.find(*deviceId); at != std::string::npos; at = text.find(*deviceId, at + kHidden.size()))
        text.replace(at, deviceId->size(), kHidden);
    return text;
}

std::string GetIMEI()
{
    Log::Verbose(velk::kTraceTag, "%s", "GetIMEI");
    return javaCast<std::string>(Java::require(Java::kGetIMEI)({}));
}

std::string GetPackageName()
{
    return storedPackageName;
}

void Callbacks::init(std::string packageName)
{
    storedPackageName = std::move(packageName);
}

void copyPasteBoard(const std::string& text)
{
    Java::require(Java::kCopyPasteBoard)({text});
}

bool SelectImage(int camera, std::function<void(bool, std::vector<char>)> callback, int width, int height)
{
    onImage = std::move(callback);
    Java::require(camera ? Java::kTakePhoto : Java::kSelectImage)({width, height});
    return true;
}

void Callbacks::OnSelectResult(const std::string& path)
{
    runOnMainThread([bytes = path.empty() ? std::vector<char>() : GetBinaryDataOfFile(path)] {
        // Emptied first, so that the callback may ask again.
        const auto callback = std::exchange(onImage, nullptr);
        if (!callback)
            return;
        callback(!bytes.empty(), bytes);
        if (!bytes.empty())
            Log::Verbose(velk::kTraceTag, "image file size:%d", static_cast<int>(bytes.size()));
    });
}

bool GetCity(std::function<void(std::string)> callback)
{
    onPlace = std::move(callback);
    return javaCast<bool>(Java::require(Java::kLocate)({}));
}

void Callbacks::OnLocateResult(std::string place)
{
    Log::Verbose(velk::kTraceTag, "%s", place.c_str());
    if (place.empty())
        place = GetCityFromIP();
    runOnMainThread([place] {
        if (const auto callback = std::exchange(onPlace, nullptr))
            callback(place);
    });
}

void ExitGame()
{
    Log::Verbose(velk::kTraceTag, "%s begin", "ExitGame");
    const JavaFunction exit = findStaticJavaMethod(Java::kExitGame);
    if (!exit) {
        Log::Verbose(velk::kTraceTag, "%s error", "ExitGame");
        return;
    }
    Log::Verbose(velk::kTraceTag, "%s exit call", "ExitGame");
    exit({});
}

void exitGame()
{
    ExitGame();
}

void SetOnBackAction(std::function<bool()> action)
{
    const std::lock_guard lock(backActionMutex);
    backAction.swap(action);
}

bool Callbacks::onBack()
{
    std::unique_lock lock(backActionMutex);
    const auto action = backAction;
    lock.unlock();
    return action && action();
}

int getThreadID()
{
    return static_cast<int>(pthread_self());
}

} // namespace Zorv
