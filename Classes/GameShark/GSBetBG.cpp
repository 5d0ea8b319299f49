/*
 * Hands the base class the board picture that it shows.
 */
#include "GameShark/GSBetBG.h"

namespace SrcGSBetBG {
const velk::engine2d_helper::SpriteInfo spBoard{"image_gs_bet_bg_v1.png", {1334, 0}, {1, 0}};
} // namespace SrcGSBetBG

GSBetBG::GSBetBG() : BetPanelBG(SrcGSBetBG::spBoard) {}
