/*
 * Hands the shared bet panel background the car game's board picture, anchored at bottom right.
 */
#include "GameCars/GCBetBG.h"

namespace SrcGCBetBG {
const velk::engine2d_helper::SpriteInfo spBoard{
    "image_game_forest_bet_bg_v1.png", {1334, 0}, velk::engine2d_helper::Anchor::kBottomRight};
} // namespace SrcGCBetBG

GCBetBG::GCBetBG() : BetPanelBG(SrcGCBetBG::spBoard) {}
