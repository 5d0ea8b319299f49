/// A player's row in the car room's list.
#pragma once

#include "GameRound/RoundUserRow.h"

class GCOtherUserItem : public RoundUserRow {};
