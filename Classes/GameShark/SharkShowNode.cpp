#include "GameShark/SharkShowNode.h"

#include "Audio.h"
#include "Part/SimpleAction.h"
#include "Part/WidgetKit.h"
#include "velk_engine2dx/Kit.h"

namespace SrcSharkShowNode {
const SpriteInfo spGlow{"image_gs_fore1.png"};
const SpriteInfo spRing{"image_gs_fore0.png"};
const SpriteInfo spGolden{"image_gs_gold.png"};
const SpriteInfo spSilver{"image_gs_silver.png"};
/// The golden shark in the middle, a silver one on either side and a little smaller.
constexpr Vec2 posFigures[] = {{840, 356}, {569, 351}, {1105, 351}};
constexpr float kSideScale = 0.75f;
constexpr float kBreathSeconds = 1;
constexpr float kRingTurn = 90;
} // namespace SrcSharkShowNode

using namespace SrcSharkShowNode;

namespace {

/// One shark of the forecast on its breathing glow and turning ring; the first is the golden one, in the middle.
class SharkNode : public velk::MyNode {
public:
    explicit SharkNode(size_t index)
    {
        addChild(LoadSprite(spGlow))->run(SimpleAction::BreathForever(kBreathSeconds));
        addChild(LoadSprite(spRing))->run(forever(rotateBy(1, kRingTurn)));
        addChild(LoadSprite(index == 0 ? spGolden : spSilver));
        setPosition(posFigures[index]);
        if (index != 0)
            setScale(kSideScale);
    }
};

} // namespace

SharkShowNode::SharkShowNode(int)
{
    mSoundId = Audio::getInstance()->play("sound_shark_forecast.mp3");
    for (size_t index = 0; index < std::size(posFigures); ++index)
        addChild(new SharkNode(index), int(std::size(posFigures) - 1 - index));
    scheduleOnce("END", kSeconds, [this] { removeFromParent(); });
}

void SharkShowNode::onExitStarted()
{
    Audio::getInstance()->stop(unsigned(mSoundId));
}
