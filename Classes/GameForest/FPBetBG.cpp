#include "GameForest/FPBetBG.h"

namespace SrcFPBetBG {
/// The board's part that the narrowest screen shows, out of its whole width: the rest lies past that screen's edge.
constexpr float kNarrowShare = 1002.0f / 1293;
const velk::engine2d_helper::SpriteInfo spBoard{"image_game_forest_bet_bg_v1.png", {1334, 0}, {kNarrowShare, 0}};
/// Below its rounded top corners the board is solid, and hides the part of the stage that it covers.
constexpr engine::Rect kSolidPart{1, 0, 1292, 512};
} // namespace SrcFPBetBG

FPBetBG::FPBetBG() : BetPanelBG(SrcFPBetBG::spBoard)
{
    sprite()->setOpaqueBox(SrcFPBetBG::kSolidPart);
}
