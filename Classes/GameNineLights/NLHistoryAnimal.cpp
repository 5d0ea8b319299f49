#include "GameNineLights/NLHistoryAnimal.h"

#include "Part/WidgetKit.h"

namespace SrcNLHistoryAnimal {
/// By animal kind.
const SpriteInfo spAnimals[] = {
    {"image_nine_his_0.png"}, {"image_nine_his_1.png"}, {"image_nine_his_2.png"}, {"image_nine_his_3.png"}};
/// By colour: the rings number yellow, green and red 3, 1 and 2.
const SpriteInfo spColours[] = {
    {"image_game_forest_his_3.png"}, {"image_game_forest_his_1.png"}, {"image_game_forest_his_2.png"}};
constexpr float kRingScale = 0.8f;
} // namespace SrcNLHistoryAnimal

NLHistoryAnimal::NLHistoryAnimal(int kind, int colour)
{
    using namespace SrcNLHistoryAnimal;
    addChild(LoadSprite(spAnimals[kind]));
    addChild(scaled(LoadSprite(spColours[colour]), kRingScale));
}
