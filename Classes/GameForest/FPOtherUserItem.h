/// A player's row in the forest party's list.
#pragma once

#include "GameRound/RoundUserRow.h"

class FPOtherUserItem : public RoundUserRow {};
