#include "Session.h"
#include "Peer.h"

#include "Config/SourceMaper.h"
#include "Config/TextMng.h"
#include "Protocol/Client.h"
#include "Protocol/GameKind.h"
#include "desktop/OwnServer.h"
#include "engine/Diagnostics.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "velk/Log.h"

#include <filesystem>
#include <thread>

namespace drive {
namespace {

constexpr size_t kLogLimit = 512 * 1024;
constexpr std::chrono::seconds kLongestFrameJourney(60);
constexpr std::chrono::microseconds kPollPause(50);
/// What the client throws for a frame that does not parse.
constexpr std::string_view kUnreadableFrame = "Nil";

/// Both ends agree on whether there is a connection, and each has all the frames that the other has sent.
bool isQuiet(const Client::Traffic& client, const server::Traffic& server)
{
    if (!client.receiving || !server.open)
        return client.receiving == server.open;
    return client.framesSent == server.framesHandled && client.framesReceived == server.framesSent;
}

} // namespace

Witness::Witness()
{
    velk::Log::setSink([this](velk::Log::Priority, std::string_view, std::string_view line) {
        const std::lock_guard lock(mMutex);
        if (mLog.size() > kLogLimit)
            mLog.erase(0, kLogLimit / 2);
        mLog.append(line).push_back('\n');
    });
    engine::setFaultObserver([this](engine::Fault fault, const std::string& detail) {
        if (fault == engine::Fault::Exception && detail == kUnreadableFrame && toleratesUnreadableFrames())
            return;
        complain((fault == engine::Fault::Asset ? "missing asset: " : "exception: ") + detail);
    });
    TextMng::getShared()->setMissingKeyObserver(
        [this](std::string_view key) { complain("missing text: " + std::string(key)); });
}

Witness::~Witness()
{
    TextMng::getShared()->setMissingKeyObserver({});
    engine::setFaultObserver({});
    velk::Log::setSink({});
}

void Witness::complain(std::string complaint)
{
    const std::lock_guard lock(mMutex);
    if (!mComplaint)
        mComplaint = std::move(complaint);
}

void Witness::check()
{
    const std::lock_guard lock(mMutex);
    if (const auto complaint = std::exchange(mComplaint, std::nullopt))
        throw Failure(*complaint);
}

void Witness::tolerateUnreadableFrames()
{
    const std::lock_guard lock(mMutex);
    mToleratesUnreadableFrames = true;
}

bool Witness::toleratesUnreadableFrames() const
{
    const std::lock_guard lock(mMutex);
    return mToleratesUnreadableFrames;
}

std::string Witness::log() const
{
    const std::lock_guard lock(mMutex);
    return mLog;
}

Session::Session(const Options& options)
    : mOptions(options), mRandom(options.seed),
      mApplication({.frameSize = options.frameSize, .offscreen = true, .decodesOnLoad = options.draw})
{
    velk::Seed::fix(options.seed);
    const bool ownServer = options.host.gateHost.empty();
    if (ownServer)
        mClock.emplace();
    // The server is given all the packaged assets, before some are withheld from the client.
    const server::Options serverOptions = desktop::ownServerOptions(mOptions.host);
    if (options.folderTaken)
        mOtherGame.emplace(serverOptions.dataFolder);
    if (!options.withheldGroups.empty())
        withholdGroups();

    mHost.emplace(mApplication, mOptions.host);
    const auto startServer = [this](server::Options stepped) {
        stepped.stepped = true;
        desktop::reportPayments(mHost->sdk(), mServer.emplace(stepped));
        mServer->gate().meterFiles(true);
        return mServer->address();
    };
    const bool launched = ownServer ? desktop::launchOnOwnServer(*mHost, serverOptions, startServer) : mHost->launch();
    if (!launched)
        throw Failure("the game did not launch");
}

Session::~Session()
{
    // The server goes first: the host waits for its downloads, which the gate may be holding.
    mServer.reset();
    mHost.reset();
}

/// The client gets a folder of links to the packaged assets, less the withheld groups; the server keeps them all.
void Session::withholdGroups()
{
    namespace fs = std::filesystem;
    const fs::path packaged = fs::absolute(mOptions.host.assetsFolder);
    const fs::path shown = fs::path(mOptions.host.dataFolder) / "packaged";
    fs::create_directories(shown);
    for (const fs::directory_entry& entry : fs::directory_iterator(packaged)) {
        const std::string name = entry.path().filename().string();
        // A data folder used before keeps its links.
        const bool shownAlready = fs::is_symlink(shown / name);
        if (!shownAlready && std::ranges::find(mOptions.withheldGroups, name) == mOptions.withheldGroups.end())
            fs::create_symlink(entry.path(), shown / name);
    }
    mOptions.host.assetsFolder = shown.string();
}

server::LocalServer& Session::server()
{
    if (!mServer)
        throw Failure("the server is someone else's");
    return *mServer;
}

void Session::frame()
{
    const float seconds = mApplication.frameInterval();
    if (mClock)
        mClock->advanceSeconds(seconds);
    else
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));

    settle();
    mSeconds += seconds;
    mFrameStats.push_back(mApplication.runFrame(seconds, mOptions.draw));
    mWitness.check();
}

/// Lets the other threads finish what the last frame began, so that a run repeats however busy the machine is.
void Session::settle()
{
    engine::textures::awaitAsyncLoads();
    if (!mServer)
        return;
    awaitFramesInFlight();
    mServer->tick();
    awaitFramesInFlight();
    awaitDownloadSteps();
}

/// A running download takes one file a frame, which the metered gate lets through, so that it ends in game time with
/// its progress seen on the way, the same on every run: the frame waits until the file is counted, or asked for again.
void Session::awaitDownloadSteps()
{
    constexpr auto kPatience = std::chrono::seconds(5);
    if (mDownloadsHeld)
        return;
    SourceMaper& groups = *SourceMaper::Get();
    server::Gate& gate = mServer->gate();
    for (int kind = 0; kind < kGameKindCount; ++kind) {
        for (const std::string& name : groups.getGameSourceNames(kind)) {
            const RemoteSource& loader = groups.getLoader(name);
            const auto running = [&] {
                return loader.isStarted() && !loader.isComplete() && loader.error() == RemoteSource::Error::None;
            };
            if (!running())
                continue;
            const size_t done = loader.done();
            gate.allowFile(name);
            const auto giveUp = std::chrono::steady_clock::now() + kPatience;
            while (running() && loader.done() == done && !gate.awaitsFile(name) &&
                   std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

void Session::awaitFramesInFlight()
{
    const auto deadline = std::chrono::steady_clock::now() + kLongestFrameJourney;
    for (mServer->poll(); !isQuiet(Client::traffic(), mServer->traffic()); mServer->poll()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw Failure("frames were lost between the client and the server");
        std::this_thread::sleep_for(kPollPause);
    }
}

void Session::wait(double seconds)
{
    waitUntil([] { return false; }, seconds);
}

bool Session::waitUntil(const std::function<bool()>& condition, double seconds)
{
    for (long frames = std::lround(seconds / mApplication.frameInterval()); !condition(); --frames) {
        if (frames <= 0)
            return false;
        frame();
    }
    return true;
}

void Session::tap(engine::Vec2 location)
{
    engine::stage().press(location);
    frame();
    engine::stage().release(location);
    frame();
}

} // namespace drive
