#pragma once

#include <cstdarg>
#include <string>

namespace velk {

/// printf into a string of whatever length it takes. The compiler checks the arguments against the format.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

[[gnu::format(printf, 1, 0)]] std::string vformat(const char* pattern, va_list arguments);

} // namespace velk
