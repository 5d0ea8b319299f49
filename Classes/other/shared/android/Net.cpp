/*
 * Sends the game's web, mail and location requests through static Java methods and turns their
 * replies into C++ values. A GET fetches bytes, which become text, and the location lookup parses
 * such a text as JSON and shortens the place name it finds. Links pass a scheme check before Java
 * sees them. The page callbacks are kept in file-level variables until the next in-app page
 * replaces them, while the location gate has a mutex of its own because other threads read it.
 */
#include "shared/android/Net.h"

#include "Config/Json.h"
#include "engine/Stage.h"
#include "shared/android/Device.h"
#include "shared/android/JavaCallbacks.h"
#include "shared/android/JavaMethods.h"
#include "velk/Log.h"
#include "velk/Settings.h"

#include <mutex>
#include <strings.h>

using namespace engine;
using velk::Log;

namespace Zorv {
namespace {

// Stands in for the address in the two mail functions that take no recipient.
constexpr const char* kNoRecipient = "@";

// The longer ones come first, since they end in a shorter one.
constexpr std::string_view kPlaceSuffixes[] = {"维吾尔自治区", "回族自治区", "壮族自治区", "自治区", "自治州"};

// The lookup runs on other threads too, and a relaunch sets the gate again.
std::mutex locationGateMutex;
std::string locationGate;

// A configured host wins over the gate. The gate is returned as a copy made under the lock, so a
// concurrent SetLocationGate cannot change the text while it is being used.
std::string locationService()
{
    if (const std::string& configured = velk::Settings::current().ipLocationHost; !configured.empty())
        return configured;
    const std::lock_guard lock(locationGateMutex);
    return locationGate;
}

std::function<void()> onPageClosed;
std::function<void(bool)> onPageResult;

// Joins province and city, then drops the administrative suffixes: "广西壮族自治区" and "南宁市" become
// "广西南宁市".
std::string placeOf(const Json::Value& reply)
{
    const Json::Value& address = Json::member(Json::member(reply, "content"), "address_detail");
    std::string place = Json::text(address, "province");
    // Some cities are their own province: "北京市" in both members must give "北京市" once, not twice.
    if (const std::string city = Json::text(address, "city"); city != place)
        place += city;
    // Each suffix is searched in the joined text, so one that ends the province is found in the
    // middle, and one in the city's name goes too. Were "自治区" tried first, "广西壮族自治区" would keep
    // its "壮族".
    for (const std::string_view suffix : kPlaceSuffixes) {
        if (const size_t at = place.find(suffix); at != std::string::npos)
            place.erase(at, suffix.size());
    }
    return place;
}

// The URL must be the first argument and a string, since only that one is checked. True means that
// the Java method was found and called, not that a page appeared.
bool openLink(const JavaMethod& method, const JavaArguments& urlAndRest)
{
    if (!Web::isWebLink(std::get<std::string>(urlAndRest.front()))) {
        Log::Verbose(velk::kTraceTag, "%s refused: not a web link", method.name);
        return false;
    }
    const JavaFunction open = findStaticJavaMethod(method);
    if (open)
        open(urlAndRest);
    return open != nullptr;
}

} // namespace

std::vector<char> GetBinaryDataOfURL(const std::string& url)
{
    Log::Verbose(velk::kTraceTag, "%s %d", "GetBinaryDataOfURL", getThreadID());
    const JavaFunction get = findStaticJavaMethod(Java::kGetDataOfURL);
    return get ? javaCast<std::vector<char>>(get({url})) : std::vector<char>();
}

std::string GetDataOfURL(const std::string& url)
{
    const std::vector<char> bytes = GetBinaryDataOfURL(url);
    return {bytes.begin(), bytes.end()};
}

void SetLocationGate(std::string gate)
{
    const std::lock_guard lock(locationGateMutex);
    locationGate = std::move(gate);
}

// An empty text covers a failed request, a reply that is not JSON and a reply without the address
// members.
std::string GetCityFromIP()
{
    const velk::Settings& settings = velk::Settings::current();
    const std::string text =
        GetDataOfURL("http://" + locationService() + "/location/ip?ak=" + settings.sdkKey("ipLocation"));
    if (text.empty()) {
        Log::Verbose(velk::kTraceTag, "empty ip address service");
        return {};
    }
    rapidjson::Document reply;
    // The iterative parser keeps its state on the heap instead of recursing, so a deeply nested
    // reply cannot exhaust the call stack of the calling thread.
    if (reply.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError()) {
        Log::Verbose(velk::kTraceTag, "error json ip address");
        return {};
    }
    return placeOf(reply);
}

std::string Http::Post(const std::string& url, const std::map<std::string, std::string>& fields)
{
    // Starting with a fixed field lets every other one be added with a leading "&": a field a=1
    // gives "page=0&a=1". The map puts the fields in the order of their names.
    std::string body = "page=0";
    for (const auto& [name, value] : fields)
        body += "&" + name + "=" + value;
    auto reply = javaCast<std::string>(Java::require(Java::kPostData)({std::move(body), url}));
    Log::Verbose(velk::kTraceTag, "Post Result: %s", reply.c_str());
    return reply;
}

bool Web::isWebLink(std::string_view url)
{
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    // Control characters such as line breaks are refused. The bytes are compared as unsigned, or
    // those of UTF-8 text would count as negative and be refused too.
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

bool Web::OpenLinkInBrowser(std::string url)
{
    return openLink(Java::kOpenLinkInBrowser, {std::move(url)});
}

bool Web::OpenLinkInApp(std::string url, std::string second, std::string, std::function<void()> onClosed,
                        std::function<void(bool)> onResult)
{
    Log::Verbose(velk::kTraceTag, "%s %d", "OpenLinkInApp", getThreadID());
    // Stored before the page opens, so that they are in place when Java reports its closing. They
    // replace the previous page's callbacks even if the link is then refused.
    onPageClosed = std::move(onClosed);
    onPageResult = std::move(onResult);
    return openLink(Java::kOpenLinkInApp, {std::move(url), std::move(second)});
}

void Callbacks::OnCloseWebView()
{
    Log::Verbose(velk::kTraceTag, "%s %d", "Java_com_zorvlib_Net_OnCloseWebView", getThreadID());
    // The callback is looked up only when the task runs, and a copy is called, so it may open
    // another page and thereby replace onPageClosed while it is still running.
    runOnMainThread([] {
        if (const auto callback = onPageClosed)
            callback();
    });
}

bool Email::SendMailOutAppTo(std::string to, std::string subject, std::string body)
{
    if (const JavaFunction send = findStaticJavaMethod(Java::kSendMailOutAppTo))
        send({std::move(to), std::move(subject), std::move(body)});
    return false;
}

bool Email::SendMailOutApp(std::string subject, std::string body)
{
    return SendMailOutAppTo(kNoRecipient, std::move(subject), std::move(body));
}

bool Email::SendMailInAppTo(std::string, std::string, std::string, std::function<void(bool)>)
{
    return false;
}

bool Email::SendMailInApp(std::string subject, std::string body, std::function<void(bool)> callback)
{
    return SendMailInAppTo(kNoRecipient, std::move(subject), std::move(body), std::move(callback));
}

} // namespace Zorv
