/*
 * Lets the storage decide, by giver, receiver and day number, whether a like counts, and tells the
 * receiver only if it does and they are online.
 */
#include "server/hall/Likes.h"

#include "Protocol/ChatMessages.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"

namespace server {

std::optional<int64_t> like(Hall& hall, const PlayerSimpleInfo& giver, uint32_t receiver)
{
    const std::optional<int64_t> count = hall.storage().like(giver.playerId, receiver, today());
    if (Player* player = count ? hall.findOnline(receiver) : nullptr) {
        ntf_top notice;
        notice.kind = ntf_top::kLiked;
        notice.arguments = {giver.nickname.str()};
        player->send(notice);
    }
    return count;
}

} // namespace server
