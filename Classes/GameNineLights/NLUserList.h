/// The players of the nine-lights room beside the bet panel, in the model's order.
#pragma once

#include "GameNineLights/NLOtherUserItem.h"
#include "GameRound/RoundUserList.h"

class NLUserList : public RoundUserList {
public:
    NLUserList();

private:
    RoundUserRow* newRow() const override { return new NLOtherUserItem; }
};
