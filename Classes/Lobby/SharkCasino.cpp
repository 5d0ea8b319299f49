#include "Lobby/SharkCasino.h"

#include "Data/DataMng.h"
#include "Lobby/CasinoCards.h"
#include "Protocol/SharkMessages.h"

namespace SrcSharkCasino {
const RoundCasinoStyle kList{
    .gameKind = kGameShark,
    .music = {"sound_shark_bg0.mp3", "sound_shark_bg1.mp3"},
    .background = {"image_lobby_bg_shark.jpg", {667, 375}},
    .title = {"image_level_select_title_sp.png", {667, 685}},
    .titleJump = 16,
    .waitsUnsent = true,
};
const RoundCasinoItemStyle kCard{
    .gameKind = kGameShark,
    .models = {"gezi_hd_daiji_temp.c3b", "laoying_hd_daiji_temp.c3b", "yinsha_hd_daiji_temp.c3b",
               "jinsha_hd_daiji_temp.c3b"},
    .boardZ = -1000,
    .plateZ = -1000,
    .buttonAt = {0, 0},
    // The tickets badge stands on the card's corner, over its frame, which would cut it.
    .z = {.model = 1, .menu = 2, .labels = 2, .name = 4, .tickets = 3, .vipBonus = 5},
};
} // namespace SrcSharkCasino

namespace {

auto& game()
{
    return *DataMng::Get()->games().getSharkGame();
}

void rebuild(const res_gold_shark_list& reply)
{
    RoundRooms::rebuild(game(), reply.rooms, RoundRooms::Zeros::AreSkipped);
    // The gold shark's rooms show their tickets whether the hall hands tickets out or not.
    for (size_t i = 0; i < reply.rooms.size(); ++i)
        game().rooms[i].awardsTickets = reply.rooms[i].base.awardsTickets != 0;
}

} // namespace

SharkCasino::SharkCasino()
    : RoundCasino(SrcSharkCasino::kList, CasinoCards::of<RoundCasinoItem, LobbySharkCasinoItem>(game),
                  CasinoCards::roomCount(game))
{
    requestRooms<res_gold_shark_list>(ClientHelper::DoRequestGoldSharkList, rebuild);
}

LobbySharkCasinoItem::LobbySharkCasinoItem(int index, const CSharkRoom* room, std::function<void()> onPress)
    : RoundCasinoItem(SrcSharkCasino::kCard, index, room, std::move(onPress))
{}
