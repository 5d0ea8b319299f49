/// How the car wheel's light runs: the steps of a run, the seconds of each, and the special and the sounds of a result.
#pragma once

namespace GCRoundPlan {

/// Seconds of the last steps of a run, from the very last; a slower stop profile starts further in.
inline constexpr float kSlowDown[] = {1.6f, 1.25f, 0.95f, 0.7f, 0.5f, 0.35f, 0.25f, 0.18f, 0.13f, 0.1f};

/// 17 whole turns and the way to the target; 18 turns when the light stands on it.
int firstRunSteps(int current, int target);
/// One turn and the way to the target.
int nextStopSteps(int current, int target);
/// The seconds of a step after which `stepsLeft` more follow.
float stepSeconds(int stepsTotal, int stepsLeft, int stopProfile, float speedScale);
/// The special show of a result, -1 for none.
int specialIndex(int kind, int value, int firstCarKind);
const char* specialSound(int special);
/// Each ring position sounds its car and colour.
const char* positionSound(int position);

} // namespace GCRoundPlan
