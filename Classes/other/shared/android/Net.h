/// HTTP transfers, links, mail and the IP location, all done by the Java side.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zorv {

/// A blocking GET, safe on any thread; empty on failure.
std::vector<char> GetBinaryDataOfURL(const std::string& url);
std::string GetDataOfURL(const std::string& url);

/// The player's province and city, or an empty text. Blocks.
std::string GetCityFromIP();
/// Where GetCityFromIP asks when the settings name no IP-location service: the host and port of the gate of the
/// build's edition, which answers in the edition's language.
void SetLocationGate(std::string gate);

namespace Http {

/// A blocking form POST, safe on any thread. Names and values go out as they are, not URL-encoded.
std::string Post(const std::string& url, const std::map<std::string, std::string>& fields);

} // namespace Http

namespace Web {

/// Links come from the network, and other schemes reach local files and programs: only http and https are opened.
bool isWebLink(std::string_view url);

bool OpenLinkInBrowser(std::string url);

/// `onClosed` runs when the page closes. This platform shows no title and never reports a result.
bool OpenLinkInApp(std::string url, std::string second, std::string title, std::function<void()> onClosed,
                   std::function<void(bool)> onResult);

} // namespace Web

/// All four return false: the mail app does not tell what became of a mail, and this platform has no in-app mail.
namespace Email {

bool SendMailOutAppTo(std::string to, std::string subject, std::string body);
bool SendMailOutApp(std::string subject, std::string body);
bool SendMailInAppTo(std::string to, std::string subject, std::string body, std::function<void(bool)> callback);
bool SendMailInApp(std::string subject, std::string body, std::function<void(bool)> callback);

} // namespace Email

} // namespace Zorv
