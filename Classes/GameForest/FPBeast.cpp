/*
 * Stands one animal on the ring and hides or shows it behind a puff of light. The node carries the
 * angle and the model sits off-centre inside it, so ring position 3 is a turn of 45 degrees, and a
 * new radius leaves the angle alone.
 */
#include "GameForest/FPBeast.h"

#include "GameForest/FPEffect.h"
#include "Rules/FPPlaying.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPBeast {
/// By beast: rabbit, monkey, panda, lion.
constexpr const char* kModels[Rules::kKindCount] = {"tuzi_ld_temp.c3b", "houzi_ld_temp.c3b", "xiongmao_ld_temp.c3b",
                                                    "shizi_ld_temp.c3b"};
constexpr Vec3 posModel{0, 2.3f, -18};
constexpr float kModelScale = 0.765f;
constexpr Vec3 posPuff{0, 1, -18};
constexpr float kPuffScale = 0.8f;
constexpr float kFadeSeconds = 0.2f;
constexpr uint8_t kFullOpacity = 255;
} // namespace SrcFPBeast

using namespace SrcFPBeast;

const char* FPBeast::modelOf(int beast)
{
    // An index off the table gives its nearest end: -1 the rabbit, 9 the lion.
    return kModels[size_t(std::clamp(beast, 0, Rules::kKindCount - 1))];
}

FPBeast::FPBeast(int ringPosition) : MyNode3D(kStageCamera)
{
    mModel = addChild(new velk::MyNode3D(modelOf(FPPlaying::BeastType.at(size_t(ringPosition))), kStageCamera));
    mModel->setPosition3D(posModel);
    mModel->setScale(kModelScale);
    mModel->run(forever(mModel->clip()));
    setRotation3D({0, kStepDegrees * float(ringPosition), 0});
}

void FPBeast::disappear()
{
    puff(0);
}

void FPBeast::appear()
{
    puff(kFullOpacity);
}

void FPBeast::setRadius(float radius)
{
    mModel->setPosition3D({posModel.x, posModel.y, -radius});
}

void FPBeast::puff(uint8_t opacity)
{
    // The fade waits for the puff's callback at 0.8 seconds and lasts 0.2, so the change is
    // complete a second after the call.
    auto* effect = addChild(new FPEffect([this, opacity] { mModel->run(fadeTo(kFadeSeconds, opacity)); }, kPuffScale));
    effect->setPosition3D(posPuff);
}
