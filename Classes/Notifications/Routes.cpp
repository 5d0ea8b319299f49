/*
 * Builds the table of message handlers when the first message arrives, then looks up every message
 * in it by id and prints the ids that have no route.
 */
#include "Notifications/Routes.h"

#include "Games.h"

#include <iostream>

namespace {

Routes allRoutes()
{
    // Order matters only for an id added twice: the later handler replaces the earlier.
    Routes routes;
    addHallRoutes(routes);
    addPlayerRoutes(routes);
    addSocialRoutes(routes);
    addChatRoutes(routes);
    addRoomRoutes(routes);
    for (const Games::Row& game : Games::all()) {
        if (game.addRoutes)
            game.addRoutes.call(routes);
    }
    return routes;
}

} // namespace

bool Routes::dispatch(int id, unsigned long length, void* frame) const
{
    const auto route = mHandlers.find(id);
    if (route == mHandlers.end())
        return false;
    route->second(length, frame);
    return true;
}

void ClientHelper::DefaultHandler(int id, unsigned long length, void* frame)
{
    static const Routes routes = allRoutes();
    if (!routes.dispatch(id, length, frame))
        std::cout << "unknown msg response id!" << id << std::endl;
}
