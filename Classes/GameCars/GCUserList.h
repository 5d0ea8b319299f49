/// The players of the car room beside the bet panel, in the model's order.
#pragma once

#include "GameCars/GCOtherUserItem.h"
#include "GameRound/RoundUserList.h"

class GCUserList : public RoundUserList {
public:
    GCUserList();

private:
    RoundUserRow* newRow() const override { return new GCOtherUserItem; }
};
