/*
 * Draws a special as two sprites, the disc first so that the mark lies on it.
 */
#include "GameNineLights/NLHistorySpecial.h"

#include "Part/WidgetKit.h"

namespace SrcNLHistorySpecial {
const SpriteInfo spGround{"image_game_nl_his_c.png"};
/// By special kind.
const SpriteInfo spSpecials[NLHistorySpecial::kKindCount] = {
    {"image_nine_his_s0.png"}, {"image_game_cars_his_s1.png"}, {"image_nine_his_s2.png"},
    {"image_nine_his_s3.png"}, {"image_nine_his_s4.png"},      {"image_nine_his_s5.png"},
    {"image_nine_his_s6.png"}, {"image_nine_his_s7.png"},      {"image_nine_his_s8.png"}};
} // namespace SrcNLHistorySpecial

// `special` indexes the table unchecked, so only 0 to 8 may come in; NLHistoryItem tests that with
// `canShow` before it makes one.
NLHistorySpecial::NLHistorySpecial(int special, int)
{
    using namespace SrcNLHistorySpecial;
    addChild(LoadSprite(spGround));
    addChild(LoadSprite(spSpecials[special]))->setY(0);
}
