/// A player's row in the nine-lights room's list.
#pragma once

#include "GameRound/RoundUserRow.h"

class NLOtherUserItem : public RoundUserRow {};
