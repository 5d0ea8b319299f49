/// A game server for client tests, over a real loopback connection: it keeps requests and sends what the test says.
#pragma once

#include "ClientHelper.h"
#include "Protocol/Client.h"
#include "Protocol/Frame.h"
#include "support/LoopbackPeer.h"

#include <gtest/gtest.h>

/// The client is connected while it lives. Nothing here depends on timing: each call waits for its own frames.
class FakeServer {
public:
    using Frame = std::vector<uint8_t>;

    FakeServer()
    {
        if (!Client::Get()->doConnect(mPeer.address()))
            throw std::runtime_error("cannot connect to " + mPeer.address());
        mPeer.accept();
    }

    ~FakeServer() { Client::Reset(); }

    /// The ids of the requests that have not been taken, oldest first.
    std::vector<int> requestIds()
    {
        std::vector<int> ids;
        for (const Frame& frame : requests())
            ids.push_back(readFrameId(frame.data()));
        return ids;
    }

    /// Removes the oldest request of that class. The test fails when there is none.
    template <class Request>
    Request take()
    {
        Request request;
        const auto frame =
            std::ranges::find_if(requests(), [](auto& f) { return readFrameId(f.data()) == Request::kId; });
        if (frame == mRequests.end()) {
            ADD_FAILURE() << "no request " << Request::kId << " among " << testing::PrintToString(requestIds());
            return request;
        }
        EXPECT_TRUE(decodeFrame(request, frame->size(), frame->data())) << Request::kId;
        mRequests.erase(frame);
        return request;
    }

    void forgetRequests() { requests().clear(); }

    /// Returns once the message lies in the client's queue, for the scene's pump or for dispatch().
    void push(auto message) { pushFrame(frameOf(message)); }

    void pushFrame(const Frame& frame)
    {
        const uint64_t received = Client::traffic().framesReceived;
        mPeer.write(frame);
        EXPECT_TRUE(eventually([&] { return Client::traffic().framesReceived > received; }));
    }

    /// Does what one tick of the pump does.
    static void dispatch() { Client::Get()->tryHandleRecvedMsg(ClientHelper::DefaultHandler); }

    /// Returns once the message has been handled.
    void deliver(auto message)
    {
        push(std::move(message));
        dispatch();
    }

    /// Drops the connection, and returns once the client has noticed.
    void hangUp()
    {
        requests();
        mPeer.close();
        EXPECT_TRUE(eventually([] { return Client::Get()->isBroken(); }));
    }

    static Frame frameOf(ExternalMessageBase& message)
    {
        Frame frame(kMaxFrameSize);
        frame.resize(encodeFrame(message, frame));
        return frame;
    }

private:
    std::vector<Frame>& requests()
    {
        for (; mRead < Client::traffic().framesSent; ++mRead) {
            Frame frame = mPeer.read(kFrameHeaderSize);
            const Frame body = mPeer.read(readFrameLength(frame.data()) - kFrameHeaderSize);
            frame.insert(frame.end(), body.begin(), body.end());
            mRequests.push_back(std::move(frame));
        }
        return mRequests;
    }

    LoopbackPeer mPeer;
    std::vector<Frame> mRequests;
    uint64_t mRead = 0;
};
