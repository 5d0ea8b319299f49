#include "GameCars/GCWinSpecialLit.h"

#include "GameCars/GCWinSpecial.h"
#include "Part/WidgetKit.h"

namespace SrcGCWinSpecialLit {
const SpriteInfo spTitle{"image_game_cars_win_s0.png"};
const LabelAtlasInfo lbNumber{"image_num_num_main.png", '/', 11, {}, Anchor::kLeft};
constexpr float kTitleScale = 0.4f;
constexpr float kNumberScale = 0.9f;
constexpr float kNumberRise = 2;
constexpr Vec2 posStart{667, 375};
/// The badge's right edge ends this far from the left; its middle at this height.
constexpr float kEndRight = 1180;
constexpr float kEndY = 204;
constexpr float kMoveSeconds = 2;
} // namespace SrcGCWinSpecialLit

GCWinSpecialLit::GCWinSpecialLit(int type, int value)
{
    using namespace SrcGCWinSpecialLit;
    mTitle = addChild(scaled(LoadSprite(spTitle), kTitleScale));
    mNumber = addChild(scaled(LoadLabel(lbNumber), kNumberScale));
    set(type, value);
}

void GCWinSpecialLit::set(int type, int value)
{
    using namespace SrcGCWinSpecialLit;
    ResetSprite(mTitle, SpriteInfo{GCWinSpecial::picture(type)});
    // The title is centred on the badge's origin, and the number follows it.
    float right = mTitle->size().width * kTitleScale / 2;

    const std::string number = GCWinSpecial::numberText(type, value);
    mNumber->setText(number);
    mNumber->setVisible(!number.empty());
    mNumber->setPosition({right, kNumberRise});
    if (!number.empty())
        right += mNumber->size().width;

    stopAllActions();
    setPosition(posStart);
    run(moveTo(kMoveSeconds, {kEndRight - right, kEndY}));
}
