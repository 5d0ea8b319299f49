/// The two notifications that each round-based game words in its own way: a new phase, and the results so far.
/// A value that is out of range is logged and goes no further, so the models and the screens can index by theirs; a
/// result that is out of range still ends betting, as a round without confirmed bets.
#pragma once

#include "Protocol/CarMessages.h"
#include "Protocol/CowMessages.h"
#include "Protocol/ForestMessages.h"
#include "Protocol/NineLightsMessages.h"
#include "Protocol/SharkMessages.h"

namespace RoundStatus {

void take(const ntf_forest_party_status& status);
void take(const ntf_gold_shark_status& status);
void take(const ntf_cow_game_status& status);
void take(const ntf_benz_bmw_status& status);
void take(const ntf_nine_gates_status& status);

void take(const ntf_forest_party_histories& past);
void take(const ntf_gold_shark_histories& past);
void take(const ntf_cow_game_histories& past);
void take(const ntf_benz_bmw_histories& past);
void take(const ntf_nine_gates_histories& past);

} // namespace RoundStatus
