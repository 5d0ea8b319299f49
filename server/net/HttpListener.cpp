#include "server/net/HttpListener.h"

#include "server/net/GateRoutes.h"
#include "server/net/GateShares.h"
#include "server/net/GateWriter.h"
#include "server/net/RequestSize.h"
#include "velk/Log.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <map>
#include <thread>

using asio::ip::tcp;
using namespace std::chrono_literals;

namespace server {
namespace {

/// What one read asks for while the head is still coming; a client's head fits.
constexpr size_t kReadSize = 4 << 10;
/// How long the gate leaves new connections waiting when it has no file left for them.
constexpr auto kPauseWithoutFiles = 100ms;

using Clock = std::chrono::steady_clock;

/// A request that is being read. It belongs to the reading thread.
struct Reading {
    Reading(tcp::socket connection, std::string from, size_t onPort, Clock::time_point by)
        : socket(std::move(connection)), deadline(socket.get_executor()), descriptor(socket.native_handle()),
          address(std::move(from)), port(onPort), wholeBy(by)
    {}

    tcp::socket socket;
    asio::steady_timer deadline;
    const int descriptor;
    const std::string address;
    const size_t port;
    const Clock::time_point wholeBy;
    std::string bytes;
    std::optional<RequestSize> size;
    /// Given up, or handed over: what is still under way for it comes to nothing.
    bool over = false;
};

class AsioGate final : public HttpListener {
public:
    /// Throws asio::system_error.
    AsioGate(const std::string& address, std::span<const Port> ports, Gate& gate, const Limits& limits)
        : mLimits(limits), mShares(limits.gateSockets, limits.gateWorkersPerAddress,
                                   limits.gateWorkersPerAddress + limits.gateWaitingPerAddress),
          mWriter(mContext, limits, [this](const std::string& address) { mShares.done(address); })
    {
        for (const Port& port : ports) {
            mAcceptors.emplace_back(mContext, tcp::endpoint(asio::ip::make_address(address), port.number));
            mPauses.emplace_back(mContext);
            mRoutes.push_back(std::make_unique<GateRoutes>(gate, port.edition, limits));
        }
        for (size_t port = 0; port < mAcceptors.size(); ++port)
            accept(port);
        for (size_t worker = 0; worker < limits.gateWorkers; ++worker)
            mWorkers.emplace_back([this] { work(); });
        mThread = std::thread([this] { mContext.run(); });
    }

    ~AsioGate() override
    {
        mContext.stop();
        mThread.join();
        mReading.clear();
        mWriter.stop();
        mShares.end();
        for (std::thread& worker : mWorkers)
            worker.join();
    }

private:
    void accept(size_t port)
    {
        mAcceptors[port].async_accept([this, port](asio::error_code error, tcp::socket socket) {
            if (!error)
                adopt(std::move(socket), port);
            // The connections wait in the backlog for a moment, where trying again at once would spin.
            if (error == asio::error::no_descriptors || error.value() == ENFILE) {
                mPauses[port].expires_after(kPauseWithoutFiles);
                return mPauses[port].async_wait([this, port](asio::error_code) { accept(port); });
            }
            accept(port);
        });
    }

    void adopt(tcp::socket socket, size_t port)
    {
        asio::error_code error;
        const std::string address = socket.remote_endpoint(error).address().to_string();
        if (error)
            return;
        const GateShares::Admission admission = mShares.admit(address, socket.native_handle());
        if (const auto displaced = mReading.find(admission.displaced); displaced != mReading.end())
            close(*displaced->second);
        if (!admission.admitted)
            return velk::Log::Verbose(kLogTag, "a gate connection from %s is refused: it has its share",
                                      address.c_str());

        socket.set_option(tcp::no_delay(true), error);
        const auto reading =
            std::make_shared<Reading>(std::move(socket), address, port, Clock::now() + mLimits.requestTime);
        mReading[reading->descriptor] = reading;
        giveUpAt(reading, std::min(Clock::now() + mLimits.headTime, reading->wholeBy));
        read(reading);
    }

    void giveUpAt(const std::shared_ptr<Reading>& reading, Clock::time_point time)
    {
        reading->deadline.expires_at(time);
        reading->deadline.async_wait([this, reading](asio::error_code error) {
            if (!error && !reading->over)
                giveUp(*reading);
        });
    }

    /// Reads no further than the request goes, once its head has told.
    void read(const std::shared_ptr<Reading>& reading)
    {
        const size_t had = reading->bytes.size();
        const size_t wanted = reading->size ? reading->size->whole - had : std::min(kReadSize, kLongestHead - had);
        reading->bytes.resize(had + wanted);
        reading->socket.async_read_some(asio::buffer(reading->bytes.data() + had, wanted),
                                        [this, reading, had](asio::error_code error, size_t count) {
                                            if (reading->over)
                                                return;
                                            reading->bytes.resize(had + count);
                                            error ? giveUp(*reading) : take(reading);
                                        });
    }

    void take(const std::shared_ptr<Reading>& reading)
    {
        if (!reading->size) {
            reading->size = measureRequest(reading->bytes, mRoutes[reading->port]->longestBody());
            if (!reading->size)
                return reading->bytes.size() < kLongestHead ? read(reading) : giveUp(*reading);
            // The head has come: the body may take as long as the request may.
            giveUpAt(reading, reading->wholeBy);
        }
        if (reading->bytes.size() < reading->size->whole)
            return read(reading);
        reading->bytes.resize(reading->size->whole);
        handOver(*reading);
    }

    void handOver(Reading& reading)
    {
        reading.over = true;
        reading.deadline.cancel();
        asio::error_code error;
        const int socket = reading.socket.release(error);
        mReading.erase(reading.descriptor);
        if (error)
            return mShares.drop(reading.address, reading.descriptor);
        mShares.ready({socket, reading.address, reading.port, std::move(reading.bytes)});
    }

    void giveUp(Reading& reading)
    {
        mShares.drop(reading.address, reading.descriptor);
        close(reading);
    }

    /// Without a word: the peer has not said what it wants.
    void close(Reading& reading)
    {
        reading.over = true;
        reading.deadline.cancel();
        asio::error_code ignored;
        reading.socket.shutdown(tcp::socket::shutdown_both, ignored);
        reading.socket.close(ignored);
        mReading.erase(reading.descriptor);
    }

    /// The address keeps its share of the workers until its answer has gone, so that its further requests wait for
    /// its own peers, but the worker goes on at once.
    void work()
    {
        while (std::optional<GateShares::Request> request = mShares.take())
            mWriter.send(request->socket, request->address,
                         mRoutes[request->port]->answer(request->socket, request->bytes));
    }

    const Limits mLimits;
    asio::io_context mContext;
    std::vector<tcp::acceptor> mAcceptors;
    std::vector<asio::steady_timer> mPauses;
    std::vector<std::unique_ptr<GateRoutes>> mRoutes;
    /// By socket.
    std::map<int, std::shared_ptr<Reading>> mReading;
    GateShares mShares;
    GateWriter mWriter;
    std::vector<std::thread> mWorkers;
    std::thread mThread;
};

} // namespace

std::unique_ptr<HttpListener> HttpListener::open(const std::string& address, std::span<const Port> ports, Gate& gate,
                                                 const Limits& limits)
try {
    return std::make_unique<AsioGate>(address, ports, gate, limits);
} catch (const asio::system_error&) {
    return nullptr;
}

} // namespace server
