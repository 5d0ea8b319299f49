/*
 * Supplies the tables and data access that fit the shared slot list and card to one game, then
 * asks for its rooms; the reply fills them and brings up the cards.
 */
#include "Lobby/ShuihuCasino.h"

#include "Lobby/CasinoCards.h"
namespace SrcShuihuCasino {
const SlotCasinoStyle kList{
    .gameKind = kGameWaterMargin,
    .music = "sound_sh_bg.mp3",
    .background = {"image_lobby_bg_shuihu.jpg", {667, 375}},
    .title = {"image_game_shuihu_casino_shuihu_logo.png", {667, 677}},
    .rowLeft = 166,
    .dragonHead = true,
};
// The buttons are picked by room id, not by the card's place in the row.
const SlotCasinoItemStyle kCard{
    .gameKind = kGameWaterMargin,
    .buttons = {"image_game_shuihu_casino_shuihu_0.png", "image_game_shuihu_casino_shuihu_1.png",
                "image_game_shuihu_casino_shuihu_2.png", "image_game_shuihu_casino_shuihu_3.png"},
    .jackpotAt = {52, -116},
    .minScoreAt = {49, -144},
};
} // namespace SrcShuihuCasino

namespace {

auto& game()
{
    return *DataMng::Get()->games().getShuihuGame();
}

} // namespace

ShuihuCasino::ShuihuCasino()
    : SlotCasino(SrcShuihuCasino::kList, CasinoCards::of<SlotCasinoItem, LobbyShuihuCasinoItem>(game),
                 CasinoCards::roomIds(game))
{
    // The request goes out after the base constructor has stored the card maker and the room ids
    // that the reply's handling calls. The getter is passed as a member pointer and runs only when
    // the reply arrives.
    requestRooms<CShuihuGameInfo, res_shuihu_list>(ClientHelper::DoRequestShuihuList, &GameMng::getShuihuGame);
}

LobbyShuihuCasinoItem::LobbyShuihuCasinoItem(int index, const CShuihuRoom* room, std::function<void()> onPress)
    : SlotCasinoItem(SrcShuihuCasino::kCard, index, room, std::move(onPress))
{}
