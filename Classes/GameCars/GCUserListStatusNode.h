/// The car room's level, players and total bet, under its list.
#pragma once

#include "GameRound/RoundUserListStatus.h"

class GCUserListStatusNode : public RoundUserListStatus {
public:
    GCUserListStatusNode();
};
