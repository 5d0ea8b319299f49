/// The month card: bought for a number of days, it gives a fixed score once a day. Without a card the dialog offers
/// the purchase; with one, the days left, a renewal and the day's collection.
#pragma once

#include "Menu/MenuFramed.h"

struct res_get_month_card;

class MenuMCard : public MenuMidBase {
public:
    MenuMCard();
    /// The stamp that marks today's score as collected.
    void showSign();

private:
    void buildCard(int price);
    void buildButtons();
    void buildCoins();
    void collect();
    void onCollected(const res_get_month_card& reply);
};
