#include "Data/AvatarMng.h"

#include "Config/Const.h"
#include "Config/Locz.h"
#include "Config/RemoteConfig.h"
#include "Data/Lookup.h"
#include "shared/android/Files.h"
#include "shared/android/Net.h"
#include "shared/android/SaveRecord.h"
#include "velk/Encoders.h"
#include "velk/Format.h"
#include "velk/Log.h"
#include "velk/PerRun.h"
#include "velk/Settings.h"

#include <chrono>
#include <cstring>

using velk::kTraceTag;
using velk::Log;

namespace {

/// Leaves the network to the lobby while it loads.
constexpr std::chrono::seconds kStartDelay(2);

/// The index file is a row of these, one for each picture on disk.
struct IndexEntry {
    uint32_t uid;
    int32_t version;
};

std::string cachePath(const std::string& name)
{
    return Zorv::GetDocPath("img_avatar/" + name);
}

std::string indexPath()
{
    return cachePath("data");
}

std::vector<IndexEntry> readIndex()
{
    const std::vector<char> bytes = Zorv::GetBinaryDataOfFile(indexPath());
    std::vector<IndexEntry> entries(bytes.size() / sizeof(IndexEntry));
    if (!entries.empty())
        std::memcpy(entries.data(), bytes.data(), entries.size() * sizeof(IndexEntry));
    return entries;
}

/// The server keeps pictures scrambled. So does the disk, but only where the engine descrambles what it loads.
void convertUnlessKeptScrambled(std::vector<char>& picture)
{
    if (!Locz::Get()->image)
        Const::Decoder(picture.data(), picture.size());
}

} // namespace

AvatarMng* AvatarMng::Get()
{
    static velk::RunSingleton<AvatarMng> instance;
    return instance.get();
}

std::string AvatarMng::fileName(uint32_t uid)
{
    return velk::format("__avatar_%d.jpg", static_cast<int32_t>(uid));
}

void AvatarMng::startLoadThread()
{
    {
        const std::lock_guard lock(mIconMutex);
        mServerUrl = RemoteConfig::Get()->avatar_url;
        for (const IndexEntry& entry : readIndex())
            mIcons[entry.uid] = {entry.version, true};
    }
    if (!mThread.joinable())
        mThread = std::jthread([this](std::stop_token stopToken) { downloadMain(stopToken); });
}

void AvatarMng::stopLoadThread()
{
    mThread = {};
}

bool AvatarMng::loadIcon(uint32_t uid, int version)
{
    const std::lock_guard iconLock(mIconMutex);
    const Icon* icon = findValue(mIcons, uid);
    if (icon && (version == kAnyVersion || version == icon->version))
        return icon->onDisk;

    mIcons[uid] = {version, false};
    const std::lock_guard queueLock(mQueueMutex);
    mQueue[uid] = version;
    mQueueChanged.notify_one();
    return false;
}

bool AvatarMng::upload(uint32_t uid, std::vector<char> picture)
{
    return post(uploadUrl(), uid, std::move(picture));
}

std::string AvatarMng::uploadUrl()
{
    return RemoteConfig::Get()->avatar_url + "upload.php";
}

bool AvatarMng::post(const std::string& url, uint32_t uid, std::vector<char> picture)
{
    if (picture.empty())
        return false;

    convertUnlessKeptScrambled(picture);
    const std::string data = velk::Base64Encoder::Encode(velk::asText(picture));
    const std::string id = std::to_string(uid);
    const std::string signedText = data + id + velk::Settings::current().avatarSalt;
    const std::string key = Zorv::GetMD5(signedText.data(), signedText.size());

    const std::string reply = Zorv::Http::Post(url, {{"uid", id}, {"data", data}, {"key", key}});
    Log::Verbose(kTraceTag, "upload result:%s", reply.c_str());
    return !reply.empty();
}

void AvatarMng::downloadMain(std::stop_token stopToken)
{
    {
        std::unique_lock lock(mQueueMutex);
        mQueueChanged.wait_for(lock, stopToken, kStartDelay, [] { return false; });
    }

    while (const std::optional<Request> request = takeRequest(stopToken)) {
        if (!isStillWanted(*request))
            continue;
        Log::Verbose(kTraceTag, "LoadIcon begin");
        try {
            if (LoadIcon(request->uid))
                markOnDisk(*request);
        } catch (const std::exception& error) {
            Log::Error(velk::kErrorTag, "cannot fetch an avatar: %s", error.what());
        }
    }
}

std::optional<AvatarMng::Request> AvatarMng::takeRequest(std::stop_token stopToken)
{
    std::unique_lock lock(mQueueMutex);
    mQueueChanged.wait(lock, stopToken, [this] { return !mQueue.empty(); });
    if (stopToken.stop_requested())
        return std::nullopt;
    const auto first = mQueue.extract(mQueue.begin());
    return Request{first.key(), first.mapped()};
}

bool AvatarMng::isStillWanted(const Request& request)
{
    const std::lock_guard lock(mIconMutex);
    const Icon* icon = findValue(mIcons, request.uid);
    if (!icon) {
        Log::Verbose(kTraceTag, "--------------------- load avatar none");
        return false;
    }
    if (icon->version != request.version || icon->onDisk) {
        Log::Verbose(kTraceTag, "--------------------- load avatar warn");
        return false;
    }
    return true;
}

bool AvatarMng::LoadIcon(uint32_t uid)
{
    std::unique_lock lock(mIconMutex);
    const std::string url = mServerUrl + "src/" + std::to_string(uid);
    lock.unlock();

    std::vector<char> picture = velk::Base64Encoder::Decode(velk::asText(Zorv::GetBinaryDataOfURL(url)));
    if (picture.empty()) {
        Log::Verbose(kTraceTag, "avatar image empty");
        return false;
    }
    convertUnlessKeptScrambled(picture);

    Log::Verbose(kTraceTag, "save begin");
    const bool saved = Zorv::SaveDataToFile(cachePath(fileName(uid)), picture.data(), picture.size());
    Log::Verbose(kTraceTag, "save end");
    return saved;
}

void AvatarMng::markOnDisk(const Request& request)
{
    Log::Verbose(kTraceTag, "LoadIcon OK");
    const std::lock_guard lock(mIconMutex);
    mIcons[request.uid] = {request.version, true};

    std::vector<IndexEntry> entries;
    for (const auto& [uid, icon] : mIcons) {
        if (icon.onDisk)
            entries.push_back({uid, icon.version});
    }
    Zorv::SaveDataToFile(indexPath(), entries.data(), entries.size() * sizeof(IndexEntry));
}
