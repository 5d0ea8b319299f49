/// One client's socket to the game: the frames that come and go over it, and the deadlines that keep a peer from
/// holding it in the middle of a frame or after it has been let go.
#pragma once

#include "Protocol/Frame.h"
#include "server/net/Transport.h"

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace server {

/// Kept alive by its pending reads and writes.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using FrameHandler = std::function<void(std::span<uint8_t>)>;

    /// `onGone` comes as soon as the socket is closed, in the middle of whatever closed it. It reads the next frame
    /// only when `hasRoom` says so.
    Connection(asio::ip::tcp::socket socket, std::string address, std::chrono::seconds frameTime, FrameHandler onFrame,
               std::function<bool()> hasRoom, std::function<void()> onGone);

    /// Reads the next frame unless one is being read, the peer has not taken its replies, or there is no room.
    void readOnIfRoom();
    /// The hall has taken one of its frames.
    void noteHandled() { ++mTraffic.framesHandled; }
    void send(std::span<const uint8_t> frame);
    void stall(bool stalled);
    /// After what it still has to send, if the peer takes that soon.
    void close();
    /// Closes the socket at once: what it still had to send is lost.
    void drop();
    /// Closes the socket at once, after what it still had to send as far as the socket takes that at once.
    void dropAfterTrying();

    Traffic traffic() const { return mTraffic; }
    const std::string& address() const { return mAddress; }
    /// The service has let it go, and it sends what is left.
    bool isLeaving() const { return mClosing && mTraffic.open; }

private:
    void readFrame();
    bool isBehindOnReplies() const;
    void readUntil(size_t wanted);
    void take(size_t wanted, size_t count);
    void startFrameDeadline();
    void write();

    asio::ip::tcp::socket mSocket;
    const std::string mAddress;
    asio::steady_timer mDeadline;
    asio::steady_timer mFrameDeadline;
    const std::chrono::seconds mFrameTime;
    FrameHandler mOnFrame;
    std::function<bool()> mHasRoom;
    std::function<void()> mOnGone;

    std::array<uint8_t, kMaxRequestSize> mFrame{};
    size_t mReceived = 0;
    std::vector<uint8_t> mBacklog;
    std::vector<uint8_t> mWriting;
    uint64_t mFramesUncounted = 0;
    Traffic mTraffic{.open = true};
    bool mStalled = false;
    bool mClosing = false;
    bool mReading = false;
};

} // namespace server
