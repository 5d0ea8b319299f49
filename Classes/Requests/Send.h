/// What the senders are made of: fill a request from values in wire order, and send it.
#pragma once

#include "ClientHelper.h"

#include <span>
#include <type_traits>

namespace Requests {

/// Each value is narrowed to its field. Another number of values than of fields does not compile.
template <class Request, class... Values>
Request make(const Values&... values)
{
    Request request;
    const auto fill = [&](auto&... fields) {
        ((fields = static_cast<std::remove_reference_t<decltype(fields)>>(values)), ...);
        return true;
    };
    request.fields(fill);
    return request;
}

/// For a request whose reply, if it has one, nobody awaits.
template <class Request>
bool tell(const auto&... values)
{
    auto request = make<Request>(values...);
    return ClientHelper::DoRequest(&request);
}

/// The handler must be one of the reply that the request names.
template <class Request>
bool ask(const ReplyHandler<typename Request::Reply>& handler, const auto&... values)
{
    auto request = make<Request>(values...);
    return ClientHelper::DoRequest(request, handler);
}

/// Sends a round game's bets by area, each cut to 32 bits.
template <class Request>
bool sendBets(bool isFinal, std::span<const int64_t> bets, const ReplyHandler<typename Request::Reply>& handler = {})
{
    return ask<Request>(handler, isFinal, std::vector<uint32_t>(bets.begin(), bets.end()));
}

} // namespace Requests
