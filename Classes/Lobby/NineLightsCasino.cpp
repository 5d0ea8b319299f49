/*
 * Fits the shared round casino to the nine lights by handing it a style for the page, a style for
 * the cards and the function game, through which the cards, the room count and the request all
 * reach the same record in the data hub.
 */
#include "Lobby/NineLightsCasino.h"

#include "Data/DataMng.h"
#include "Lobby/CasinoCards.h"
#include "Protocol/NineLightsMessages.h"

namespace SrcNineLightsCasino {
const RoundCasinoStyle kList{
    .gameKind = kGameNineLights,
    .music = {"sound_nine_lights_bg0.mp3"},
    .background = {"image_lobby_bg_nl.jpg", {667, 375}},
    .title = {"image_game_nine_casino_title.png", {667, 685}},
};
const RoundCasinoItemStyle kCard{
    .gameKind = kGameNineLights,
    .models = {"xiongmao_hd_daiji_temp.c3b", "mod_daxiang_daiji_temp.c3b", "mod_laohu_daiji_temp.c3b",
               "shizi_hd_daiji_temp.c3b"},
    .modelAt = {0, -52},
};
} // namespace SrcNineLightsCasino

namespace {

// Neither pointer is checked, so the hub must already hold this game when the page is built.
auto& game()
{
    return *DataMng::Get()->games().getNineLightsGame();
}

} // namespace

NineLightsCasino::NineLightsCasino()
    : RoundCasino(SrcNineLightsCasino::kList, CasinoCards::of<RoundCasinoItem, LobbyNineLightsCasinoItem>(game),
                  CasinoCards::roomCount(game))
{
    requestRooms<res_nine_gates_list>(ClientHelper::DoRequestNineLightsList, game);
}

LobbyNineLightsCasinoItem::LobbyNineLightsCasinoItem(int index, const CNineLightsRoom* room,
                                                     std::function<void()> onPress)
    : RoundCasinoItem(SrcNineLightsCasino::kCard, index, room, std::move(onPress))
{}
