/// What a client fetches over HTTP: its configuration, the word list, pages, resource groups and avatars.
#pragma once

#include "server/Basics.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace server {

/// Its documents are the files of assets/gate. Thread-safe.
class Gate {
public:
    static constexpr const char* kUploadPath = "/avatars/upload.php";

    enum Status {
        kOk = 200,
        kBadRequest = 400,
        kForbidden = 403,
        kNotFound = 404,
        kTooLarge = 413,
        kUnavailable = 503
    };
    /// What happens to the files of resource groups. Their indexes are always served.
    enum class Downloads { Serve, Fail, Hold };

    struct Reply {
        Status status = kNotFound;
        std::string body;
        const char* contentType = "application/octet-stream";
    };

    /// Avatars are kept only for the players that `isPlayer` knows, one each, of at most `avatarBytes`.
    Gate(std::filesystem::path assetsFolder, const std::filesystem::path& dataFolder, size_t avatarBytes,
         std::function<bool(uint32_t)> isPlayer);

    /// `host` is how the client reached the gate, with the port; every address that it is given is built from that.
    Reply get(std::string_view path, const std::string& host, Edition edition);
    Reply upload(std::string_view form);

    /// Gives a key of the remote configuration that JSON value, or leaves it out. A value that is no JSON is a text.
    void setConfig(const std::string& key, std::optional<std::string> value);
    void setDown(bool down);
    void setDownloads(Downloads downloads);

    /// A metered gate serves the files of a group one at a time, each when `allowFile` lets it: so that whoever steps
    /// the client can see a download move by one file a step, however quick the machine.
    void meterFiles(bool metered);
    /// Lets the group's next file through, once; a second call before that file has gone changes nothing.
    void allowFile(const std::string& group);
    /// Whether a request for one of the group's files waits for `allowFile`, which has not been called for it.
    bool awaitsFile(const std::string& group);

private:
    Reply configuration(const std::string& host, Edition edition, SignInCycle cycle);
    /// A JSON document of texts for players.
    Reply translated(const char* name, Edition edition) const;
    Reply page(std::string_view name, Edition edition) const;
    Reply wordList() const;
    Reply document(std::string_view name, const char* contentType) const;
    Reply resource(std::string_view name);
    Reply avatar(std::string_view playerId) const;
    bool isDown();

    const std::filesystem::path mAssets;
    const std::filesystem::path mAvatars;
    const size_t mAvatarBytes;
    const std::function<bool(uint32_t)> mIsPlayer;

    std::mutex mMutex;
    std::condition_variable mDownloadsChanged;
    std::map<std::string, std::optional<std::string>> mConfigChanges;
    Downloads mDownloads = Downloads::Serve;
    bool mMetered = false;
    /// By group: the requests that wait to be let through, and whether the next may go.
    std::map<std::string, int, std::less<>> mWaitingFiles;
    std::map<std::string, bool, std::less<>> mFileAllowed;
    bool mDown = false;
};

} // namespace server
