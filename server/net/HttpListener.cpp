#include "server/net/HttpListener.h"

#include "server/gate/Gate.h"
#include "server/net/TimedStream.h"

#include <httplib.h>

#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

/// The fields of an upload's form other than its picture.
constexpr size_t kFormBytesBesidesPicture = 1 << 10;

/// Takes one request from each connection, and no more time over it than the limits allow. A worker serves one
/// address at a time, and the requests of that address that wait for it.
class TimedServer final : public httplib::Server {
public:
    TimedServer(std::chrono::seconds requestTime, GateShares& shares) : mRequestTime(requestTime), mShares(shares) {}

private:
    bool process_and_close_socket(int socket) override
    {
        const std::string address = peerAddress(socket);
        if (mShares.take(address, socket) != GateShares::Turn::Now)
            return false;
        bool answered = true;
        for (std::optional<int> next = socket; next; next = mShares.next(address))
            answered = serve(*next) && answered;
        return answered;
    }

    bool serve(int socket)
    {
        TimedStream stream(socket, TimedStream::Clock::now() + mRequestTime);
        bool closedByPeer = false;
        const bool answered = process_request(stream, true, closedByPeer, nullptr);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return answered;
    }

    const std::chrono::seconds mRequestTime;
    GateShares& mShares;
};

void respond(httplib::Response& response, const Gate::Reply& reply)
{
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

/// The library's default would let two servers share a port, each getting some of the requests.
void reuseAddressOnly(int socket)
{
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace

HttpListener::HttpListener(Gate& gate, Edition edition, const Limits& limits)
    : mShares(limits.gateWorkersPerAddress, limits.gateWaitingPerAddress),
      mServer(std::make_unique<TimedServer>(limits.requestTime, mShares))
{
    // A game's resource groups download side by side, and pages must not wait behind them, nor behind slow peers.
    mServer->new_task_queue = [workers = limits.gateWorkers] { return new httplib::ThreadPool(workers); };
    mServer->set_socket_options([this](int socket) {
        reuseAddressOnly(socket);
        mListeningSocket = socket;
    });
    mServer->set_tcp_nodelay(true);
    // The upload's own reader stops at this, so that the peer hears why.
    const size_t longestForm = limits.avatarBytes + kFormBytesBesidesPicture;

    mServer->set_pre_routing_handler([&gate, edition](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST")
            return httplib::Server::HandlerResponse::Unhandled;
        respond(response, gate.get(request.path, request.get_header_value("Host"), edition));
        return httplib::Server::HandlerResponse::Handled;
    });

    // The form is not URL-encoded, so the library must not parse it.
    mServer->Post(Gate::kUploadPath, [&gate, longestForm](const httplib::Request& request, httplib::Response& response,
                                                          const httplib::ContentReader& read) {
        std::string form;
        const bool whole = !request.is_multipart_form_data() && read([&](const char* bytes, size_t count) {
            return form.append(bytes, count).size() <= longestForm;
        });
        if (form.size() > longestForm)
            return respond(response, {Gate::kTooLarge});
        respond(response, gate.upload(whole ? form : ""));
    });
}

std::unique_ptr<HttpListener> HttpListener::open(const std::string& address, uint16_t port, Gate& gate, Edition edition,
                                                 const Limits& limits)
{
    std::unique_ptr<HttpListener> listener(new HttpListener(gate, edition, limits));
    if (!listener->mServer->bind_to_port(address, port))
        return nullptr;
    // The library's backlog of five is less than one client's side by side downloads, and every connection beyond it
    // waits a second to be tried again.
    listen(listener->mListeningSocket, SOMAXCONN);

    listener->mThread = std::thread([self = listener.get()] {
        self->mServer->listen_after_bind();
        self->mEnded = true;
    });
    return listener;
}

HttpListener::~HttpListener()
{
    if (!mThread.joinable())
        return;
    // A stop that comes before the accepting loop has begun is lost.
    while (!mServer->is_running() && !mEnded)
        std::this_thread::yield();
    mShares.end();
    mServer->stop();
    mThread.join();
}

} // namespace server
