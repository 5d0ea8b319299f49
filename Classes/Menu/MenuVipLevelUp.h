/// Tells of a new VIP level and its rewards; closing it opens the VIP privileges at that level.
#pragma once

#include "Data/CItemPair.h"
#include "Menu/MenuFramed.h"

#include <vector>

class MenuVipLevelUp : public MenuMidBase {
public:
    MenuVipLevelUp(int vipLevel, const std::vector<CItemPair>& rewards);
    bool onClose() override;

private:
    void buildBadge(int vipLevel);
    void buildRewards(const std::vector<CItemPair>& rewards);
    void addRewardColumn(const std::vector<CItemPair>& rewards, engine::Vec2 place);
};
