#include "server/handlers/Handlers.h"

#include "server/hall/Hall.h"
#include "server/hall/Prayers.h"

namespace server {
namespace {

void prayAtJoss(Player& player, const req_pray_joss& request)
{
    res_pray_joss reply = pray(player.hall(), player.detail().card, request.ownerId);
    player.send(reply);
}

void listPrayers(Player& player, const req_get_prayers& request)
{
    for (res_get_prayers& part : prayersAt(player.hall(), request.ownerId))
        player.send(part);
}

} // namespace

void addPrayerHandlers(Handlers& handlers)
{
    handlers.add(prayAtJoss);
    handlers.add(listPrayers);
}

} // namespace server
