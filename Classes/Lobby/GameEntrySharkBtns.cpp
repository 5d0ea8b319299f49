/*
 * Flashes three button lights from a timer, following a table of bit masks. Each tick fades the
 * lights of the current step up and down, then moves on and wraps after the last step. startAct
 * rewinds to the first step, and stopAct cancels the timer and darkens the lights.
 */
#include "Lobby/GameEntrySharkBtns.h"

#include "velk_engine2dx/Kit.h"

namespace SrcGameEntrySharkBtns {
const SpriteInfo spLights[] = {
    {"image_entry_shark_b1.png", {-43, -18}},
    {"image_entry_shark_b2.png", {0, -18}},
    {"image_entry_shark_b3.png", {46, -18}},
};
/// The lights that flash at each step, one bit each, b1 lowest.
constexpr unsigned kPattern[GameEntrySharkBtns::kSteps] = {0b001, 0b011, 0b110, 0b100, 0b111,
                                                           0b101, 0b011, 0b110, 0b111};
constexpr float kTick = 0.3f;
// Half a tick, so that a light's rise and fall, 0.15 s + 0.15 s, fill one step.
constexpr float kFlashHalf = 0.15f;
constexpr const char* kTimer = "OnStart";
} // namespace SrcGameEntrySharkBtns

using namespace SrcGameEntrySharkBtns;

GameEntrySharkBtns::GameEntrySharkBtns()
{
    static_assert(std::size(spLights) == std::size(decltype(mLights){}));
    for (size_t i = 0; i < std::size(mLights); ++i) {
        mLights[i] = addChild(LoadSprite(spLights[i]));
        mLights[i]->setOpacity(0);
    }
}

void GameEntrySharkBtns::startAct()
{
    mStep = 0;
    schedule(kTimer, kTick, [this](float) { flash(); });
}

void GameEntrySharkBtns::stopAct()
{
    cancelTimer(kTimer);
    for (Sprite* light : mLights) {
        light->stopAllActions();
        // A fade stopped halfway leaves the light partly lit, so its opacity is reset here.
        light->setOpacity(0);
    }
}

void GameEntrySharkBtns::flash()
{
    for (size_t i = 0; i < std::size(mLights); ++i) {
        // Bit i stands for mLights[i]: at mStep 2, 0b110 passes over b1 and flashes b2 and b3.
        if (kPattern[mStep] & (1u << i))
            mLights[i]->run(sequence(fadeTo(kFlashHalf, 255), fadeTo(kFlashHalf, 0)));
    }
    mStep = (mStep + 1) % kSteps;
}
