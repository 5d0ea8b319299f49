/*
 * Configures the shared round-casino lobby page for the forest game. The page style and the card
 * style go to the RoundCasino bases as constants, while the accessor game is passed on as a
 * function to build the cards, count the rooms and ask for the room list.
 */
#include "Lobby/ForestCasino.h"

#include "Data/DataMng.h"
#include "Lobby/CasinoCards.h"
#include "Protocol/ForestMessages.h"

namespace SrcForestCasino {
const RoundCasinoStyle kList{
    .gameKind = kGameForest,
    .music = {"sound_forest_result.mp3"},
    .background = {"image_lobby_bg_forest.jpg", {667, 375}},
    .title = {"image_game_forest_casino_fp_casino.png", {667, 685}},
};
const RoundCasinoItemStyle kCard{
    .gameKind = kGameForest,
    .models = {"tuzi_hd_daiji_temp.c3b", "houzi_hd_daiji_temp.c3b", "xiongmao_hd_daiji_temp.c3b",
               "shizi_hd_daiji_temp.c3b"},
    .modelDepthScale = 0.01f,
};
} // namespace SrcForestCasino

namespace {

// Dereferences without a test, so the forest game must exist before anything calls this.
auto& game()
{
    return *DataMng::Get()->games().getForestGame();
}

} // namespace

ForestCasino::ForestCasino()
    : RoundCasino(SrcForestCasino::kList, CasinoCards::of<RoundCasinoItem, LobbyForestCasinoItem>(game),
                  CasinoCards::roomCount(game))
{
    requestRooms<res_forest_party_list>(ClientHelper::DoRequestForestList, game);
}

LobbyForestCasinoItem::LobbyForestCasinoItem(int index, const CForestRoom* room, std::function<void()> onPress)
    : RoundCasinoItem(SrcForestCasino::kCard, index, room, std::move(onPress))
{}
