#include "Login/FlashScene.h"

#include "velk_engine2dx/Kit.h"

namespace {

constexpr float kShowSeconds = 2.0f;
/// The centre of the narrowest design screen, which the splash pictures are drawn for.
constexpr Vec2 kPicturePlace{667, 375};

} // namespace

FlashScene::FlashScene(const std::string& image, std::function<void()> onEnd, bool whiteGround)
{
    // The engine clears to black; a white ground is a layer of its own, gone with the scene.
    if (whiteGround)
        addChild(new ColorLayer(kWhite));
    addChild(LoadSprite(SpriteInfo{image, kPicturePlace}));
    scheduleOnce("END", kShowSeconds, [onEnd = std::move(onEnd)] { onEnd(); });
}
