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

template <class Request>
bool tell(const auto&... values)
{
    auto request = make<Request>(values...);
    return ClientHelper::DoRequest(&request);
}

template <class Request, class Reply>
bool ask(const ClientHelper::Handler& handler, const auto&... values)
{
    auto request = make<Request>(values...);
    return ClientHelper::DoRequest(&request, Reply::kId, handler);
}

/// Sends a round game's bets by area, each cut to 32 bits.
template <class Request, class Reply>
bool sendBets(bool isFinal, std::span<const int64_t> bets, const ClientHelper::Handler& handler = {})
{
    return ask<Request, Reply>(handler, isFinal, std::vector<uint32_t>(bets.begin(), bets.end()));
}

} // namespace Requests
