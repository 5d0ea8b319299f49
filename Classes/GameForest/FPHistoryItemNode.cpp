#include "GameForest/FPHistoryItemNode.h"

#include "Part/WidgetKit.h"
#include "Rules/Wheel.h"

namespace SrcFPHistoryItemNode {
/// By colour: red, green, yellow; the discs' files number them 2, 1 and 3.
const SpriteInfo spDiscs[] = {
    {"image_game_forest_his_2.png"}, {"image_game_forest_his_1.png"}, {"image_game_forest_his_3.png"}};
/// The rabbit, the monkey, the panda and the lion.
const SpriteInfo spBeasts[] = {{"image_gs_bet_s0.png", {0, -4}},
                               {"image_gs_bet_s1.png", {0, -4}},
                               {"image_gs_bet_s2.png", {0, -4}},
                               {"image_gs_bet_s3.png", {0, -4}}};
constexpr float kBeastScale = 0.8f;
} // namespace SrcFPHistoryItemNode

FPHistoryItemNode::FPHistoryItemNode(int colour, int beast)
{
    using namespace SrcFPHistoryItemNode;

    addChild(LoadSprite(spDiscs[size_t(colour) % Rules::kColorCount]));
    addChild(scaled(LoadSprite(spBeasts[size_t(beast) % Rules::kKindCount]), kBeastScale));
}
