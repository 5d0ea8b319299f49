#include "Lobby/YZMCasino.h"

#include "Lobby/CasinoCards.h"
namespace SrcYZMCasino {
const SlotCasinoStyle kList{
    .gameKind = kGameThreeBoard,
    .music = "sound_yzm_bg.mp3",
    .background = {"image_lobby_bg_yzm.png", {667, 375}},
    .title = {"yzm_casino_yzm_logo.png", {667, 677}},
    // Its row stands where the water margin's does: nearer the edge, the first card would be cut in half.
    .rowLeft = 166,
};
const SlotCasinoItemStyle kCard{
    .gameKind = kGameThreeBoard,
    .buttons = {"yzm_casino_yzm_0.png", "yzm_casino_yzm_1.png", "yzm_casino_yzm_2.png", "yzm_casino_yzm_3.png"},
    .jackpotAt = {52, -131},
    .minScoreAt = {49, -159},
};
} // namespace SrcYZMCasino

namespace {

auto& game()
{
    return *DataMng::Get()->games().getYZMGame();
}

} // namespace

YZMCasino::YZMCasino()
    : SlotCasino(SrcYZMCasino::kList, CasinoCards::of<SlotCasinoItem, LobbyYZMCasinoItem>(game),
                 CasinoCards::roomIds(game))
{
    requestRooms<CYZMGameInfo, res_yzm_list>(ClientHelper::DoRequestYZMList, &GameMng::getYZMGame);
}

LobbyYZMCasinoItem::LobbyYZMCasinoItem(int index, const CYZMRoom* room, std::function<void()> onPress)
    : SlotCasinoItem(SrcYZMCasino::kCard, index, room, std::move(onPress))
{}
