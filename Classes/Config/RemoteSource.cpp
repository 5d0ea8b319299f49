/*
 * Brings a local folder in line with a remote index of names and digests. preLoad() reads the
 * index and lists what has to be fetched; start() hands the list to a worker thread, which works
 * through it and counts finished files in mDone. The local version is written only once the whole
 * list is done, so an update cut short is taken up again at the next reading. The list and the
 * paths have no lock and may change only after stop() has joined the thread; atomics and a
 * mutex-guarded set of damaged names cross between threads.
 */
#include "Config/RemoteSource.h"

#include "Config/GlobalText.h"
#include "Config/RemoteConfig.h"
#include "shared/android/Files.h"
#include "shared/android/Net.h"
#include "shared/android/SaveRecord.h"
#include "velk/CaptionLanguages.h"
#include "velk/Convert.h"
#include "velk/Log.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <sstream>

using velk::kTraceTag;
using velk::Log;

namespace {

constexpr const char* kIndexName = "index";
constexpr int kTriesPerFile = 2;

std::string withFinalSlash(std::string path)
{
    return path.ends_with('/') ? path : path + '/';
}

// The whole first token has to be a number: "12" gives 12, while "12a" or an empty text gives
// nothing. The stream is left just behind it, where the pairs of name and digest begin.
std::optional<int> readVersion(std::istream& index)
{
    std::string token;
    index >> token;
    int version = 0;
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, version);
    return result.ec == std::errc() && result.ptr == end ? std::optional(version) : std::nullopt;
}

bool ensureFolder(const std::string& path)
{
    if (Zorv::IsFileExist(path))
        return true;
    const bool created = Zorv::CreateDirector(path);
    Log::Verbose(kTraceTag, "make director %s %d", path.c_str(), created);
    return created;
}

/// Names come from the network.
bool staysInFolder(const std::string& name)
{
    return !name.starts_with('/') && name.find('\0') == std::string::npos &&
           std::ranges::count(Global::SplitString(name, "/"), "..") == 0;
}

/// The sub folder of the group that holds pictures captioned in another language, which the group's own index may
/// list; empty for a file that lies elsewhere.
std::string captionFolderOf(const std::string& name)
{
    // Exactly one slash is accepted: "a.png" and "x/y/a.png" give an empty result, and "x/a.png"
    // gives "x" if that is a listed language other than the first.
    const size_t slash = name.find('/');
    if (slash == std::string::npos || name.find('/', slash + 1) != std::string::npos)
        return "";
    const std::string folder = name.substr(0, slash);
    const auto languages = std::span(velk::kCaptionLanguages).subspan(1);
    return std::ranges::count(languages, folder) ? folder : "";
}

/// Empty unless the file arrived with that digest.
std::vector<char> fetchChecked(const std::string& url, const std::string& digest)
{
    std::vector<char> bytes = Zorv::GetBinaryDataOfURL(url);
    if (bytes.empty()) {
        Log::Verbose(kTraceTag, "----- not find resource");
    } else if (const std::string received = Zorv::GetMD5(bytes.data(), bytes.size()); received != digest) {
        Log::Verbose(kTraceTag, "---- remote md5 is error %s %s", received.c_str(), digest.c_str());
        bytes.clear();
    }
    return bytes;
}

} // namespace

void RemoteSource::preLoad()
{
    if (mReady && mError == Error::None && !mDamagedSince)
        return;

    // A thread that has just failed may still be reading the list.
    stop();
    // This must follow the join: a thread told to stop can leave NotFetched behind, which would
    // otherwise overwrite the reset.
    mError = Error::None;
    mDone = 0;
    mFiles.clear();
    mRefetched.clear();

    const std::string& server = RemoteConfig::Get()->k_remote_src_url;
    if (server.empty())
        return;
    mError = readIndex(withFinalSlash(server) + mName + '/');
    mReady = mError == Error::None;
}

RemoteSource::Error RemoteSource::readIndex(std::string baseUrl)
{
    std::istringstream index(Zorv::GetDataOfURL(baseUrl + kIndexName));
    const std::optional<int> version = readVersion(index);
    if (!version)
        return Error::NoIndex;

    const std::string folder = Zorv::GetDocPath(mName);
    if (!ensureFolder(folder))
        return Error::NoFolder;

    mVersion = *version;
    mFolder = withFinalSlash(folder);
    mBaseUrl = std::move(baseUrl);

    const int localVersion = LoadVersion(mFolder + kIndexName);
    Log::Verbose(kTraceTag, "Read Version %d curis:%d", mVersion, localVersion);
    // With the version here already, only a file that went missing or was damaged since is fetched again.
    const bool current = mVersion == localVersion;
    mRefetched = listDamaged();
    // A new version lists even files that match, and updateFile() skips those later. With equal
    // versions and nothing amiss the list stays empty, and isComplete() then holds without a
    // thread, as 0 == 0.
    for (Data file; index >> file.name >> file.digest;) {
        if (!current || mRefetched.contains(file.name) || !holds(file))
            mFiles.push_back(file);
    }
    return Error::None;
}

