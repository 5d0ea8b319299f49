/// A gate request that has come whole, for the HTTP library to read from memory, and its connection's socket, for the
/// answer: a peer that stops taking it in is given up after a pause.
#pragma once

#include <httplib.h>

#include <string>
#include <string_view>

namespace server {

class GateStream final : public httplib::Stream {
public:
    /// The socket stays the caller's, and so does the request, which must outlive the stream.
    GateStream(int socket, std::string_view request) : mSocket(socket), mRequest(request) {}

    bool is_readable() const override { return mRead < mRequest.size(); }
    bool is_writable() const override;
    /// Gives 0 once the request has been read.
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return mSocket; }

private:
    const int mSocket;
    const std::string_view mRequest;
    size_t mRead = 0;
};

} // namespace server
