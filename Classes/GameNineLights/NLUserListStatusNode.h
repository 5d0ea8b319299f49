/// The nine-lights room's level, players and total bet, under its list.
#pragma once

#include "GameRound/RoundUserListStatus.h"

class NLUserListStatusNode : public RoundUserListStatus {
public:
    NLUserListStatusNode();
};
