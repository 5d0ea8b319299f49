/// The gate's answers on one of its ports, for requests that have come whole.
#pragma once

#include "server/Basics.h"
#include "server/Limits.h"

#include <httplib.h>

#include <string>
#include <string_view>

namespace server {

class Gate;

/// Safe to use from many threads at once, as the library's own workers do.
class GateRoutes final : public httplib::Server {
public:
    GateRoutes(Gate& gate, Edition edition, const Limits& limits);

    /// The answer to send to the socket of the request, which it leaves alone. One request to a connection: its
    /// answer says so.
    std::string answer(int socket, std::string_view request);

    /// The longest body worth reading: a form with the largest picture.
    size_t longestBody() const { return mLongestForm; }

private:
    const size_t mLongestForm;
};

} // namespace server
