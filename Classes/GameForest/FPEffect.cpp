/*
 * Plays a glow with additive blending and sets two timers on itself, the callback at 0.8 seconds
 * if there is one and its own removal at 1.6.
 */
#include "GameForest/FPEffect.h"

#include "velk_engine2dx/Kit.h"

namespace SrcFPEffect {
constexpr const char* kModel = "dizuotexiao_temp.c3b";
} // namespace SrcFPEffect

FPEffect::FPEffect(std::function<void()> callback, float scale) : MyNode3D(kStageCamera)
{
    setScale(scale);
    auto* glow = addChild(new velk::MyNode3D(SrcFPEffect::kModel, kStageCamera));
    glow->setBlend(kAdditiveBlend);
    glow->run(glow->clip());
    if (callback)
        scheduleOnce("Call", kCallSeconds, std::move(callback));
    scheduleOnce("END", kLifeSeconds, [this] { removeFromParent(); });
}
