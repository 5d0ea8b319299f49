#include "server/net/HttpListener.h"

#include "server/gate/Gate.h"

#include <httplib.h>

namespace server {
namespace {

/// A game's resource groups download side by side, and pages must not wait behind them.
constexpr size_t kWorkers = 8;
constexpr size_t kMaxUploadBytes = 1 << 20;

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

HttpListener::HttpListener(Gate& gate, Edition edition) : mServer(std::make_unique<httplib::Server>())
{
    mServer->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    mServer->set_socket_options(reuseAddressOnly);
    mServer->set_keep_alive_max_count(1);
    mServer->set_tcp_nodelay(true);
    mServer->set_payload_max_length(kMaxUploadBytes);

    mServer->set_pre_routing_handler([&gate, edition](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST")
            return httplib::Server::HandlerResponse::Unhandled;
        respond(response, gate.get(request.path, request.get_header_value("Host"), edition));
        return httplib::Server::HandlerResponse::Handled;
    });

    // The form is not URL-encoded, so the library must not parse it.
    mServer->Post(Gate::kUploadPath, [&gate](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& read) {
        std::string form;
        const bool whole = !request.is_multipart_form_data() && read([&](const char* bytes, size_t count) {
            return form.append(bytes, count).size() <= kMaxUploadBytes;
        });
        respond(response, gate.upload(whole ? form : ""));
    });
}

std::unique_ptr<HttpListener> HttpListener::open(const std::string& address, uint16_t port, Gate& gate, Edition edition)
{
    std::unique_ptr<HttpListener> listener(new HttpListener(gate, edition));
    if (!listener->mServer->bind_to_port(address, port))
        return nullptr;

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
    mServer->stop();
    mThread.join();
}

} // namespace server
