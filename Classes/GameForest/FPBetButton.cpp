#include "GameForest/FPBetButton.h"

#include "GameForest/FPDataMng.h"

namespace SrcFPBetButton {
using velk::engine2d_helper::ButtonInfo3;
using velk::engine2d_helper::SpriteInfo;
// Rows are the game's colours, red, green and yellow, from the top; the tiles' files number them 1, 3 and 2.
const AreaButton::Look kLook{
    .plain = {ButtonInfo3{"image_gs_bet_bt1.png", 2}, ButtonInfo3{"image_gs_bet_bt3.png", 2},
              ButtonInfo3{"image_gs_bet_bt2.png", 2}},
    .withBet = {ButtonInfo3{"image_gs_bet_bt_on1.png", 2}, ButtonInfo3{"image_gs_bet_bt_on3.png", 2},
                ButtonInfo3{"image_gs_bet_bt_on2.png", 2}},
    .logos = {SpriteInfo{"image_gs_bet_s0.png"}, SpriteInfo{"image_gs_bet_s1.png"}, SpriteInfo{"image_gs_bet_s2.png"},
              SpriteInfo{"image_gs_bet_s3.png"}},
    .columnX = {1149, 908, 662, 417},
    .rowY = {301, 188, 76},
};
} // namespace SrcFPBetButton

FPBetButton::FPBetButton(int area, std::function<void()> onPlaced)
    : AreaButton(SrcFPBetButton::kLook, *FPDataMng::Get(), FPDataMng::Get()->pays, area, std::move(onPlaced))
{}
