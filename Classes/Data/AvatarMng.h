/// The players' custom pictures: cached in the document folder, and fetched from the avatar server on a thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// Called from the main thread, which learns of a finished download by asking again.
class AvatarMng {
public:
    static constexpr int kAnyVersion = 0;

    static AvatarMng* Get();

    /// The picture's name on the engine's search paths.
    static std::string fileName(uint32_t uid);

    /// Reads the index of the pictures on disk, and starts the download thread unless it runs.
    void startLoadThread();
    /// Returns when the thread has ended. The host calls it before it takes the Java side down.
    void stopLoadThread();

    /// Whether that version is on disk. If not, it is fetched; a download that failed is not tried again.
    bool loadIcon(uint32_t uid, int version);

    /// Posts the player's new picture, blocking. False when the avatar server did not answer.
    bool upload(uint32_t uid, std::vector<char> picture);
    /// Where pictures are posted. Ask on the main thread.
    static std::string uploadUrl();
    /// The same post, to that address, safe on any thread.
    static bool post(const std::string& url, uint32_t uid, std::vector<char> picture);

private:
    struct Icon {
        int version = 0;
        bool onDisk = false;
    };

    struct Request {
        uint32_t uid = 0;
        int version = 0;
    };

    void downloadMain(std::stop_token stopToken);
    /// Waits for the request with the lowest uid; none once the thread is to stop.
    std::optional<Request> takeRequest(std::stop_token stopToken);
    bool isStillWanted(const Request& request);
    bool LoadIcon(uint32_t uid);
    void markOnDisk(const Request& request);

    /// Guards the icons, the index file and the URL. It is taken before mQueueMutex.
    std::mutex mIconMutex;
    std::map<uint32_t, Icon> mIcons;
    /// A copy, because the remote configuration belongs to the main thread.
    std::string mServerUrl;

    std::mutex mQueueMutex;
    std::condition_variable_any mQueueChanged;
    /// The version wanted, by uid.
    std::map<uint32_t, int> mQueue;

    // Last, so that the thread is stopped and joined before anything that it uses is destroyed.
    std::jthread mThread;
};
