/*
 * Copies the server's month card into the hub, turning its collectable number into a flag.
 */
#include "Data/CommonInfoMng.h"

#include "Protocol/PlayerMessages.h"

void CommonInfoMng::setMonthCard(const MonthCardInfo& card)
{
    monthCardCollectable = card.collectable != 0;
    monthCardDaysLeft = card.daysLeft;
    monthCardInstantScore = card.instantScore;
    monthCardDailyScore = card.dailyScore;
}
