/// The state of the month card, and the reward for rating the app.
#pragma once

#include <cstdint>

struct MonthCardInfo;

struct CommonInfoMng {
    /// The month card stays until the server sends it again.
    void init() { commentReward = 0; }

    /// Takes all but the card's pack.
    void setMonthCard(const MonthCardInfo& card);

    /// Today's score is still to be collected.
    bool monthCardCollectable = false;
    /// 0 without a card.
    int monthCardDaysLeft = 0;
    /// Shown beside the price.
    int64_t monthCardInstantScore = 0;
    int64_t monthCardDailyScore = 0;
    /// The card's pack in ShopItemMng.
    int monthCardShopIndex = 0;
    /// The score for rating the app; 0 once taken.
    int commentReward = 0;
};
