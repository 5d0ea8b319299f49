/// How the car wheel's light runs: the ring's run, and the special and the sounds of a result.
#pragma once

#include "GameRound/LightRun.h"
#include "Rules/CarPlaying.h"

namespace GCRoundPlan {

/// 17 whole turns and the way to the target, 18 when the light stands on it; a next stop makes one turn and the way.
inline constexpr LightRun kRun{.ringSize = CarPlaying::kRingSize, .wholeTurns = 17};

/// The special show of a result, -1 for none.
int specialIndex(int kind, int value, int firstCarKind);
const char* specialSound(int special);
/// Each ring position sounds its car and colour.
const char* positionSound(int position);

} // namespace GCRoundPlan
