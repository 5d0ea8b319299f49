/*
 * Builds a badge from a background, a mark and, for a value other than 0, a small number under the
 * mark.
 */
#include "GameCars/GCHistorySpecial.h"

#include "Config/TextMng.h"
#include "Part/WidgetKit.h"
#include "velk/Log.h"

namespace SrcGCHistorySpecial {
const SpriteInfo spBackground{"image_game_cars_his_c.png"};
const SpriteInfo spMarks[] = {{"image_game_cars_his_s1.png", {0, 8}},
                              {"image_game_cars_his_s2.png", {0, 8}},
                              {"image_game_cars_his_s3.png", {0, 8}},
                              {"image_game_cars_his_s4.png", {0, 8}},
                              {"image_game_cars_his_s5.png", {0, 8}}};
/// '/' draws a multiplication sign.
const LabelAtlasInfo lbValue{"image_num_num_main.png", '/', 11, {0, -14}};
constexpr float kValueScale = 0.35f;
} // namespace SrcGCHistorySpecial

GCHistorySpecial::GCHistorySpecial(int special, int value)
{
    using namespace SrcGCHistorySpecial;

    addChild(LoadSprite(spBackground));
    // An unknown mark, negative ones included through the cast, leaves the bare background.
    if (size_t(special) >= std::size(spMarks)) {
        velk::Log::Error(velk::kErrorTag, "GCHistorySpecial %d: no mark %d", __LINE__, special);
        return;
    }
    Sprite* mark = addChild(LoadSprite(spMarks[special]));
    // The mark stands 8 up to leave room for the number, so without one it moves back to the
    // middle. A value of 25 becomes "/25", which the atlas draws as a multiplication sign and 25.
    if (value != 0)
        addChild(scaled(LoadLabel(lbValue, TextMng::Format("/%d", value)), kValueScale));
    else
        mark->setY(0);
}
