#include "GameNineLights/NLBetBG.h"

namespace SrcNLBetBG {
/// The board's part that the narrowest screen shows, out of its whole width: the rest lies past that screen's edge.
constexpr float kNarrowShare = 1002.0f / 1293;
const velk::engine2d_helper::SpriteInfo spBoard{"image_game_forest_bet_bg_v1.png", {1334, 0}, {kNarrowShare, 0}};
} // namespace SrcNLBetBG

NLBetBG::NLBetBG() : BetPanelBG(SrcNLBetBG::spBoard) {}
