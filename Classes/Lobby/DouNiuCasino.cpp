/*
 * Supplies the shared round-room screen with the cow game's look, cards and room count, and then
 * requests the rooms, with a rebuild step of its own that adds the fee to each room.
 */
#include "Lobby/DouNiuCasino.h"

#include "Data/DataMng.h"
#include "Lobby/CasinoCards.h"
#include "Protocol/CowMessages.h"

namespace SrcDouNiuCasino {
const RoundCasinoStyle kList{
    .gameKind = kGameCow,
    .background = {"image_casino_dn_bg.jpg", {667, 375}},
    .backgroundOnBoard = false,
    .title = {"image_casino_dn_title.png", {667, 655}},
    .titleScale = 1.2f,
    .stars = false,
    .centredRow = false,
};
const RoundCasinoItemStyle kCard{
    .gameKind = kGameCow,
    .plateOnBoard = false,
    .pictures = {"image_casino_dn_xinshou.png", "image_casino_dn_chuji.png", "image_casino_dn_zhongji.png",
                 "image_casino_dn_gaoji.png"},
    .z = {.model = 2, .menu = 1, .labels = 3, .name = 4, .tickets = 5, .vipBonus = 7},
};
} // namespace SrcDouNiuCasino

namespace {

auto& game()
{
    return *DataMng::Get()->games().getDouNiuGame();
}

void rebuild(const res_cow_game_list& reply)
{
    // The shared rebuild has to come first, as the loop writes into the rooms it made. The loop
    // relies on one room for each record, in the reply's order: record 2's fee goes to room 2.
    RoundRooms::rebuild(game(), reply.rooms);
    for (size_t i = 0; i < reply.rooms.size(); ++i)
        game().rooms[i].feePerMille = reply.rooms[i].feePerMille;
}

} // namespace

DouNiuCasino::DouNiuCasino()
    : RoundCasino(SrcDouNiuCasino::kList, CasinoCards::of<RoundCasinoItem, LobbyDouNiuCasinoItem>(game),
                  CasinoCards::roomCount(game))
{
    requestRooms<res_cow_game_list>(ClientHelper::DoRequestDNRooms, rebuild);
}

LobbyDouNiuCasinoItem::LobbyDouNiuCasinoItem(int index, const CDouNiuRoom* room, std::function<void()> onPress)
    : RoundCasinoItem(SrcDouNiuCasino::kCard, index, room, std::move(onPress))
{}
