/// How much of a gate connection's bytes make its request, told from its head, so that the request can be read whole
/// before a worker takes it up.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace server {

/// A head longer than this is no client's: the HTTP library takes lines of up to 8 KB.
inline constexpr size_t kLongestHead = 16 << 10;

struct RequestSize {
    /// Up to and with the empty line that ends it.
    size_t head = 0;
    /// The head and as much of the body as is worth reading: all that the request says, up to one byte past
    /// `longestBody`, so that whoever answers can tell that it is too long.
    size_t whole = 0;
};

/// Empty while the head has not come whole. A body that the head does not measure with a length of its own, or
/// measures wrongly, is left to whoever answers, who finds it missing.
std::optional<RequestSize> measureRequest(std::string_view received, size_t longestBody);

} // namespace server
