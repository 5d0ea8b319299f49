/// A bare client for server tests: a socket, and the frames that have come over it.
#pragma once

#include "Protocol/Frame.h"
#include "Protocol/GameKind.h"
#include "Protocol/Records.h"
#include "server/Basics.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>

class TestClient {
public:
    /// `pump` is called while the client waits, to move a stepped server. The connection comes from `source`, a
    /// loopback address, when one is given.
    TestClient(const std::string& address, std::function<void()> pump, const std::string& source = "");
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    void sendBytes(std::span<const uint8_t> bytes);

    /// The fields follow in wire order; those left out stay zero.
    template <class Request>
    void send(const auto&... values)
    {
        Request request;
        auto assign = [&](auto&... fields) {
            auto targets = std::tie(fields...);
            [&]<size_t... I>(std::index_sequence<I...>)
            {
                ((std::get<I>(targets) = values), ...);
            }
            (std::index_sequence_for<decltype(values)...>());
            return true;
        };
        request.fields(assign);
        std::array<uint8_t, kMaxRequestSize> frame;
        sendBytes(std::span(frame).first(encodeFrame(request, frame)));
    }

    /// Waits for the oldest frame of that kind, and leaves the others. Throws when the connection ends first.
    template <class Message>
    Message take()
    {
        std::vector<uint8_t> frame = takeFrame(Message::kId);
        Message message;
        if (!decodeFrame(message, frame.size(), frame.data()))
            throw std::runtime_error("a frame from the server does not parse");
        return message;
    }

    template <class Request, class Reply>
    Reply ask(const auto&... values)
    {
        send<Request>(values...);
        return take<Reply>();
    }

    /// Every frame of that kind that the server has sent by now.
    template <class Message>
    std::vector<Message> takeAll()
    {
        std::vector<Message> messages;
        for (auto count = std::ranges::count(pendingIds(), Message::kId); count > 0; --count)
            messages.push_back(take<Message>());
        return messages;
    }

    /// Of all that the server has sent by now and nobody has taken, in order.
    std::vector<uint16_t> pendingIds();
    void forgetPending();
    /// Waits until the server ends the connection. False if it does not.
    bool getsClosed();
    /// Without waiting.
    bool isClosed();
    /// For waiting on several clients at once. Frames that have come in already are held here, not in the socket.
    int descriptor() const { return mSocket; }
    bool holdsFrames() const { return !mFrames.empty(); }

    void checkVersion(server::Edition edition = server::Edition::Overseas);
    /// As the tourist of that device.
    void logIn(const std::string& deviceId, server::Edition edition = server::Edition::Overseas);
    void enterRoom(GameKind game, uint8_t roomId = 0);
    PlayerDetailInfo detail();
    int64_t score() { return detail().card.score; }

    uint32_t id = 0;

private:
    bool waitUntil(const std::function<bool()>& condition);
    /// Whether it read anything, the end included.
    bool receive();
    std::vector<uint8_t> takeFrame(uint16_t messageId);

    int mSocket;
    std::function<void()> mPump;
    bool mClosed = false;
    std::vector<uint8_t> mStream;
    std::deque<std::vector<uint8_t>> mFrames;
};
