/// The players of the cow room, in the model's order, with what each staked and won in the round.
#pragma once

#include "GameRound/RoundUserList.h"
#include "GameRound/RoundUserListStatus.h"

/// A player's row in the cow room's list.
class DNOtherUserItem : public RoundUserRow {};

/// The cow room's level, players and total bet, under its list.
class DNUserListStatusNode : public RoundUserListStatus {
public:
    DNUserListStatusNode();
};

class DNUserList : public RoundUserList {
public:
    DNUserList();

private:
    RoundUserRow* newRow() const override { return new DNOtherUserItem; }
};
