/*
 * Gives the shared area button its nine-lights pictures and places, and the bets and pays of
 * NLDataMng. The look is a grid: `plain`, `withBet` and `rowY` share the order of the three
 * colours, while `logos` and `columnX` share that of the four animals, so a change of order has to
 * be made in each list of its group.
 */
#include "GameNineLights/NLBetButton.h"

#include "Config/TextMng.h"
#include "GameNineLights/NLDataMng.h"

namespace SrcNLBetButton {
using velk::engine2d_helper::ButtonInfo3;
using velk::engine2d_helper::SpriteInfo;
// Rows are the game's colours, yellow, green and red; the tiles' files number them 2, 3 and 1.
const AreaButton::Look kLook{
    .plain = {ButtonInfo3{"image_gs_bet_bt2.png", 2}, ButtonInfo3{"image_gs_bet_bt3.png", 2},
              ButtonInfo3{"image_gs_bet_bt1.png", 2}},
    .withBet = {ButtonInfo3{"image_gs_bet_bt_on2.png", 2}, ButtonInfo3{"image_gs_bet_bt_on3.png", 2},
                ButtonInfo3{"image_gs_bet_bt_on1.png", 2}},
    .logos = {SpriteInfo{"image_nine_bet0.png", {0, 4}}, SpriteInfo{"image_nine_bet1.png", {0, 4}},
              SpriteInfo{"image_nine_bet2.png", {0, 4}}, SpriteInfo{"image_nine_bet3.png", {0, 4}}},
    .columnX = {1149, 908, 662, 417},
    .rowY = {76, 188, 301},
};
} // namespace SrcNLBetButton

NLBetButton::NLBetButton(int area, std::function<void()> onBet)
    : AreaButton(SrcNLBetButton::kLook, *NLDataMng::Get(), NLDataMng::Get()->pays, area, std::move(onBet))
{}

// Changes the label alone: the pays in NLDataMng keep their figures. A multiplier of 24 is written
// as "/24".
void NLBetButton::updateOnResult(int multiplier)
{
    timesLabel->setText(TextMng::Format("/%d", multiplier));
}
