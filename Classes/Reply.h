/// Waiting for the server's answer. The type of the callback's parameter says which reply is meant:
///
///     ClientHelper::DoGetCommentReward(awaitReply(this, [this](const res_comment_reward& reply) { ... }));
///     request(this, req_leave_game{}, [this](const res_leave_game& reply) { ... });
///
/// The wait ends when the reply arrives. The callback then runs if the reply parses and the owner is still in the
/// scene; with a null owner it always runs, which suits a reply that must reach the data hub whatever is showing.
#pragma once

#include "Protocol/ExternalMessageBase.h"
#include "engine/Node.h"

/// What the request senders take.
using FrameHandler = std::function<void(unsigned long length, void* frame)>;

struct ReplyOptions {
    /// Whether the wait overlay shows meanwhile.
    bool wait = true;
    const char* textKey = "OnLoading";
    float timeout = 5;
    bool autoDismiss = false;
    /// Runs in place of the callback when the reply does not parse.
    std::function<void()> onMalformed;
};

namespace detail {

template <typename Callback, typename Result, typename Reply>
std::remove_cvref_t<Reply> replyOf(Result (Callback::*)(Reply) const);

template <typename Callback>
using ReplyOf = decltype(replyOf(&Callback::operator()));

bool parseReply(ExternalMessageBase& reply, unsigned long length, void* frame);
/// `deliver` returns whether the frame parsed.
FrameHandler awaitFrame(engine::Node* owner, int replyId, std::function<bool(unsigned long, void*)> deliver,
                        ReplyOptions options);
bool send(ExternalMessageBase& message);
void setHandler(int replyId, FrameHandler handler);

} // namespace detail

/// Opens the wait, and returns the handler to give to a request sender.
template <typename Callback>
FrameHandler awaitReply(engine::Node* owner, Callback callback, ReplyOptions options = {})
{
    using Reply = detail::ReplyOf<Callback>;
    auto deliver = [callback = std::move(callback)](unsigned long length, void* frame) {
        Reply reply;
        if (!detail::parseReply(reply, length, frame))
            return false;
        callback(reply);
        return true;
    };
    return detail::awaitFrame(owner, Reply::kId, std::move(deliver), std::move(options));
}

/// The same handler with no wait: for loading screens, and for requests in the background.
template <typename Callback>
FrameHandler onReply(engine::Node* owner, Callback callback)
{
    return awaitReply(owner, std::move(callback), {.wait = false});
}

/// Sends a message that has no sender of its own, and awaits its reply.
template <typename Callback>
void request(engine::Node* owner, auto message, Callback callback, ReplyOptions options = {})
{
    detail::send(message);
    detail::setHandler(detail::ReplyOf<Callback>::kId, awaitReply(owner, std::move(callback), std::move(options)));
}
