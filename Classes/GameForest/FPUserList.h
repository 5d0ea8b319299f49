/// The players of the forest party's room beside the bet panel, in the model's order.
#pragma once

#include "GameForest/FPOtherUserItem.h"
#include "GameRound/RoundUserList.h"

class FPUserList : public RoundUserList {
public:
    FPUserList();

private:
    RoundUserRow* newRow() const override { return new FPOtherUserItem; }
};
