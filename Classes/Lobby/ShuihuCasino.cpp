#include "Lobby/ShuihuCasino.h"

namespace SrcShuihuCasino {
const SlotCasinoStyle kList{
    .gameKind = kGameWaterMargin,
    .music = "sound_sh_bg.mp3",
    .background = {"image_lobby_bg_shuihu.jpg", {667, 375}},
    .title = {"image_game_shuihu_casino_shuihu_logo.png", {667, 677}},
    .rowLeft = 166,
    .dragonHead = true,
};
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
    return *DataMng::Get()->games.getShuihuGame();
}

std::vector<int> roomIds()
{
    std::vector<int> ids;
    for (const CShuihuRoom& room : game().rooms)
        ids.push_back(room.roomId);
    return ids;
}

} // namespace

ShuihuCasino::ShuihuCasino()
    : SlotCasino(
          SrcShuihuCasino::kList,
          [](int index, std::function<void()> onPress) {
              return new LobbyShuihuCasinoItem(index, &game().rooms[size_t(index)], std::move(onPress));
          },
          roomIds)
{
    requestRooms<CShuihuGameInfo, res_shuihu_list>(ClientHelper::DoRequestShuihuList, &GameMng::getShuihuGame);
}

LobbyShuihuCasinoItem::LobbyShuihuCasinoItem(int index, const CShuihuRoom* room, std::function<void()> onPress)
    : SlotCasinoItem(SrcShuihuCasino::kCard, index, room, std::move(onPress))
{}
