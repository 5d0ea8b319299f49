#include "Notifications/Routes.h"

#include <iostream>

namespace {

Routes allRoutes()
{
    Routes routes;
    addHallRoutes(routes);
    addPlayerRoutes(routes);
    addSocialRoutes(routes);
    addChatRoutes(routes);
    addRoomRoutes(routes);
    addRoundRoutes(routes);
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
