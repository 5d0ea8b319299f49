/// One day of the monthly sign-in: its reward, its VIP mark, and a tick once it is claimed.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class MenuSignInNode : public velk::MyNode {
public:
    /// `isScore`: the reward is coins, and shows as coins; otherwise as tickets.
    MenuSignInNode(int index, int64_t amount, bool isScore, int vipMark, bool isSigned, bool isToday);

    /// The tick swells and settles, then `done` runs.
    void runSignIn(std::function<void()> done);

private:
    void buildReward(int index, int64_t amount, bool isScore);
    void buildVipMark(int vipMark);
};
