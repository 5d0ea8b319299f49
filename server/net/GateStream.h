/// A gate request that has come whole, for the HTTP library to read from memory, and the answer that the library
/// writes, kept for the gate to send: making an answer waits on no peer.
#pragma once

#include <httplib.h>

#include <string>
#include <string_view>

namespace server {

class GateStream final : public httplib::Stream {
public:
    /// The socket is only asked for its addresses; it stays the caller's, and so does the request, which must outlive
    /// the stream.
    GateStream(int socket, std::string_view request) : mSocket(socket), mRequest(request) {}

    bool is_readable() const override { return mRead < mRequest.size(); }
    bool is_writable() const override { return true; }
    /// Gives 0 once the request has been read.
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return mSocket; }

    /// All that has been written.
    std::string takeAnswer() { return std::move(mAnswer); }

private:
    const int mSocket;
    const std::string_view mRequest;
    size_t mRead = 0;
    std::string mAnswer;
};

} // namespace server
