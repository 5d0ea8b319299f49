/// The gold shark room's level, players and total bet, under its list.
#pragma once

#include "GameRound/RoundUserListStatus.h"

class GSUserListStatusNode : public RoundUserListStatus {
public:
    GSUserListStatusNode();
};
