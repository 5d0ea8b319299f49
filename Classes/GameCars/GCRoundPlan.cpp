/*
 * Maps a round's result to the index of its special show, and indexes and ring positions to sound
 * files. The index from specialIndex is meant for specialSound, while positionSound works from the
 * ring position alone. The functions keep no state and can be called in any order.
 */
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
} // namespace SrcGCRoundPlan

int GCRoundPlan::specialIndex(int kind, int value, int firstCarKind)
{
    switch (kind) {
    // A single car is special only when it carries a value; with 0 there is no show.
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
    // Position 13 wraps to entry 1, the same sound as position 1. The clamp comes first, so a
    // negative position gives entry 0 instead of a huge index.
    return SrcGCRoundPlan::kPositionSounds[size_t(std::clamp(position, 0, kRingSize - 1)) %
                                           std::size(SrcGCRoundPlan::kPositionSounds)];
}

const char* GCRoundPlan::specialSound(int special)
{
    // The -1 of a plain result would be clamped to entry 0 and sound like a special, so callers
    // have to test for it first.
    return SrcGCRoundPlan::kSpecialSounds[std::clamp(special, 0, SrcGCRoundPlan::kSpecialCount - 1)];
}
