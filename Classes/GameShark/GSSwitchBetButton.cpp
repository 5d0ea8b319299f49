#include "GameShark/GSSwitchBetButton.h"

#include "GameShark/SharkDataMng.h"
#include "Part/WidgetKit.h"

namespace SrcGSSwitchBetButton {
/// The chip's value stands above it, on the ground of the areas' bets.
const ChipSwitch::Look kLook{
    .button = {"image_gs_bet_bt0.png", 2},
    .chip = {"image_num_num_3.png", '0', 10, {0, 91}},
    .ground = SpriteInfo{"image_gs_bet_num_bg.png", {0, 91}, Anchor::kMiddle, kUpperHalf},
};
} // namespace SrcGSSwitchBetButton

GSSwitchBetButton::GSSwitchBetButton() : ChipSwitch(*SharkDataMng::Get(), SrcGSSwitchBetButton::kLook) {}
