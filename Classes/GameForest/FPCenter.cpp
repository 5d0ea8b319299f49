/*
 * Loads the disc and turns it endlessly at 45 degrees a second, a full turn in eight seconds.
 */
#include "GameForest/FPCenter.h"

#include "velk_engine2dx/Kit.h"

namespace SrcFPCenter {
constexpr const char* kModel = "xuanzhuanpan_temp.c3b";
constexpr float kDegreesPerSecond = -45;
} // namespace SrcFPCenter

FPCenter::FPCenter() : MyNode3D(SrcFPCenter::kModel, kStageCamera)
{
    run(forever(rotateBy3D(1, {0, SrcFPCenter::kDegreesPerSecond, 0})));
}
