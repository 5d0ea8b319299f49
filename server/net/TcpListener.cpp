#include "server/net/TcpListener.h"

#include "server/Basics.h"
#include "server/net/Connection.h"
#include "server/net/Places.h"
#include "server/net/RequestTurns.h"
#include "server/net/ServerFull.h"
#include "velk/Log.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <future>
#include <thread>

using asio::ip::tcp;
using namespace std::chrono_literals;

namespace server {
namespace {

constexpr auto kTickInterval = 100ms;

class AsioListener final : public TcpListener {
public:
    /// Throws asio::system_error.
    AsioListener(const std::string& address, uint16_t port, const Limits& limits)
        : mAcceptor(mContext, tcp::endpoint(asio::ip::make_address(address), port)), mLimits(limits),
          mPlaces(limits.connections, limits.connectionsPerAddress),
          mTurns(limits.framesWaiting, limits.framesWaitingPerAddress)
    {}

    ~AsioListener() override
    {
        mContext.stop();
        if (mThread.joinable())
            mThread.join();
    }

    void serve(Service& service) override
    {
        mService = &service;
        accept();
    }

    void startThread() override
    {
        tick();
        mThread = std::thread([this] { mContext.run(); });
    }

    void poll() override { mContext.poll(); }

    void call(const std::function<void()>& work) override
    {
        if (!mThread.joinable())
            return work();
        const auto task = std::make_shared<std::packaged_task<void()>>(work);
        std::future<void> done = task->get_future();
        asio::post(mContext, [task] { (*task)(); });
        done.get();
    }

    void send(ConnectionId id, std::span<const uint8_t> frame) override
    {
        if (Connection* connection = find(id))
            connection->send(frame);
    }

    void close(ConnectionId id) override
    {
        if (Connection* connection = find(id))
            connection->close();
    }

    void stall(bool stalled) override
    {
        mStalled = stalled;
        for (const auto& [id, connection] : mConnections)
            connection->stall(stalled);
    }

    Traffic traffic() const override
    {
        const Connection* watched = find(mWatchedId);
        return watched ? watched->traffic() : Traffic();
    }

    void overlookNext() override { mOverlookNext = true; }

private:
    Connection* find(ConnectionId id) const
    {
        const auto entry = mConnections.find(id);
        return entry == mConnections.end() ? nullptr : entry->second.get();
    }

    void accept()
    {
        mAcceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (!error)
                adopt(std::move(socket));
            accept();
        });
    }

    /// One address cannot take up the places of all the others.
    void adopt(tcp::socket socket)
    {
        asio::error_code error;
        const std::string address = socket.remote_endpoint(error).address().to_string();
        if (error || !mPlaces.mayTakeMore(address))
            return velk::Log::Verbose(kLogTag, "a connection from %s is refused: it has too many", address.c_str());
        if (mPlaces.isFull() && !makeWayFor(address)) {
            velk::Log::Verbose(kLogTag, "a connection from %s is refused: the server is full", address.c_str());
            return tellFull(std::move(socket), address);
        }

        const ConnectionId id = ++mNewestId;
        if (!std::exchange(mOverlookNext, false))
            mWatchedId = id;
        const auto connection = std::make_shared<Connection>(
            std::move(socket), address, mLimits.frameTime,
            [this, id, address](std::span<uint8_t> frame) {
                mTurns.add(id, address, frame);
                serveSoon();
            },
            [this, id, address] { return mTurns.hasRoom(id, address); },
            [this, id, address] {
                // At once, so that the next newcomer finds the place free.
                mPlaces.release(address);
                // The rest later, since the service may be in the middle of sending.
                asio::post(mContext, [this, id, address] { end(id, address); });
            });
        mConnections[id] = connection;
        mPlaces.take(address);
        connection->stall(mStalled);
        mService->onConnected(id, address);
        connection->readOnIfRoom();
    }

    /// One frame a turn, so that the sockets are read and the ticks come between frames.
    void serveSoon()
    {
        if (!std::exchange(mServing, true))
            asio::post(mContext, [this] { serveNext(); });
    }

    void serveNext()
    {
        mServing = false;
        std::optional<RequestTurns::Request> request = mTurns.next();
        if (!request)
            return;
        serve(request->connection, request->frame);
        if (Connection* connection = find(request->connection))
            connection->readOnIfRoom();
        // The address's other connections may have waited for room too.
        if (request->addressWasFull) {
            for (const auto& [id, connection] : mConnections) {
                if (connection->address() == request->address)
                    connection->readOnIfRoom();
            }
        }
        if (!mTurns.isEmpty())
            serveSoon();
    }

    void serve(ConnectionId id, std::span<uint8_t> frame)
    {
        mService->onFrame(id, frame);
        if (Connection* connection = find(id))
            connection->noteHandled();
    }

    /// What a connection sent before it went is still heard, before its end.
    void end(ConnectionId id, const std::string& address)
    {
        for (RequestTurns::Frame& frame : mTurns.takeAll(id, address))
            serve(id, frame);
        mConnections.erase(id);
        mService->onClosed(id);
    }

    /// A full server still takes a newcomer whose address holds fewer places than another: that one makes way, with a
    /// connection that the service has let go if it has one, and else with one that the service names.
    bool makeWayFor(const std::string& address)
    {
        const std::set<std::string> givers = mPlaces.giversFor(address);
        if (givers.empty())
            return false;
        const auto leaving = std::ranges::find_if(mConnections, [&](const auto& entry) {
            return entry.second->isLeaving() && givers.contains(entry.second->address());
        });
        if (leaving != mConnections.end()) {
            leaving->second->drop();
        } else if (const std::optional<ConnectionId> named = mService->makeWay(givers)) {
            // Letting it go may have closed it already. If not, its player still hears why it goes.
            if (Connection* connection = find(*named))
                connection->dropAfterTrying();
        }
        return !mPlaces.isFull();
    }

    /// Holds no place and reaches no service: the socket goes once the peer has the notice, whatever it sends.
    void tellFull(tcp::socket socket, const std::string& address)
    {
        static const std::vector<uint8_t> notice = serverFullFrame();
        const auto connection = std::make_shared<Connection>(
            std::move(socket), address, mLimits.frameTime, [](std::span<uint8_t>) {}, [] { return true; }, [] {});
        connection->send(notice);
        connection->close();
        connection->readOnIfRoom();
    }

    void tick()
    {
        mTicker.expires_after(kTickInterval);
        mTicker.async_wait([this](asio::error_code) {
            mService->onTick();
            tick();
        });
    }

    asio::io_context mContext;
    tcp::acceptor mAcceptor;
    asio::steady_timer mTicker{mContext};
    const Limits mLimits;
    std::map<ConnectionId, std::shared_ptr<Connection>> mConnections;
    Places mPlaces;
    RequestTurns mTurns;
    bool mServing = false;
    ConnectionId mNewestId = 0;
    ConnectionId mWatchedId = 0;
    bool mOverlookNext = false;
    Service* mService = nullptr;
    bool mStalled = false;
    std::thread mThread;
};

} // namespace

std::unique_ptr<TcpListener> TcpListener::open(const std::string& address, uint16_t port, const Limits& limits)
try {
    return std::make_unique<AsioListener>(address, port, limits);
} catch (const asio::system_error&) {
    return nullptr;
}

} // namespace server
