/*
 * Loads both forests at the start and keeps just one visible, so that a switch only changes
 * visibility; mType is the index of the one shown.
 */
#include "GameForest/FPBG.h"

#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPBG {
constexpr const char* kModels[FPBG::kTypeCount] = {"senlin1.c3b", "senlin2.c3b"};
constexpr float kScale = 0.95f;
} // namespace SrcFPBG

FPBG::FPBG() : MyNode3D(kStageCamera)
{
    for (int type = 0; type < kTypeCount; ++type) {
        auto* forest = addChild(new velk::MyNode3D(SrcFPBG::kModels[type], kStageCamera));
        forest->setScale(SrcFPBG::kScale);
        forest->setVisible(type == mType);
        mForests[size_t(type)] = forest;
    }
}

void FPBG::switchType()
{
    // Works for two types only: 0 becomes 1, and 1 becomes 0.
    switchType(1 - mType);
}

void FPBG::switchType(int type)
{
    if (type < 0 || type >= kTypeCount) {
        velk::Log::Error(velk::kErrorTag, "FPBG: no forest of type %d", type);
        return;
    }
    // Hides before it shows, so that a switch to the present type leaves its forest visible.
    mForests[size_t(mType)]->setVisible(false);
    mForests[size_t(type)]->setVisible(true);
    mType = type;
}
