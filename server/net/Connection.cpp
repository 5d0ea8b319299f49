#include "server/net/Connection.h"

#include <asio/read.hpp>
#include <asio/write.hpp>

using asio::ip::tcp;
using namespace std::chrono_literals;

namespace server {
namespace {

constexpr auto kTimeToTakeLastFrames = 5s;
/// A client that lets this much pile up has stopped reading.
constexpr size_t kMaxBacklogBytes = 4 << 20;
/// A client reads its replies: one that leaves this much of them waiting is not heard again until it has taken them.
/// Far more than the replies to all that a client asks at once.
constexpr size_t kMostRepliesUntaken = 256 << 10;

} // namespace

Connection::Connection(tcp::socket socket, std::string address, std::chrono::seconds frameTime, FrameHandler onFrame,
                       std::function<bool()> hasRoom, std::function<void()> onGone)
    : mSocket(std::move(socket)), mAddress(std::move(address)), mDeadline(mSocket.get_executor()),
      mFrameDeadline(mSocket.get_executor()), mFrameTime(frameTime), mOnFrame(std::move(onFrame)),
      mHasRoom(std::move(hasRoom)), mOnGone(std::move(onGone))
{
    asio::error_code ignored;
    mSocket.set_option(tcp::no_delay(true), ignored);
}

void Connection::readOnIfRoom()
{
    if (!mReading && mTraffic.open && !isBehindOnReplies() && mHasRoom())
        readFrame();
}

void Connection::readFrame()
{
    mReading = true;
    mReceived = 0;
    readUntil(kFrameLengthSize);
}

/// Frames held back on purpose do not count: the peer has had no chance to take them.
bool Connection::isBehindOnReplies() const
{
    return !mStalled && mBacklog.size() + mWriting.size() > kMostRepliesUntaken;
}

void Connection::send(std::span<const uint8_t> frame)
{
    if (mBacklog.size() > kMaxBacklogBytes)
        return drop();
    mBacklog.insert(mBacklog.end(), frame.begin(), frame.end());
    ++mFramesUncounted;
    write();
}

void Connection::stall(bool stalled)
{
    mStalled = stalled;
    write();
}

void Connection::close()
{
    mClosing = true;
    mDeadline.expires_after(kTimeToTakeLastFrames);
    mDeadline.async_wait([weak = weak_from_this()](asio::error_code) {
        if (const auto self = weak.lock())
            self->drop();
    });
    stall(false);
}

void Connection::drop()
{
    if (!std::exchange(mTraffic.open, false))
        return;
    asio::error_code ignored;
    mSocket.close(ignored);
    mOnGone();
}

void Connection::dropAfterTrying()
{
    if (!mStalled && mWriting.empty() && !mBacklog.empty()) {
        asio::error_code ignored;
        mSocket.non_blocking(true, ignored);
        mSocket.write_some(asio::buffer(mBacklog), ignored);
    }
    drop();
}

/// Reads on until the frame has `wanted` bytes.
void Connection::readUntil(size_t wanted)
{
    mSocket.async_read_some(asio::buffer(mFrame.data() + mReceived, wanted - mReceived),
                            [self = shared_from_this(), wanted](asio::error_code error, size_t count) {
                                error ? self->drop() : self->take(wanted, count);
                            });
}

void Connection::take(size_t wanted, size_t count)
{
    if (mReceived == 0)
        startFrameDeadline();
    mReceived += count;
    if (mReceived < wanted)
        return readUntil(wanted);

    if (wanted == kFrameLengthSize) {
        const size_t length = readFrameLength(mFrame.data());
        if (length < kFrameHeaderSize || length > mFrame.size())
            return drop();
        return readUntil(length);
    }
    mFrameDeadline.cancel();
    mReading = false;
    mOnFrame(std::span(mFrame).first(wanted));
    readOnIfRoom();
}

/// A peer may be silent between frames as long as the hall lets it, but not in the middle of one.
void Connection::startFrameDeadline()
{
    mFrameDeadline.expires_after(mFrameTime);
    mFrameDeadline.async_wait([weak = weak_from_this()](asio::error_code error) {
        if (const auto self = weak.lock(); self && !error)
            self->drop();
    });
}

void Connection::write()
{
    if (mStalled)
        return;
    mTraffic.framesSent += std::exchange(mFramesUncounted, 0);
    if (!mWriting.empty())
        return;
    if (mBacklog.empty())
        return mClosing ? drop() : void();

    mWriting.swap(mBacklog);
    asio::async_write(mSocket, asio::buffer(mWriting), [self = shared_from_this()](asio::error_code error, size_t) {
        self->mWriting.clear();
        if (error)
            return self->drop();
        self->write();
        self->readOnIfRoom();
    });
}

} // namespace server
