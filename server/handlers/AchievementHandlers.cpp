/*
 * Answers a request for anyone's achievements: the id is looked up in the hall, then either the
 * robot's record or the stored one is read. An id that is not found still gets a reply, built from
 * storage with 0 points.
 */
#include "server/handlers/Handlers.h"

#include "Protocol/AchievementMessages.h"
#include "server/hall/Hall.h"

namespace server {
namespace {

/// Of any player, the asker or another, or of a robot.
void achievementInfo(Player& player, const req_get_achievement_info& request)
{
    Hall& hall = player.hall();
    const Achievements& achievements = hall.controls().achievements;
    const std::optional<PlayerDetailInfo> detail = hall.findDetail(request.playerId);
    res_get_achievement_info reply =
        detail && isRobotId(request.playerId)
            ? achievements.infoOfRobot(*detail)
            : achievements.infoOf(hall.storage(), request.playerId, detail ? detail->achievementPoints : 0);
    player.send(reply);
}

} // namespace

void addAchievementHandlers(Handlers& handlers)
{
    handlers.add(achievementInfo);
}

} // namespace server
