/// The forest party room's level, players and total bet, under its list.
#pragma once

#include "GameRound/RoundUserListStatus.h"

class FPUserListStatusNode : public RoundUserListStatus {
public:
    FPUserListStatusNode();
};
