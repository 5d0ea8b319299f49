/*
 * Turns a pay type into multipliers and a drawn result into one player's wins. The pay table is
 * rebuilt from the pay type for each result; the end lamp then pays on its species and its group,
 * and a lit shark lamp adds the shark and jackpot parts.
 */
#include "Rules/SharkPlaying.h"

#include <algorithm>

namespace SharkPlaying {

namespace {

constexpr int kGroupPay = 2;
constexpr int kGoldenRaise = 3;
constexpr Rules::Range kJackpotTimes{6, 98};

} // namespace

PayTable::PayTable()
{
    fill(1);
    at(kAllBirds) = kGroupPay;
    at(kAllBeasts) = kGroupPay;
}

PayTable::PayTable(uint8_t payType) : PayTable()
{
    // Pay type 10 is row 2 with one raise, so the golden shark pays 24 + 3 = 27. The copied row
    // covers just the ten species, so the group pays stay at 2.
    const int row = payType % kPayTypesPerRaise;
    std::ranges::copy(NPays[row < kPayRowCount ? row : 0], begin());
    at(kGoldenShark) += kGoldenRaise * (payType / kPayTypesPerRaise);
}

PayTable Client::payTable(uint8_t payType)
{
    return PayTable(payType);
}

WinInfo Client::play(PlayResult result, const BetInfo& bets, uint8_t payType, uint8_t jpTimes)
{
    WinInfo win{.totalBet = Rules::sum32(bets)};
    // Must come before the lamps index the ring; the total bet is still reported.
    if (!isValid(result))
        return win;

    const PayTable pays(payType);
    const auto winOn = [&](int area) { return Rules::times(bets[area], pays[area]); };

    win.animalSpecies = SpeciesInRoundPos[result.endLamp];
    win.animalWin = winOn(win.animalSpecies);
    if (IsBeast(win.animalSpecies))
        win.animalWin = Rules::plus(win.animalWin, winOn(kAllBeasts));
    else if (IsBird(win.animalSpecies))
        win.animalWin = Rules::plus(win.animalWin, winOn(kAllBirds));

    if (result.sharkLamp != kNoShark) {
        win.sharkSpecies = SpeciesInRoundPos[result.sharkLamp];
        win.hasJackpot = win.sharkSpecies == kGoldenShark;
        win.hasShark = win.hasJackpot || win.sharkSpecies == kSilverShark;
        win.sharkWin = win.hasShark ? winOn(win.sharkSpecies) : 0;
        // The jackpot comes on top of the shark's pay: a bet of 10 at pay 24 and 50 times wins 240
        // + 500.
        win.jackpotWin = win.hasJackpot ? Rules::times(bets[kGoldenShark], jpTimes) : 0;
    }
    win.totalWin = Rules::sum(std::array{win.animalWin, win.sharkWin, win.jackpotWin});
    return win;
}

int Client::getPersonalJPTimes(velk::Random& random)
{
    return Rules::drawIn(random, kJackpotTimes);
}

} // namespace SharkPlaying
