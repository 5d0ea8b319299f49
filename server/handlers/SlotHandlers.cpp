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

template <class Request, class Reply, GameKind game>
void collection(Player& player, const Request&)
{
    player.sendAs<Reply>(SameWinBody{SlotRoom::collectionOf(player, game)});
}

} // namespace

void addSlotHandlers(Handlers& handlers)
{
    handlers.add(collection<req_get_sh_same_win_info, res_get_sh_same_win_info, kGameWaterMargin>);
    handlers.add(collection<req_get_yzm_same_win_info, res_get_yzm_same_win_info, kGameThreeBoard>);
    handlers.add(spin<req_shuihu_bet, res_shuihu_bet, kGameWaterMargin>);
    handlers.add(spin<req_yzm_bet, res_yzm_bet, kGameThreeBoard>);
}

} // namespace server
