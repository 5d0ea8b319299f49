/// Keeps one resource group up to date in the document folder, downloading on a thread of its own.
#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

/// Used from the main thread, which follows a download by polling done() and error().
class RemoteSource {
public:
    enum class Error {
        None = 0,
        /// The remote index could not be fetched, or is no index.
        NoIndex = 1,
        NoFolder = 2,
        NotSaved = 3,
        /// A file did not arrive with its listed digest.
        NotFetched = 4,
    };

    struct Data {
        std::string name;
        std::string digest;
    };

    void init(std::string name) { mName = std::move(name); }

    /// Fetches the remote index, blocking, and lists its files: all of them for a new version, else those whose local
    /// copy is missing, does not match its digest, or could not be loaded.
    /// It does nothing once it has succeeded, until a download fails or a file turns out damaged.
    void preLoad();

    /// Starts on the listed files, once after each reading of the index. Where a file has turned out damaged since,
    /// it reads the index again first, blocking.
    void start();

    /// Gives up after the file in hand and waits for the thread. The next preLoad() starts over.
    void stop();

    /// From any thread: the file, named within the group, is there but could not be loaded. The group is no longer
    /// complete, and the next reading of the index lists the file to be fetched anew.
    void markDamaged(const std::string& name);

    Error error() const { return mError; }
    /// The index has been read.
    bool isReady() const { return mReady; }
    /// Stays true after the thread has ended, until a file turns out damaged.
    bool isStarted() const { return mThread.joinable() && !mDamagedSince; }
    bool isComplete() const { return mReady && mDone == mFiles.size() && !mDamagedSince; }

    const std::vector<Data>& files() const { return mFiles; }
    /// How many of the files have been stored or found identical.
    size_t done() const { return mDone; }
    /// From 0 to 1; 1 when there are no files.
    float progress() const;

    /// 0 when the file is missing or holds no number.
    static int LoadVersion(const std::string& path);
    static void SaveVersion(const std::string& path, int version);

private:
    Error readIndex(std::string baseUrl);
    /// The local copy of the file is whole.
    bool holds(const Data& file) const;
    /// The files marked damaged and not fetched anew since. They stay marked until they are.
    std::set<std::string> listDamaged();
    void forgetDamaged(const std::string& name);
    void _downloadMain(std::stop_token stopToken);
    Error updateFile(const Data& file, std::stop_token stopToken) const;

    std::atomic<Error> mError = Error::None;
    /// A file has been marked since the index was last read.
    std::atomic<bool> mDamagedSince = false;
    std::mutex mDamagedMutex;
    std::set<std::string> mDamaged;
    std::atomic<size_t> mDone = 0;
    std::string mName;

    // These change only while there is no thread.
    std::string mFolder;
    std::string mBaseUrl;
    std::vector<Data> mFiles;
    /// Of those, the ones fetched even where the local copy matches its digest: they could not be loaded.
    std::set<std::string> mRefetched;
    int mVersion = 0;
    bool mReady = false;

    // Last, so that the thread is stopped and joined before anything that it uses is destroyed.
    std::jthread mThread;
};
