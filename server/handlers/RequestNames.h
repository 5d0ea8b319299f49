/// The names of the protocol's requests, for the log.
#pragma once

#include <cstdint>
#include <string>

namespace server {

/// Empty for an id that is no request's.
std::string requestName(uint16_t id);

} // namespace server
