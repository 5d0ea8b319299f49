/// The line under a wheel's room list: the room's level, how many play in it, and the round's total bet.
#pragma once

#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

class RoundData;

class RoundUserListStatus : public velk::MyNode {
public:
    explicit RoundUserListStatus(const RoundData& room);

    void updateStatisticInfo(unsigned long total);

    engine::Label* playersLine() const { return mPlayers; }
    engine::Label* totalLine() const { return mTotal; }

private:
    const RoundData& mRoom;
    engine::Label* mPlayers;
    engine::Label* mTotal;
};
