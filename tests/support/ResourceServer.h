/// A real HTTP server on loopback that publishes resource groups, with the client pointed at it.
#pragma once

#include "Config/RemoteConfig.h"
#include "Config/SourceMaper.h"
#include "shared/android/Files.h"
#include "support/FakeJava.h"
#include "support/LoopbackHttp.h"

#include <condition_variable>
#include <deque>

class ResourceServer {
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    explicit ResourceServer(FakeJava& java)
    {
        // The captured group is the path without its prefix: "/res/slots/index" becomes
        // "slots/index", the form of key that `publish` stores.
        mServer.Get("/res/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_content(takeBody(request.matches[1]), "application/octet-stream");
        });
        const std::string origin = mServer.start();

        RemoteConfig::Get()->k_remote_src_url = origin + "/res";
        java.on(Zorv::Java::kGetDataOfURL, [origin](const engine::JavaArguments& arguments) {
            httplib::Client client(origin);
            client.set_read_timeout(kPatience);
            // Cutting off the origin leaves the path that the client needs, so the URL must begin
            // with that origin. A failed request comes back as an empty vector.
            const auto answer = client.Get(std::get<std::string>(arguments[0]).substr(origin.size()).c_str());
            return answer ? std::vector<char>(answer->body.begin(), answer->body.end()) : std::vector<char>();
        });
    }

    ~ResourceServer()
    {
        // Handlers parked in `takeBody` must be let go first, or a download that is being stopped
        // could still be waiting for its answer.
        release();
        SourceMaper::Get()->stopDownloads();
    }

    /// Every answer from now on waits for `release`, so that a test sees a download run for as long as it needs.
    void hold()
    {
        const std::lock_guard lock(mMutex);
        mHeld = true;
    }

    void release()
    {
        const std::lock_guard lock(mMutex);
        mHeld = false;
        // Several requests may be waiting at once, so all of them are woken.
        mReleased.notify_all();
    }

    /// Successive requests get successive bodies, and the last one from then on.
    void serve(const std::string& path, std::deque<std::string> bodies)
    {
        const std::lock_guard lock(mMutex);
        mBodies[path] = std::move(bodies);
    }

    // The index holds the version, then a line for each file with its name and MD5: version 3 with
    // a.png gives "3", a newline and "a.png <md5>". It is served last, so an index never names a
    // file that has no body yet.
    void publish(const std::string& group, int version, const Files& files)
    {
        std::string index = std::to_string(version);
        for (const auto& [name, content] : files) {
            index += '\n' + name + ' ' + Zorv::GetMD5(content.data(), content.size());
            serve(group + '/' + name, {content});
        }
        serve(group + "/index", {index});
    }

    /// The paths asked for since the last call.
    std::vector<std::string> takeRequests()
    {
        const std::lock_guard lock(mMutex);
        return std::exchange(mRequests, {});
    }

    // Returns at once if the loader was not started. There is no time limit, so call `release`
    // before waiting on a held download.
    static void waitFor(const RemoteSource& loader)
    {
        while (loader.isStarted() && !loader.isComplete() && loader.error() == RemoteSource::Error::None)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    static constexpr std::chrono::seconds kPatience{120};

    std::string takeBody(const std::string& path)
    {
        std::unique_lock lock(mMutex);
        mReleased.wait(lock, [this] { return !mHeld; });
        // Recorded after the wait, so `takeRequests` does not list a request that is still held.
        mRequests.push_back(path);
        auto& bodies = mBodies[path];
        std::string body = bodies.empty() ? "" : bodies.front();
        // The last body stays in the queue to answer later requests. A path that was never served
        // gets an empty body.
        if (bodies.size() > 1)
            bodies.pop_front();
        return body;
    }

    std::mutex mMutex;
    std::condition_variable mReleased;
    bool mHeld = false;
    std::map<std::string, std::deque<std::string>> mBodies;
    std::vector<std::string> mRequests;
    // Declared last so that it is destroyed first, while the mutex, the condition and the maps its
    // handler uses still exist.
    LoopbackHttp mServer;
};
