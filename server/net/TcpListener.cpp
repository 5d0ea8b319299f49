#include "server/net/TcpListener.h"

#include "server/Basics.h"
#include "server/net/Connection.h"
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
        : mAcceptor(mContext, tcp::endpoint(asio::ip::make_address(address), port)), mLimits(limits)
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
        if (error || mConnectionsOf[address] >= mLimits.connectionsPerAddress)
            return velk::Log::Verbose(kLogTag, "a connection from %s is refused: it has too many", address.c_str());
        if (!hasPlace())
            return velk::Log::Verbose(kLogTag, "a connection from %s is refused: the server is full", address.c_str());

        const ConnectionId id = ++mNewestId;
        if (!std::exchange(mOverlookNext, false))
            mWatchedId = id;
        const auto connection = std::make_shared<Connection>(
            std::move(socket), mLimits.frameTime,
            [this, id](std::span<uint8_t> frame) { mService->onFrame(id, frame); },
            [this, id, address] {
                mConnections.erase(id);
                if (--mConnectionsOf[address] == 0)
                    mConnectionsOf.erase(address);
                mService->onClosed(id);
            });
        mConnections[id] = connection;
        ++mConnectionsOf[address];
        connection->stall(mStalled);
        mService->onConnected(id, address);
        connection->readFrame();
    }

    /// A full server still takes a player who can log in: whoever could not makes way.
    bool hasPlace()
    {
        if (mConnections.size() < mLimits.connections)
            return true;
        const std::optional<ConnectionId> leaving = mService->makeWay();
        Connection* connection = leaving ? find(*leaving) : nullptr;
        if (connection)
            connection->drop();
        return connection != nullptr;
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
    std::map<std::string, size_t> mConnectionsOf;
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
