/// The game server and its gate, for a program to run. docs/server.md describes them.
#pragma once

#include "server/Limits.h"
#include "server/gate/Gate.h"
#include "server/hall/Controls.h"
#include "server/net/Transport.h"
#include "server/storage/AccountDirectory.h"
#include "server/storage/FolderLock.h"

#include <functional>
#include <memory>

namespace server {

class Hall;
class HttpListener;
class ManglingTransport;
class TcpListener;

/// Where in a player's data folder the game that they start keeps its own server's accounts.
inline constexpr const char* kPlayersServerFolder = "server";
/// The accounts and balances, in the server's data folder.
inline constexpr const char* kDatabaseFile = "hall.sqlite";

struct Options {
    /// Empty takes a loopback address that no other server is using.
    std::string address;
    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder;
    /// The game server gets no thread: it moves only in `poll` and `tick`. The gate always answers by itself.
    bool stepped = false;
    Limits limits;
};

/// Its functions are for the thread that made it.
class LocalServer {
public:
    /// Listens at once. Throws velk::Exception, saying what is in the way, when the folder or the address is taken.
    explicit LocalServer(Options options);
    ~LocalServer();

    const std::string& address() const { return mOptions.address; }
    Gate& gate() { return mGate; }

    /// These two are about the game server; the gate stays up. Only the database and the controls outlast a stop.
    void stop();
    void start();
    /// Stops and starts again with other limits, such as fewer places.
    void restart(const Limits& limits);
    const Limits& limits() const { return mOptions.limits; }
    bool isRunning() const { return mHall != nullptr; }

    /// Runs between two requests, as one more of them would, and passes on what it throws.
    void withHall(const std::function<void(Hall&)>& work);

    /// A store's word that the newest order made on that device has been paid.
    void confirmPayment(const std::string& deviceId);

    // The rest is for a stepped server only.

    Controls& controls() { return mControls; }
    /// Handles what has arrived, without waiting.
    void poll();
    /// Does what is due by the clock.
    void tick();
    /// Frames to clients pile up until this is switched off again.
    void stallReplies(bool stalled);
    /// Of the newest connection, leaving aside those that came after `overlookNextConnection`.
    Traffic traffic() const;
    /// For a second player of the driver's, whose traffic the driver does not wait for.
    void overlookNextConnection();

private:
    bool listenOn(const std::string& address);
    void listenOnFreeLoopback();
    void openHall();

    Options mOptions;
    FolderLock mLock;
    AccountDirectory mAccounts;
    Controls mControls;
    Gate mGate;
    std::unique_ptr<HttpListener> mGateListener;
    std::unique_ptr<Hall> mHall;
    std::unique_ptr<TcpListener> mListener;
    std::unique_ptr<ManglingTransport> mLine;
};

} // namespace server
