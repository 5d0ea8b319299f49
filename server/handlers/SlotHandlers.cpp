#include "server/handlers/Handlers.h"

#include "server/games/SlotRoom.h"

namespace server {
namespace {

/// The spinner hears the settled score first, then the spin, then the room hears of a pool that it won.
template <class Request, class Reply, GameKind game>
void spin(Player& player, const Request& request)
{
    auto* room = player.game == game ? dynamic_cast<SlotRoom*>(player.room()) : nullptr;
    if (!room)
        return SlotRoom::refuse<Reply>(player, SlotRoom::kNotInTheRoom);
    player.sendAs<Reply>(room->spin(player, request.betIndex));
    room->payJackpot(player);
}

} // namespace

void addSlotHandlers(Handlers& handlers)
{
    handlers.add(spin<req_shuihu_bet, res_shuihu_bet, kGameWaterMargin>);
    handlers.add(spin<req_yzm_bet, res_yzm_bet, kGameThreeBoard>);
}

} // namespace server
