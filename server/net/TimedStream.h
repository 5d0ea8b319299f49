/// A gate connection's socket, for the HTTP library, that gives up on a peer that has not sent its whole request by a
/// deadline: one byte a second would otherwise hold a worker for as long as the peer liked.
#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <string>

namespace server {

/// Of a connected socket, as text; empty if it has none.
std::string peerAddress(int socket);

class TimedStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    /// Reads fail from `deadline` on. The socket stays the caller's.
    TimedStream(int socket, Clock::time_point deadline) : mSocket(socket), mDeadline(deadline) {}

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return mSocket; }

private:
    bool await(short events, Clock::duration longest) const;

    const int mSocket;
    const Clock::time_point mDeadline;
    /// The library reads a request's lines a byte at a time.
    std::array<char, 4096> mBuffer{};
    size_t mStart = 0;
    size_t mEnd = 0;
};

} // namespace server
