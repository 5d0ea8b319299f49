#include "server/handlers/Handlers.h"

#include "Protocol/MailMessages.h"
#include "server/hall/Hall.h"
#include "velk/Log.h"

namespace server {
namespace {

/// There is no one to read reports here: the log keeps them, and the player hears that it has been heard.
void reportPlayer(Player& player, const req_report_player& request)
{
    const bool known = request.playerId != player.id() && player.hall().findDetail(request.playerId).has_value();
    if (known)
        velk::Log::Verbose(kLogTag, "player %u reports player %u", player.id(), request.playerId);
    player.answer<res_report_player>(known ? kResultOk : kRefused);
}

} // namespace

void addSocialHandlers(Handlers& handlers)
{
    handlers.add(reportPlayer);
}

} // namespace server
