/// The table of VIP levels, and how far a player is on the way to the next one.
#pragma once

#include "Data/CItemPair.h"

#include <string>
#include <vector>

struct CVipData {
    int level = 0;
    /// The VIP experience at which this level is left. It is the total charged, in the unit of prices.
    int threshold = 0;
    std::vector<CItemPair> rewards;
};

class VipMng {
public:
    struct Progress {
        /// From 0 to 1.
        float fraction = 0;
        /// The experience between the two levels; 1 where the bar is simply empty or full.
        float span = 1;
    };

    Progress getPercent(int level, int64_t exp) const;
    /// 0 at the top level, and negative while a level-up is on its way; held to the range of the result.
    int getNeedToNextLevel(int level, int64_t exp) const;
    /// What to charge for the next level not yet reached, as a sentence.
    std::string getMsg(int level, int64_t exp) const;
    /// Whether a player can be at that level: one of the table's, or any while the table has not come.
    bool canBe(int level) const;

    /// Element k is VIP level k.
    std::vector<CVipData> levels;

private:
    bool hasNextLevel(int level) const;
};
