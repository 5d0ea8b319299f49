/// What a VIP level adds to tickets and jackpots, and the tag that shows it: "V3+7%".
#pragma once

#include "engine/Label.h"
#include "velk_engine2dx/BaseNodes.h"

/// Percentages; 0 for a level outside 0 to 10.
int GetVipTicketAddition(int vipLevel);
int GetVipJPAddition(int vipLevel);

/// Centred on its origin.
class VipAddition : public velk::MyNode {
public:
    VipAddition(bool withBackground, int vipLevel, int percent);

    void setVip(int vipLevel, int percent);

private:
    engine::Label* addLabel(const std::string& text, engine::Color color);

    engine::Label* mVip = nullptr;
    engine::Label* mPlus = nullptr;
    engine::Label* mPercent = nullptr;
};