void RemoteSource::markDamaged(const std::string& name)
{
    const std::lock_guard lock(mDamagedMutex);
    mDamaged.insert(name);
    mDamagedSince = true;
}

std::set<std::string> RemoteSource::listDamaged()
{
    const std::lock_guard lock(mDamagedMutex);
    // Cleared under the same lock as the copy is made, so a file marked after this raises the flag
    // again and calls for another reading.
    mDamagedSince = false;
    return mDamaged;
}

void RemoteSource::forgetDamaged(const std::string& name)
{
    const std::lock_guard lock(mDamagedMutex);
    mDamaged.erase(name);
}

bool RemoteSource::holds(const Data& file) const
{
    const std::string path = mFolder + file.name;
    // A name that leads out of the folder counts as not held, so it stays listed and updateFile()
    // reports NotSaved for it.
    return staysInFolder(file.name) && Zorv::IsFileExist(path) && Zorv::GetFileMD5(path) == file.digest;
}

void RemoteSource::start()
{
    if (mDamagedSince)
        preLoad();
    // A finished thread stays joinable until stop(), which is what limits each reading of the
    // index to one run.
    if (!mThread.joinable() && mReady && !mFiles.empty())
        mThread = std::jthread([this](std::stop_token stopToken) { _downloadMain(stopToken); });
}

void RemoteSource::stop()
{
    // Assigning an empty jthread requests the stop and joins the old thread. The request is looked
    // at only before an attempt, so a transfer under way is waited for.
    mThread = {};
    mReady = false;
}

float RemoteSource::progress() const
{
    return mFiles.empty() ? 1.0f : static_cast<float>(mDone) / static_cast<float>(mFiles.size());
}

void RemoteSource::_downloadMain(std::stop_token stopToken)
{
    for (const Data& file : mFiles) {
        if (const Error error = updateFile(file, stopToken); error != Error::None) {
            Log::Verbose(kTraceTag, "#Error @ %s %d", file.name.c_str(), static_cast<int>(mDone));
            mError = error;
            break;
        }
        // A file loses its mark only after updateFile() has succeeded; after a failure the next
        // reading lists it again, whatever its digest.
        if (mRefetched.contains(file.name))
            forgetDamaged(file.name);
        ++mDone;
    }
    // If an update stops with 3 of 5 files done, the old version stays on disk; the next run
    // passes over the 3 by their digests.
    if (mDone == mFiles.size())
        SaveVersion(mFolder + kIndexName, mVersion);
    Log::Verbose(kTraceTag, "Thread END ############## %s", mName.c_str());
}

RemoteSource::Error RemoteSource::updateFile(const Data& file, std::stop_token stopToken) const
{
    if (!staysInFolder(file.name))
        return Error::NotSaved;

    const std::string path = mFolder + file.name;
    if (!mRefetched.contains(file.name) && Zorv::IsFileExist(path)) {
        if (Zorv::GetFileMD5(path) == file.digest) {
            Log::Verbose(kTraceTag, "same md5 %s", file.name.c_str());
            return Error::None;
        }
        Log::Verbose(kTraceTag, "file exist while md5 diff %s redownload", file.name.c_str());
    }

    const std::string url = mBaseUrl + file.name;
    // A stop request and two failed tries both end in NotFetched, whereas a failed save returns at
    // once.
    for (int attempt = 0; attempt < kTriesPerFile && !stopToken.stop_requested(); ++attempt) {
        Log::Verbose(kTraceTag, "Try load remote **[%s] to ##[%s]", url.c_str(), path.c_str());
        const std::vector<char> bytes = fetchChecked(url, file.digest);
        if (bytes.empty())
            continue;
        if (const std::string folder = captionFolderOf(file.name); !folder.empty())
            ensureFolder(mFolder + folder);
        if (!Zorv::SaveDataToFile(path, bytes.data(), bytes.size())) {
            Log::Verbose(kTraceTag, "---- cannot save");
            return Error::NotSaved;
        }
        Log::Verbose(kTraceTag, "save file %s OK", path.c_str());
        return Error::None;
    }
    return Error::NotFetched;
}

int RemoteSource::LoadVersion(const std::string& path)
{
    return velk::StringToNumber<int>(Zorv::GetDataOfFile(path));
}

void RemoteSource::SaveVersion(const std::string& path, int version)
{
    const std::string text = velk::NumToString(version);
    Zorv::SaveDataToFile(path, text.data(), text.size());
}
