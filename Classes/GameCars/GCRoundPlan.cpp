#include "GameCars/GCRoundPlan.h"

#include "Rules/CarPlaying.h"

#include <algorithm>
#include <iterator>

using CarPlaying::kRingSize;

namespace SrcGCRoundPlan {
constexpr int kSpecialCount = 8;
/// By special index.
constexpr const char* kSpecialSounds[kSpecialCount] = {
    "sound_cars_win_xiaosanyuan.mp3", "sound_cars_win_dasanyuan.mp3", "sound_cars_win_dasixi.mp3",
    "sound_cars_win_caijin.mp3",      "sound_cars_win_quanzhong.mp3", "sound_cars_win_songdeng.mp3",
    "sound_cars_win_kaihuoche.mp3",   "sound_cars_win_damanguan.mp3",
};
/// By ring position; the second half of the ring repeats the first.
constexpr const char* kPositionSounds[kRingSize / 2] = {
    "sound_cars_round_benz_y.mp3",    "sound_cars_round_bmw_r.mp3",     "sound_cars_round_bmw_g.mp3",
    "sound_cars_round_bmw_y.mp3",     "sound_cars_round_audi_r.mp3",    "sound_cars_round_audi_g.mp3",
    "sound_cars_round_audi_y.mp3",    "sound_cars_round_dasauto_r.mp3", "sound_cars_round_dasauto_g.mp3",
    "sound_cars_round_dasauto_y.mp3", "sound_cars_round_benz_r.mp3",    "sound_cars_round_benz_g.mp3",
};

constexpr int kWholeTurns = 17;
/// The fast part of a first run lasts about this long, whatever its number of steps.
constexpr float kFastSeconds = 5.5f;
/// Eight steps brake in a straight line from this share of the run to a tenth of a second.
constexpr float kBrakeSeconds = 5;
constexpr float kBrakeEndStep = 0.1f;
constexpr int kBrakeSteps = 8;
} // namespace SrcGCRoundPlan

int GCRoundPlan::firstRunSteps(int current, int target)
{
    const int turns = SrcGCRoundPlan::kWholeTurns * kRingSize;
    return current < target ? target + turns - current : target + turns + kRingSize - current;
}

int GCRoundPlan::nextStopSteps(int current, int target)
{
    const int distance = target - current;
    return distance < 0 ? distance + 2 * kRingSize : distance + kRingSize;
}

float GCRoundPlan::stepSeconds(int stepsTotal, int stepsLeft, int stopProfile, float speedScale)
{
    using namespace SrcGCRoundPlan;
    const float total = float(std::max(stepsTotal, 1));
    float seconds = 0;
    if (stepsLeft > 2 * kBrakeSteps - 1) {
        seconds = kFastSeconds / total;
    } else if (stepsLeft >= kBrakeSteps) {
        const float start = kBrakeSeconds / total;
        seconds = start + (kBrakeEndStep - start) * float(2 * kBrakeSteps - stepsLeft) / kBrakeSteps;
    } else {
        const int index = std::clamp(stopProfile + stepsLeft, 0, int(std::size(kSlowDown)) - 1);
        seconds = kSlowDown[index];
    }
    return seconds * speedScale;
}

int GCRoundPlan::specialIndex(int kind, int value, int firstCarKind)
{
    switch (kind) {
    case CarPlaying::kSingle: return value == 0 ? -1 : 3;
    case CarPlaying::kOneCar: return firstCarKind <= 1 ? 0 : 1;
    case CarPlaying::kOneColor: return 2;
    case CarPlaying::kAllAtValue: return 4;
    case CarPlaying::kScatter: return 5;
    case CarPlaying::kTrain: return 6;
    case CarPlaying::kAllAtPay: return 7;
    default: return -1;
    }
}

const char* GCRoundPlan::positionSound(int position)
{
    return SrcGCRoundPlan::kPositionSounds[size_t(std::clamp(position, 0, kRingSize - 1)) %
                                           std::size(SrcGCRoundPlan::kPositionSounds)];
}

const char* GCRoundPlan::specialSound(int special)
{
    return SrcGCRoundPlan::kSpecialSounds[std::clamp(special, 0, SrcGCRoundPlan::kSpecialCount - 1)];
}
