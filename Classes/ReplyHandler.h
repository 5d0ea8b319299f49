/// The handler that a request sender takes: it hears the frames of one reply message, named by its type, so that a
/// sender accepts only a handler of the reply that its request names. `awaitReply` (Reply.h) makes one from a callback
/// whose parameter is that reply.
#pragma once

#include <functional>
#include <utility>

/// A received frame as the network client hands it on: its length, and its bytes with the header.
using FrameHandler = std::function<void(unsigned long length, void* frame)>;

template <class Reply>
class ReplyHandler {
public:
    /// Sends the request and awaits nothing.
    ReplyHandler() = default;

    /// For code that reads the frame itself: the frame is the reply's, whatever the handler makes of it. `onSent`
    /// runs once the request has gone out, and not when it could not be sent.
    static ReplyHandler ofFrames(FrameHandler frames, std::function<void()> onSent = {})
    {
        ReplyHandler handler;
        handler.mFrames = std::move(frames);
        handler.mOnSent = std::move(onSent);
        return handler;
    }

    /// The same handler, running `first` before it hears a frame.
    ReplyHandler after(std::function<void()> first) const
    {
        return ofFrames(
            [first = std::move(first), frames = mFrames](unsigned long length, void* frame) {
                first();
                if (frames)
                    frames(length, frame);
            },
            mOnSent);
    }

    explicit operator bool() const { return bool(mFrames); }
    const FrameHandler& frames() const { return mFrames; }
    /// For a sender, once its request has gone out.
    void sent() const
    {
        if (mOnSent)
            mOnSent();
    }

private:
    FrameHandler mFrames;
    std::function<void()> mOnSent;
};
