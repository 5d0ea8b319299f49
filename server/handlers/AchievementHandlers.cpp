#include "server/handlers/Handlers.h"

#include "Protocol/AchievementMessages.h"
#include "server/hall/Hall.h"

namespace server {
namespace {

/// Of any player, the asker or another; a robot's has its points and no progress.
void achievementInfo(Player& player, const req_get_achievement_info& request)
{
    Hall& hall = player.hall();
    const std::optional<PlayerDetailInfo> detail = hall.findDetail(request.playerId);
    const int64_t points = detail ? detail->achievementPoints : 0;
    res_get_achievement_info reply = hall.controls().achievements.infoOf(hall.storage(), request.playerId, points);
    player.send(reply);
}

} // namespace

void addAchievementHandlers(Handlers& handlers)
{
    handlers.add(achievementInfo);
}

} // namespace server
