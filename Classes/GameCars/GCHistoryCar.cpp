/*
 * Stacks two sprites, the emblem picked by car and over it the ring picked by colour, scaled to
 * 0.8.
 */
#include "GameCars/GCHistoryCar.h"

#include "Part/WidgetKit.h"
#include "velk/Log.h"

namespace SrcGCHistoryCar {
const SpriteInfo spCars[] = {{"image_game_cars_his_h0.png"},
                             {"image_game_cars_his_h1.png"},
                             {"image_game_cars_his_h2.png"},
                             {"image_game_cars_his_h3.png"}};
const SpriteInfo spColours[] = {
    {"image_game_forest_his_2.png"}, {"image_game_forest_his_1.png"}, {"image_game_forest_his_3.png"}};
constexpr float kRingScale = 0.8f;
} // namespace SrcGCHistoryCar

GCHistoryCar::GCHistoryCar(int car, int colour)
{
    using namespace SrcGCHistoryCar;

    // The cast turns a negative index into a huge one, so one comparison refuses both ends of the
    // range. A bad car or colour is logged and its sprite left out, while the other is still
    // drawn.
    if (size_t(car) < std::size(spCars))
        addChild(LoadSprite(spCars[car]));
    else
        velk::Log::Error(velk::kErrorTag, "GCHistoryCar %d: no car %d", __LINE__, car);
    if (size_t(colour) < std::size(spColours))
        addChild(scaled(LoadSprite(spColours[colour]), kRingScale));
    else
        velk::Log::Error(velk::kErrorTag, "GCHistoryCar %d: no colour %d", __LINE__, colour);
}
