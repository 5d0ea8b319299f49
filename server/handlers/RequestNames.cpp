#include "server/handlers/RequestNames.h"

#include "Protocol/Catalogue.h"

namespace server {
namespace {

/// Ends in "[with Message = req_heartbeat]", or the same without "with". Unlike typeid it instantiates nothing.
template <class Message>
constexpr const char* signature()
{
    return __PRETTY_FUNCTION__;
}

template <class... Messages>
std::string_view signatureOf(uint16_t id, MessageList<Messages...>)
{
    static constexpr std::pair<uint16_t, const char*> rows[] = {{Messages::kId, signature<Messages>()}...};
    const auto row = std::ranges::find(rows, id, [](const auto& entry) { return entry.first; });
    return row == std::end(rows) ? "" : row->second;
}

} // namespace

std::string requestName(uint16_t id)
{
    const std::string_view text = signatureOf(id, MessageCatalogue());
    const size_t start = text.find("req_");
    return start == text.npos ? "" : std::string(text.substr(start, text.find(']', start) - start));
}

} // namespace server
