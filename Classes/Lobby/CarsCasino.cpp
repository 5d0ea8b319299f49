/*
 * Supplies the shared round-room screen with the car game's pictures, music and models, its cards
 * and its room count, and then requests the rooms.
 */
#include "Lobby/CarsCasino.h"

#include "Data/DataMng.h"
#include "Lobby/CasinoCards.h"
#include "Protocol/CarMessages.h"

namespace SrcCarsCasino {
const RoundCasinoStyle kList{
    .gameKind = kGameCars,
    .music = {"sound_cars_bg0.mp3"},
    .background = {"image_lobby_bg_cars.png", {667, 375}},
    .title = {"image_game_cars_casino_title.png", {667, 685}},
};
const RoundCasinoItemStyle kCard{
    .gameKind = kGameCars,
    .models = {"mod_dazhong_daiji_temp.c3b", "mod_aodi_daiji_temp.c3b", "mod_baoma_daiji_temp.c3b",
               "mod_benchi_daiji_temp.c3b"},
    .modelScale = 18,
    .modelAt = {0, 20},
    .repaintsCars = true,
};
} // namespace SrcCarsCasino

namespace {

// The function itself is handed to the card maker and the room counter, which call it each time
// they run, so they read the rooms as they are then and not as they were at construction.
auto& game()
{
    return *DataMng::Get()->games().getCarsGame();
}

} // namespace

CarsCasino::CarsCasino()
    : RoundCasino(SrcCarsCasino::kList, CasinoCards::of<RoundCasinoItem, LobbyCarsCasinoItem>(game),
                  CasinoCards::roomCount(game))
{
    requestRooms<res_benz_bmw_list>(ClientHelper::DoRequestCarsList, game);
}

LobbyCarsCasinoItem::LobbyCarsCasinoItem(int index, const CCarsRoom* room, std::function<void()> onPress)
    : RoundCasinoItem(SrcCarsCasino::kCard, index, room, std::move(onPress))
{}
