#include "Protocol/Client.h"

#include "Protocol/Frame.h"
#include "velk/IPInfo.h"
#include "velk/Log.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <sstream>
#include <utility>

namespace {

constexpr float kTimeoutSeconds = 5;

// A send blocks the main thread, so a peer that has stopped reading must not hold it for ever.
constexpr int kMostIdleSends = 3;

std::shared_ptr<Client>& instance()
{
    static std::shared_ptr<Client> client;
    return client;
}

std::pair<std::string, uint16_t> splitAddress(const std::string& address)
{
    const size_t colon = address.find(':');
    int port = 0;
    if (colon != std::string::npos)
        std::istringstream(address.substr(colon + 1)) >> port;
    return {address.substr(0, colon), static_cast<uint16_t>(port)};
}

bool checkFrame(const std::vector<char>& frame)
{
    if (frame.size() < kFrameLengthSize || frame.size() != readFrameLength(frame.data())) {
        velk::Log::Error(velk::kErrorTag, "error length:%zu", frame.size());
        return false;
    }
    if (frame.size() < kFrameHeaderSize) {
        velk::Log::Error(velk::kErrorTag, "error msg");
        return false;
    }
    return true;
}

} // namespace

Client* Client::Get()
{
    if (!instance())
        instance().reset(new Client);
    return instance().get();
}

void Client::Reset()
{
    if (const auto old = std::exchange(instance(), nullptr))
        old->closeAll();
}

Client::Traffic Client::traffic()
{
    const Client* client = instance().get();
    if (!client)
        return {};

    // Read first, so that the count is final whenever this says that the thread has ended.
    const bool receiving = client->mRunning;
    return {client->mFramesSent, client->mFramesReceived, receiving};
}

Client::~Client()
{
    closeAll();
}

bool Client::doConnect(const std::string& address)
{
    closeAll();
    // A send refused while there was no connection, or the end of the last one, says nothing of the new one.
    mBroken = false;
    mFramesSent = 0;
    mFramesReceived = 0;

    const auto [host, port] = splitAddress(address);
    velk::IPInfo info;
    if (info.setHostAddress(host) != 0)
        return false;

    const auto family = info.isIPv6() ? velk::AddressFamily::IPv6 : velk::AddressFamily::IPv4;
    if (!open(family, velk::SocketType::Stream, velk::IPProtocolType::Default) || !connect(info, port))
        return false;

    mStarted = true;
    setTimeout(kTimeoutSeconds, velk::SocketHowTo::Both);
    setNoDelay(true);
    startRecvThread();
    return true;
}

void Client::closeAll()
{
    mStarted = false;

    // The shutdown wakes a waiting receive. The descriptor stays open until the thread is out of it.
    const bool wasRunning = mRunning.exchange(false);
    if (wasRunning || isConnect())
        shutdown(velk::SocketHowTo::Both);
    if (mReceiver.joinable())
        mReceiver.join();
    if (isValid())
        close();
}

void Client::init()
{
    mStarted = false;
    mRunning = false;
    mBroken = false;
}

bool Client::doSend(unsigned long length, const void* frame)
{
    if (!mStarted || mBroken)
        return false;

    int idleSends = 0;
    for (size_t sent = 0; sent < length;) {
        if (!isConnect() || idleSends == kMostIdleSends) {
            markBroken();
            return false;
        }
        const long count = send(static_cast<const char*>(frame) + sent, length - sent);
        if (count > 0)
            idleSends = 0;
        else if (errno != EINTR)
            ++idleSends;
        sent += count;
    }
    ++mFramesSent;
    return true;
}

bool Client::tryHandleRecvedMsg(const DefaultHandler& defaultHandler)
{
    const auto keepAlive = shared_from_this();

    // Frames that arrive meanwhile wait for the next call, or a fast peer could keep this one from ever ending.
    const size_t queued = getRecvedMsgCount();
    for (size_t i = 0; i < queued; ++i) {
        auto frame = _popFirstRecvedMsg();
        if (frame.empty() || !checkFrame(frame))
            break;

        const int id = static_cast<int16_t>(readFrameId(frame.data()));
        if (const Handler handler = takeHandler(id))
            handler(frame.size(), frame.data());
        else if (defaultHandler)
            defaultHandler(id, frame.size(), frame.data());
    }
    return queued > 0;
}

// The result is the caller's own, so the handler may register or remove any handler while it runs, itself included.
Client::Handler Client::takeHandler(int id)
{
    if (const auto waiting = mOneShotHandlers.find(id); waiting != mOneShotHandlers.end() && !waiting->second.empty()) {
        Handler handler = std::move(waiting->second.front());
        waiting->second.pop_front();
        return handler;
    }
    const auto kept = mKeptHandlers.find(id);
    return kept != mKeptHandlers.end() ? kept->second : nullptr;
}

void Client::setHandler(int id, Handler handler)
{
    if (handler)
        mOneShotHandlers[id].push_back(std::move(handler));
}

void Client::setKeepHandler(int id, Handler handler)
{
    if (handler)
        mKeptHandlers[id] = std::move(handler);
    else
        mKeptHandlers.erase(id);
}

size_t Client::getRecvedMsgCount() const
{
    const std::lock_guard lock(mFramesMutex);
    return mFrames.size();
}

void Client::_pushBackRecvdMsg(int length, const char* frame)
{
    std::vector<char> copy(frame, frame + length);
    const std::lock_guard lock(mFramesMutex);
    mFrames.push_back(std::move(copy));
    ++mFramesReceived;
}

std::vector<char> Client::_popFirstRecvedMsg()
{
    const std::lock_guard lock(mFramesMutex);
    if (mFrames.empty())
        return {};
    auto frame = std::move(mFrames.front());
    mFrames.pop_front();
    return frame;
}

void Client::doSleep(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void Client::startRecvThread()
{
    // Set here: on the new thread it could undo a close that comes straight after the connect.
    mRunning = true;
    mReceiver = std::thread(&Client::_onRecv, this);
}

void Client::_onRecv()
{
    std::array<char, kMaxFrameSize> frame;
    while (mRunning && receiveExactly(frame.data(), kFrameLengthSize)) {
        const size_t length = readFrameLength(frame.data());
        if (length < kFrameLengthSize || length > kMaxFrameSize)
            break;
        if (!receiveExactly(frame.data() + kFrameLengthSize, length - kFrameLengthSize))
            break;
        _pushBackRecvdMsg(static_cast<int>(length), frame.data());
    }
    mBroken = true;
    mRunning = false;
}

bool Client::receiveExactly(char* buffer, size_t size)
{
    for (size_t received = 0; received < size; received += receive(buffer + received, size - received)) {
        if (!isConnect())
            return false;
    }
    return true;
}
