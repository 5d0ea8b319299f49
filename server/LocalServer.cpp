/*
 * Opens the game port and the gate's ports on one address and runs the hall behind the game port.
 * The constructor takes the folder and the ports, then `openHall` stacks the hall on a transport
 * line and the line on the listener. `stop` takes those three down and `start` builds them anew on
 * the same address, while the gate, the accounts and the controls stay. Whether there is a hall
 * decides whether the server counts as running, and most functions check that first.
 */
#include "server/LocalServer.h"

#include "server/hall/Hall.h"
#include "server/hall/Shop.h"
#include "server/net/HttpListener.h"
#include "server/net/ManglingTransport.h"
#include "server/net/OpenFiles.h"
#include "server/net/TcpListener.h"
#include "velk/Exception.h"
#include "velk/Format.h"

#include <unistd.h>

namespace server {
namespace {

constexpr unsigned kLoopbackTries = 100;

constexpr HttpListener::Port kGatePorts[] = {
    {2002, Edition::Domestic}, {2003, Edition::Domestic}, {2004, Edition::Overseas}};

/// Process ids fit 22 bits, so no two processes start at the same address, and none at 127.0.0.1.
std::string loopbackAddress(unsigned attempt)
{
    // Process 1234 starts at 4194304 + 1234, which is 127.64.4.210. Each further attempt adds
    // 65537, one to the second number and one to the last, so the next is 127.65.4.211. Even the
    // largest process id with the last attempt stays below 2^24, so the sum never spills out of
    // the three numbers.
    const unsigned host = (1u << 22) + unsigned(getpid()) + attempt * 65'537;
    return velk::format("127.%u.%u.%u", (host >> 16) & 0xFF, (host >> 8) & 0xFF, host & 0xFF);
}

} // namespace

// The members are initialised in the order of their declaration: the folder is locked before the
// account database in it is opened, and the accounts exist before the gate gets a function that
// asks them.
LocalServer::LocalServer(Options options)
    : mOptions(std::move(options)), mLock(mOptions.dataFolder), mAccounts(mOptions.dataFolder / kDatabaseFile),
      mGate(mOptions.assetsFolder, mOptions.dataFolder, mOptions.limits.avatarBytes,
            [this](uint32_t playerId) { return mAccounts.has(playerId); })
{
    // Comes before any listening, because the listeners are opened with these limits.
    mOptions.limits = fittedToOpenFiles(mOptions.limits, raiseOpenFileLimit());
    mControls.chat = ChatRules::fromGate(mOptions.assetsFolder);
    mControls.achievements = Achievements::fromGate(mOptions.assetsFolder);
    if (mOptions.address.empty())
        listenOnFreeLoopback();
    else if (!listenOn(mOptions.address))
        throw velk::Exception("cannot listen on " + mOptions.address +
                              ", ports 2001 to 2004: another server has them, or it is no address of this machine");
    openHall();
}

LocalServer::~LocalServer()
{
    stop();
    mGate.setDownloads(Gate::Downloads::Fail);
}

bool LocalServer::listenOn(const std::string& address)
{
    // Lets go of a gate listener from an earlier attempt. An address counts only if the game port
    // and all the gate's ports open on it; a game listener left by a half-successful attempt is
    // replaced by the next one.
    mGateListener.reset();
    mListener = TcpListener::open(address, kGamePort, mOptions.limits);
    if (!mListener)
        return false;
    mGateListener = HttpListener::open(address, kGatePorts, mGate, mOptions.limits);
    if (!mGateListener)
        return false;
    // Stored only on success, so `address` names the loopback address that was found and `start`
    // can open the same one again.
    mOptions.address = address;
    return true;
}

void LocalServer::listenOnFreeLoopback()
{
    for (unsigned attempt = 0; attempt < kLoopbackTries; ++attempt) {
        if (listenOn(loopbackAddress(attempt)))
            return;
    }
    throw velk::Exception("another program has one of the ports 2001 to 2004 on every address; if it is "
                          "gamehall-server, join it with --gate 127.0.0.1");
}

void LocalServer::openHall()
{
    mLine = std::make_unique<ManglingTransport>(*mListener, mControls.mangling);
    // A stepped server's answers come in the poll that took the request, and so do those about passwords.
    Limits limits = mOptions.limits;
    if (mOptions.stepped)
        limits.passwordThreads = 0;
    mHall = std::make_unique<Hall>(*mLine, mControls, mOptions.dataFolder / kDatabaseFile, limits);
    // The hall is attached before the thread starts, so that the thread never runs without one to
    // serve.
    mListener->serve(*mHall);
    if (!mOptions.stepped)
        mListener->startThread();
}

void LocalServer::stop()
{
    // The listener goes first, since it is what calls the hall, and the hall goes before the line
    // it was built on.
    mListener.reset();
    mHall.reset();
    mLine.reset();
}

void LocalServer::start()
{
    if (isRunning())
        return;
    mListener = TcpListener::open(mOptions.address, kGamePort, mOptions.limits);
    // No hall exists yet at this point, so after a failure the server still counts as stopped and
    // `start` may be tried again.
    if (!mListener)
        throw velk::Exception("cannot listen on " + mOptions.address + " again");
    openHall();
}

void LocalServer::restart(const Limits& limits)
{
    stop();
    // Has to come between the two calls, because `start` and `openHall` read the limits from the
    // options.
    mOptions.limits = limits;
    start();
}

void LocalServer::withHall(const std::function<void(Hall&)>& work)
{
    // Throws where the functions below quietly do nothing, since a caller would otherwise take the
    // work for done.
    if (!isRunning())
        throw velk::Exception("the server is stopped");
    mListener->call([&] { mHall->transact([&] { work(*mHall); }); });
}

void LocalServer::confirmPayment(const std::string& deviceId)
{
    // Checked here so that a payment confirmed while the server is stopped is ignored, not
    // answered with the exception of `withHall`.
    if (!isRunning())
        return;
    withHall([&](Hall& hall) {
        // Only players who are online are searched, and every one of them on that device is
        // credited.
        for (Player* player : hall.playersOnline()) {
            if (player->deviceId == deviceId)
                Shop(*player).creditNewestOrder();
        }
    });
}

void LocalServer::poll()
{
    if (isRunning())
        mListener->poll();
}

void LocalServer::tick()
{
    if (isRunning())
        mHall->onTick();
}

void LocalServer::stallReplies(bool stalled)
{
    if (isRunning())
        mListener->stall(stalled);
}

void LocalServer::overlookNextConnection()
{
    if (isRunning())
        mListener->overlookNext();
}

Traffic LocalServer::traffic() const
{
    return isRunning() ? mListener->traffic() : Traffic();
}

} // namespace server
