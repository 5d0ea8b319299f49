/*
 * Holds the small builders that widgets use to make stars, marks, lights and buttons, and to cut
 * progress bars. The makers return a sprite without a parent, which the caller has to add;
 * addButton() attaches its button itself.
 */
#include "Part/WidgetKit.h"

namespace Src {
const SpriteInfo spStar{"image_par_star.png"};
const SpriteInfo spLight{"image_menu_gotTicket_light.png"};
} // namespace Src

namespace SrcMarkButton {
const SpriteInfo spMark{"image_lobby_red_mark.png"};
} // namespace SrcMarkButton

Sprite* makeStar(Vec2 position, float scale)
{
    return scaled(placed(LoadSprite(Src::spStar), position), scale);
}

Sprite* makeRedMark(Vec2 position)
{
    return placed(LoadSprite(SrcMarkButton::spMark), position);
}

Sprite* makeOfferLight()
{
    Sprite* light = scaled(LoadSprite(Src::spLight), 0.28f);
    // A full turn takes 6 seconds.
    light->run(forever(rotateBy(0.5f, -30)));
    return light;
}

Sprite* makeButtonShape(const ButtonInfo3& button)
{
    return LoadSprite(SpriteInfo{button.image, {}, Anchor::kMiddle, kUpperHalf});
}

ImageItem* addButton(Node* parent, const ButtonInfo3& info, std::function<void()> callback)
{
    ImageItem* button = parent->addChild(CreateMenu())->addChild(LoadButton(info));
    button->setCallback(std::move(callback));
    return button;
}

void cutBar(Sprite* bar, const SpriteInfo& whole, float share)
{
    // Starts from the whole frame each time, so that repeated cuts do not add up: a bar 200 wide
    // with a share of 0.25 becomes 50.
    Rect rect = LoadFrame(whole).rect;
    rect.width *= std::clamp(share, 0.0f, 1.0f);
    bar->setTextureRect(rect);
}

Action twinkle(Action sizes)
{
    // The turn lasts exactly as long as the sizes, so neither waits for the other when the cycle
    // repeats.
    return forever(spawn(sizes, rotateBy(float(sizes.duration()), 400)));
}
