/// One run of the real client and its host with no window, stepped a frame at a time.
#pragma once

#include "desktop/DesktopHost.h"
#include "engine/Application.h"
#include "server/LocalServer.h"
#include "velk/Clock.h"
#include "velk/RandomLFSR.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace drive {

class Peer;

/// Ends the script.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    uint32_t seed = 1;
    desktop::HostOptions host;
    engine::Size frameSize{1334, 750};
    bool draw = false;
    /// Resource groups that the client finds missing from its packaged assets, and so downloads from the gate.
    std::vector<std::string> withheldGroups;
    /// The game starts as a second one on its data folder, whose accounts another game's server holds.
    bool folderTaken = false;
};

/// Collects, from any thread, the log and whatever must fail a script although the game goes on.
class Witness {
public:
    Witness();
    ~Witness();

    /// Throws `Failure` for the first missing asset or text, or stray exception, since the last call.
    void check();
    std::string log() const;
    /// From now on the client's own exception for a frame that it cannot read is only logged: the game drops that
    /// frame and goes on, which is what it should do when the server sends nonsense on purpose.
    void tolerateUnreadableFrames();

private:
    void complain(std::string complaint);
    bool toleratesUnreadableFrames() const;

    mutable std::mutex mMutex;
    std::string mLog;
    std::optional<std::string> mComplaint;
    bool mToleratesUnreadableFrames = false;
};

class Session {
public:
    /// Launches the game.
    explicit Session(const Options& options);
    ~Session();

    void frame();
    void wait(double seconds);
    /// Runs frames until the condition holds, and returns false if the time runs out first.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// Game time since launch.
    double seconds() const { return mSeconds; }
    /// Presses, and lets go a frame later.
    void tap(engine::Vec2 location);

    /// The frames since the last call.
    std::vector<engine::FrameStats> takeFrameStats()
    {
        mBudgetedFrames = 0;
        return std::exchange(mFrameStats, {});
    }
    /// The frames since the last call or since `takeFrameStats`, which keeps them all for its next call: a budget can
    /// hold the frames of a phase that the figures are then printed for.
    std::vector<engine::FrameStats> framesToBudget()
    {
        const auto from = mFrameStats.begin() + std::ptrdiff_t(std::exchange(mBudgetedFrames, mFrameStats.size()));
        return {from, mFrameStats.end()};
    }
    /// The heap that the record of those frames takes: the driver's, not the game's.
    size_t frameStatsBytes() const { return mFrameStats.capacity() * sizeof(engine::FrameStats); }

    engine::Application& application() { return mApplication; }
    desktop::DesktopHost& host() { return *mHost; }
    /// Throws `Failure` when the game plays against someone else's.
    server::LocalServer& server();
    bool hasServer() const { return mServer.has_value(); }
    /// While the gate holds downloads, frames do not wait for them.
    void setDownloadsHeld(bool held) { mDownloadsHeld = held; }
    Witness& witness() { return mWitness; }
    /// For the script's own choices, so that they do not disturb the game's draws.
    velk::Random& random() { return mRandom; }
    /// The other player that `server peer` brings in, while there is one.
    std::unique_ptr<Peer>& peer() { return mPeer; }
    /// To be done once the session, and with it the game and its server, has gone: they hold files open.
    void atExit(std::function<void()> work) { mExitWork.push_back(std::move(work)); }
    std::vector<std::function<void()>> takeExitWork() { return std::exchange(mExitWork, {}); }
    /// What `files note` read, for a later command to compare.
    std::optional<std::string>& notedBytes() { return mNotedBytes; }

private:
    void withholdGroups();
    void settle();
    void awaitFramesInFlight();
    void awaitDownloadSteps();

    Options mOptions;
    Witness mWitness;
    /// The other game's hold on the folder, for as long as the session.
    std::optional<server::FolderLock> mOtherGame;
    /// None against someone else's server, which keeps real time.
    std::optional<velk::ManualClock> mClock;
    std::optional<server::LocalServer> mServer;
    velk::Random mRandom;
    engine::Application mApplication;
    std::optional<desktop::DesktopHost> mHost;
    std::vector<engine::FrameStats> mFrameStats;
    size_t mBudgetedFrames = 0;
    bool mDownloadsHeld = false;
    double mSeconds = 0;
    std::vector<std::function<void()>> mExitWork;
    std::optional<std::string> mNotedBytes;
    /// Goes before the server.
    std::unique_ptr<Peer> mPeer;
};

} // namespace drive
