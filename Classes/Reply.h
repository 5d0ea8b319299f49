/// Waiting for the server's answer. A request message names its reply (`using Reply = struct res_x;`), and the
/// callback takes that reply: a callback of another reply does not compile.
///
///     request(this, req_leave_game{}, [this](const res_leave_game& reply) { ... });
///     ClientHelper::DoGetCommentReward(awaitReply(this, [this](const res_comment_reward& reply) { ... }));
///
/// The wait begins once the request has gone out: one that could not be sent waits for nothing. It ends when the reply
/// arrives. The callback then runs if the reply parses and the owner is still in the scene; with a null owner it
/// always runs, which suits a reply that must reach the data hub whatever is showing.
#pragma once

#include "ClientHelper.h"
#include "Protocol/ExternalMessageBase.h"
#include "ReplyHandler.h"
#include "engine/Node.h"

#include <concepts>
#include <type_traits>

struct ReplyOptions {
    /// Whether the wait overlay shows meanwhile.
    bool wait = true;
    const char* textKey = "OnLoading";
    float timeout = 5;
    bool autoDismiss = false;
    /// Names the wait where a screen waits under its request's id; by default it is the reply's.
    int waitId = 0;
    /// The wait begins at once, also for a request that cannot be sent, and then lasts until it times out.
    bool waitUnsent = false;
    /// Runs in place of the callback when the reply does not parse.
    std::function<void()> onMalformed;
};

namespace detail {

template <typename Callback, typename Result, typename Reply>
std::remove_cvref_t<Reply> replyOf(Result (Callback::*)(Reply) const);

/// The reply that a callback takes: the one asked for, or else the type of its parameter.
template <typename Asked, typename Callback>
struct ReplyAsked {
    using type = Asked;
};

template <typename Callback>
struct ReplyAsked<void, Callback> {
    using type = decltype(replyOf(&Callback::operator()));
};

template <typename Asked, typename Callback>
using ReplyFor = typename ReplyAsked<Asked, Callback>::type;

bool parseReply(ExternalMessageBase& reply, unsigned long length, void* frame);

struct AwaitedFrames {
    FrameHandler frames;
    std::function<void()> beginWait;
};

/// `deliver` returns whether the frame parsed.
AwaitedFrames awaitFrame(engine::Node* owner, int replyId, std::function<bool(unsigned long, void*)> deliver,
                         ReplyOptions options);
void keep(int replyId, FrameHandler handler);

} // namespace detail

/// The handler to give to a request sender, which opens the wait once it has sent the request. The reply is the
/// callback's parameter, unless it is named.
template <typename Reply = void, typename Callback>
ReplyHandler<::detail::ReplyFor<Reply, Callback>> awaitReply(engine::Node* owner, Callback callback,
                                                             ReplyOptions options = {})
{
    using Parsed = ::detail::ReplyFor<Reply, Callback>;
    static_assert(std::invocable<Callback&, const Parsed&>, "the callback does not take this reply");
    auto deliver = [callback = std::move(callback)](unsigned long length, void* frame) mutable {
        Parsed reply;
        if (!::detail::parseReply(reply, length, frame))
            return false;
        callback(reply);
        return true;
    };
    ::detail::AwaitedFrames awaited = ::detail::awaitFrame(owner, Parsed::kId, std::move(deliver), std::move(options));
    return ReplyHandler<Parsed>::ofFrames(std::move(awaited.frames), std::move(awaited.beginWait));
}

/// The same handler with no wait: for loading screens, and for requests in the background.
template <typename Reply = void, typename Callback>
ReplyHandler<::detail::ReplyFor<Reply, Callback>> onReply(engine::Node* owner, Callback callback,
                                                          ReplyOptions options = {})
{
    options.wait = false;
    return awaitReply<Reply>(owner, std::move(callback), std::move(options));
}

/// Sends a message that has no sender of its own, and awaits its reply.
template <class Request, typename Callback>
bool request(engine::Node* owner, Request message, Callback callback, ReplyOptions options = {})
{
    using Reply = typename Request::Reply;
    static_assert(std::invocable<Callback&, const Reply&>, "the callback does not take the reply of this request");
    return ClientHelper::DoRequest(message, awaitReply<Reply>(owner, std::move(callback), std::move(options)));
}

/// Hears every frame of a reply until the handler is replaced or removed (`stopKeeping`): for replies that come
/// unasked, or more than once. No wait shows.
template <typename Reply = void, typename Callback>
void keepReplies(engine::Node* owner, Callback callback, std::function<void()> onMalformed = {})
{
    using Parsed = ::detail::ReplyFor<Reply, Callback>;
    ::detail::keep(Parsed::kId,
                   onReply<Parsed>(owner, std::move(callback), {.onMalformed = std::move(onMalformed)}).frames());
}

template <typename Reply>
void stopKeeping()
{
    ::detail::keep(Reply::kId, {});
}
