// The connection and the hall as a whole.

#include "HubLoaders.h"
#include "Notifications/Routes.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/FishingMessages.h"
#include "Protocol/LobbyMessages.h"

namespace {

void onActivityChanged(unsigned long, void*)
{
    HubLoaders::LoadSignInInfo({});
    HubLoaders::LoadShopInfo({});
}

} // namespace

void addHallRoutes(Routes& routes)
{
    routes.onFrame(ntf_activity_status_changed::kId, onActivityChanged);

    routes.ignore(res_heartbeat::kId);
    routes.ignore(res_retained_node_completed::kId);
    routes.ignore(res_fishing_remove_robot::kId);
}
