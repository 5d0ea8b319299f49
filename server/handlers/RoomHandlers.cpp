/*
 * Answers the requests about rooms: entering and leaving, the lists of rooms and of the players in
 * one, and the bets on a round. Requests that differ only in their message types share a template,
 * and addRoomHandlers ties each pair of request and reply to it. The handlers keep no state of
 * their own: what they need hangs on the player, as the chosen game and the current room, or on
 * the hall that finds rooms.
 */
#include "server/handlers/Handlers.h"

#include "Protocol/ForestMessages.h"
#include "Protocol/NineLightsMessages.h"
#include "Protocol/SharkMessages.h"
#include "server/games/RoundRoom.h"
#include "server/games/SlotRoom.h"
#include "server/hall/Hall.h"
#include "server/tables/Rooms.h"

namespace server {
namespace {

constexpr size_t kPlayersPerFrame = 57;

void enterRoom(Player& player, const req_enter_casino& request)
{
    // A room id means something only within a game, so without a chosen game there is no room to
    // look for.
    Room* room = player.game ? player.hall().findRoom(*player.game, request.roomId) : nullptr;
    if (!room || player.room() || !room->lets(player))
        return player.answer<res_enter_casino>(kRefused);
    // The answer goes out before the entry, so that whatever entering sends reaches the client
    // after it.
    player.answer<res_enter_casino>(kResultOk);
    player.enterRoom(*room);
}

void leaveRoom(Player& player, const req_leave_casino&)
{
    // Nothing is checked first, so the client hears kResultOk even if it was in no room.
    player.leaveRoom();
    player.answer<res_leave_casino>(kResultOk);
}

template <class Request, class Reply, auto table>
void roomList(Player& player, const Request&)
{
    Reply reply;
    reply.rooms = table();
    player.send(reply);
}

template <class Request, class Reply, GameKind game>
void slotRoomList(Player& player, const Request&)
{
    // The list is this reply's own copy: a room that is running writes its present state over its
    // row, and the others keep the row from the table.
    SlotRoomsBody list = tables::slotRooms(game);
    for (size_t i = 0; i < list.rooms.size(); ++i)
        if (const auto* room = dynamic_cast<SlotRoom*>(player.hall().findRoom(game, i)))
            room->describe(list.rooms[i], list.bigPool);
    player.sendAs<Reply>(std::move(list));
}

template <class Request, class Reply>
void playerList(Player& player, const Request&)
{
    const auto cards = player.room() ? player.room()->cards() : std::vector<PlayerSimpleInfo>();
    std::span rest(cards);
    // The body runs once even for no players, so the client still gets a last part. With 130
    // players the parts hold 57, 57 and 16, and only the third is marked as last.
    do {
        const auto part = rest.first(std::min(rest.size(), kPlayersPerFrame));
        rest = rest.subspan(part.size());
        player.sendAs<Reply>(PlayerListBody{rest.empty(), {part.begin(), part.end()}});
    } while (!rest.empty());
}

template <class Request, class Reply, GameKind game>
void bets(Player& player, const Request& request)
{
    // The game is compared too, since rooms of several games are RoundRooms and the cast alone
    // would let one game's bets into another's room.
    auto* room = player.game == game ? dynamic_cast<RoundRoom*>(player.room()) : nullptr;
    const uint8_t result = room ? room->placeBets(player, request) : uint8_t(RoundBetAnswerBody::kNetDelay);
    player.sendAs<Reply>(RoundBetAnswerBody{result, request.isFinal});
}

} // namespace

// The game given to bets or slotRoomList must match its messages, as nothing else ties the two
// together.
void addRoomHandlers(Handlers& handlers)
{
    handlers.add(enterRoom);
    handlers.add(leaveRoom);

    handlers.add(roomList<req_benz_bmw_list, res_benz_bmw_list, tables::carRooms>);
    handlers.add(roomList<req_cow_game_list, res_cow_game_list, tables::cowRooms>);
    handlers.add(roomList<req_forest_party_list, res_forest_party_list, tables::roundRooms>);
    handlers.add(roomList<req_gold_shark_list, res_gold_shark_list, tables::roundRooms>);
    handlers.add(roomList<req_nine_gates_list, res_nine_gates_list, tables::roundRooms>);
    handlers.add(slotRoomList<req_shuihu_list, res_shuihu_list, kGameWaterMargin>);
    handlers.add(slotRoomList<req_yzm_list, res_yzm_list, kGameThreeBoard>);

    handlers.add(playerList<req_benz_bmw_player_list, res_benz_bmw_player_list>);
    handlers.add(playerList<req_cow_game_player_list, res_cow_game_player_list>);
    handlers.add(playerList<req_forest_party_player_list, res_forest_party_player_list>);
    handlers.add(playerList<req_gold_shark_player_list, res_gold_shark_player_list>);
    handlers.add(playerList<req_nine_gates_player_list, res_nine_gates_player_list>);
    handlers.add(playerList<req_shuihu_player_list, res_shuihu_player_list>);
    handlers.add(playerList<req_yzm_player_list, res_yzm_player_list>);

    handlers.add(bets<req_benz_bmw_bets, res_benz_bmw_bets, kGameCars>);
    handlers.add(bets<req_nine_gates_bets, res_nine_gates_bets, kGameNineLights>);
    handlers.add(bets<req_gold_shark_bets, res_gold_shark_bets, kGameShark>);
    handlers.add(bets<req_cow_game_bets, res_cow_game_bets, kGameCow>);
    handlers.add(bets<req_forest_party_bets, res_forest_party_bets, kGameForest>);
}

} // namespace server
