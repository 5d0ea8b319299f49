/*
 * Places one lamp model per ring position and changes its look by swapping the texture of one
 * mesh. A reveal first puts all lamps out, then a per-frame timer lights one lamp a call and
 * counts its progress. The call after the last lamp ends that timer and starts a one-shot delay,
 * after which the caller's callback runs.
 */
#include "GameForest/FPLights.h"

#include "Audio.h"
#include "GameForest/FPBeast.h"
#include "GameForest/FPDataMng.h"
#include "velk/Log.h"
#include "velk_engine2dx/Kit.h"

namespace SrcFPLights {
constexpr const char* kModel = "deng_temp.c3b";
/// The lamp's part that takes the look.
constexpr const char* kLitMesh = "light";
/// By look: red, green, yellow, out.
constexpr const char* kLooks[FPLights::kUnlit + 1] = {"deng1.png", "deng2.png", "deng3.png", "deng4.png"};
/// By colour.
constexpr const char* kSounds[Rules::kColorCount] = {"sound_forest_color0.mp3", "sound_forest_color1.mp3",
                                                     "sound_forest_color2.mp3"};
/// While the colour show's part of the betting phase lasts, the lamps stay lit a while before the panel comes up.
constexpr int kShowSeconds = 20;
constexpr float kLongEnd = 2.0f;
constexpr float kShortEnd = 0.1f;
} // namespace SrcFPLights

using namespace SrcFPLights;

FPLights::FPLights() : MyNode3D(kStageCamera)
{
    for (int lamp = 0; lamp < FPPlaying::kRingSize; ++lamp) {
        auto* model = addChild(new velk::MyNode3D(kModel, kStageCamera));
        model->setRotation3D({0, FPBeast::kStepDegrees * float(lamp), 0});
        mLamps[size_t(lamp)] = model;
        _resetColor(lamp, lamp % Rules::kColorCount);
    }
    setCameraMask(kStageCamera);
}

void FPLights::_resetColor(int lamp, int textureIndex)
{
    // The cast turns a negative lamp into a huge index, so one comparison rejects both ends of the
    // range.
    if (size_t(lamp) >= mLamps.size() || textureIndex < 0 || textureIndex > kUnlit) {
        velk::Log::Error(velk::kErrorTag, "FPLights: no look %d for lamp %d", textureIndex, lamp);
        return;
    }
    mLamps[size_t(lamp)]->setMeshTexture(kLitMesh, kLooks[textureIndex]);
    mLooks[size_t(lamp)] = textureIndex;
}

void FPLights::updateColor(std::vector<int> colours, std::function<void()> done)
{
    mRevealed = 0;
    for (int lamp = 0; lamp < FPPlaying::kRingSize; ++lamp)
        _resetColor(lamp, kUnlit);
    // An interval of 0 runs the step on every frame, so the reveal's 24 lamps take 24 frames.
    schedule("UP", 0, [this, colours = std::move(colours), done = std::move(done)] { revealNext(colours, done); });
}

void FPLights::revealNext(const std::vector<int>& colours, const std::function<void()>& done)
{
    if (mRevealed < FPPlaying::kRingSize) {
        // Counts down round the ring: 0 revealed gives 24 % 24 = lamp 0, 1 gives lamp 23, and 23
        // gives lamp 1.
        const int lamp = (FPPlaying::kRingSize - mRevealed) % FPPlaying::kRingSize;
        const int colour = size_t(lamp) < colours.size() ? colours[size_t(lamp)] : kUnlit;
        ++mRevealed;
        // A lamp without a valid colour still uses up its frame, but stays out and makes no sound.
        if (colour < 0 || colour >= Rules::kColorCount)
            return;
        _resetColor(lamp, colour);
        Audio::getInstance()->play(kSounds[colour]);
        return;
    }
    cancelTimer("UP");
    const float end = FPDataMng::Get()->getRestTime() > kShowSeconds ? kLongEnd : kShortEnd;
    scheduleOnce("End", end, [done] {
        if (done)
            done();
    });
}
