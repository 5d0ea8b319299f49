/*
 * Runs one blocking GET or POST through libcurl and returns the body, or nothing when the transfer
 * fails. transfer() makes a fresh handle for each request, and receive() collects the bytes into a
 * Body on its stack.
 */
#include "desktop/HttpClient.h"

#include "velk/Log.h"

#include <curl/curl.h>

#include <cstdlib>

namespace desktop {
namespace {

constexpr long kMaxRedirects = 5;

struct Body {
    std::string bytes;
    size_t limit;
};

size_t receive(char* data, size_t, size_t count, void* context)
{
    // The size never passes the limit, so the subtraction cannot wrap. With 90 of 100 bytes held,
    // a chunk of 11 fails the whole transfer instead of being cut short.
    Body& body = *static_cast<Body*>(context);
    if (count > body.limit - body.bytes.size())
        return CURL_WRITEFUNC_ERROR;
    body.bytes.append(data, count);
    return count;
}

/// The user's own exceptions to the proxy, and loopback, where the local server lives.
std::string hostsWithoutProxy()
{
    // libcurl takes "*" for all hosts when it stands alone, so nothing may be added to it.
    const char* own = std::getenv("no_proxy");
    if (own && own == std::string_view("*"))
        return own;
    return std::string("localhost,127.0.0.0/8,") + (own ? own : "");
}

} // namespace

std::optional<std::string> HttpClient::transfer(const std::string& url, const std::string* form) const
{
    // Runs once, even if several threads arrive together; after a failure each request returns
    // nothing.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(ready ? curl_easy_init() : nullptr,
                                                                     curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl)
        return std::nullopt;

    Body body{{}, maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Turns a status of 400 or above into a failed transfer, so that an error page is not returned
    // as a body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(stallTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (form) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form->size()));
        // libcurl does not copy this data, so the form must last until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form->data());
    }

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        // The query may hold an access key.
        velk::Log::Verbose(velk::kTraceTag, "%s: %s", url.substr(0, url.find('?')).c_str(), curl_easy_strerror(result));
        return std::nullopt;
    }
    return std::move(body.bytes);
}

} // namespace desktop
