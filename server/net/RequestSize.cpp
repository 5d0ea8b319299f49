/*
 * Finds the end of a request's head in the bytes received so far, then looks through the head's
 * fields for the body's length, to tell how many bytes to read in all. It keeps nothing between
 * calls, so it can be asked again from the start as more bytes come.
 */
#include "server/net/RequestSize.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace server {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLengthField = "content-length";

// Only the line is put in lower case for the comparison, so `name` must be given in lower case.
bool isNamed(std::string_view line, std::string_view name)
{
    return line.size() > name.size() && line[name.size()] == ':' &&
           std::ranges::equal(line.substr(0, name.size()), name,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string_view trimmed(std::string_view text)
{
    const size_t start = text.find_first_not_of(" \t");
    if (start == text.npos)
        return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

/// Of the first field that gives a length, if it is a plain number.
std::optional<size_t> bodyLength(std::string_view fields)
{
    for (size_t start = 0; start < fields.size();) {
        // The last field has no line end of its own here, so a failed search means the end of the
        // text.
        const size_t end = std::min(fields.find(kLineEnd, start), fields.size());
        const std::string_view line = fields.substr(start, end - start);
        start = end + kLineEnd.size();
        if (!isNamed(line, kLengthField))
            continue;
        const std::string_view value = trimmed(line.substr(kLengthField.size() + 1));
        size_t length = 0;
        const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        // An empty value, a sign, a number too large for `size_t` or anything after the digits
        // ends up here.
        if (error != std::errc() || rest != value.data() + value.size())
            return std::nullopt;
        return length;
    }
    return 0;
}

} // namespace

std::optional<RequestSize> measureRequest(std::string_view received, size_t longestBody)
{
    const size_t end = received.find(kHeadEnd);
    if (end == received.npos)
        return std::nullopt;
    RequestSize size{.head = end + kHeadEnd.size()};
    // Past the request line.
    const size_t fields = std::min(received.find(kLineEnd) + kLineEnd.size(), end);
    const std::optional<size_t> body = bodyLength(received.substr(fields, end - fields));
    // With `longestBody` at 1000, a length of 5000 counts as 1001. Cutting it before the sum also
    // keeps a huge length from overflowing. A length that cannot be read counts as 0.
    size.whole = size.head + std::min(body.value_or(0), longestBody + 1);
    return size;
}

} // namespace server
