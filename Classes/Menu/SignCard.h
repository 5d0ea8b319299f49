/// One day of the weekly sign-in: its title, its rewards, its VIP mark and whether it is claimed or waits.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class SignCard : public velk::MyNode {
public:
    /// Of the hub's day of that index. A day that the hub lacks, or that has no rewards, shows its title alone.
    explicit SignCard(int day);

    /// Unless the card wears a mark already.
    void markAsClaimed();
    bool hasMark() const { return mMark != nullptr; }

private:
    void buildRewards(int day);

    engine::Sprite* mMark = nullptr;
};
