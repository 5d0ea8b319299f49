/*
 * Turns a result into the set of areas it pays, and that set into the wins on the given bets. The
 * check of a result from the wire and the payout share one test of kind and positions, so a result
 * that fails it wins nothing instead of reading outside a table. `checkWin` then settles what each
 * winning area pays.
 */
#include "Rules/CarPlaying.h"

#include <algorithm>

namespace CarPlaying {

namespace {

bool canBePaid(const Result& result)
{
    if (result.kind < 0 || result.kind >= kResultKindCount)
        return false;
    // The other kinds read `positions.front()`, which an empty list does not have.
    if (result.positions.empty())
        return result.kind == kAllAtValue || result.kind == kAllAtPay;
    return std::ranges::all_of(result.positions, isOnRing);
}

Rules::AreaSet scatterAreas(const std::vector<int32_t>& positions)
{
    Rules::AreaSet areas;
    for (const int position : positions)
        areas.set(areaAt(position));
    return areas;
}

Rules::AreaSet trainAreas(int head, int length)
{
    Rules::AreaSet areas;
    // Wraps past the end: head 22 and length 4 light positions 22, 23, 0 and 1. A length of 0 or
    // less lights none.
    for (int i = 0; i < std::min(length, kRingSize); ++i)
        areas.set(areaAt((head + i) % kRingSize));
    return areas;
}

} // namespace

bool isValid(const Result& result)
{
    return canBePaid(result) && std::ssize(result.positions) <= kRingSize && fitsOnRing(result.kind, result.value);
}

Rules::AreaSet winningAreas(const Result& result)
{
    if (!canBePaid(result))
        return {};
    switch (result.kind) {
    case kSingle: return Rules::onlyArea(areaAt(result.positions.front()));
    case kOneCar: return Rules::areasOfKind(CarKind[result.positions.front()]);
    case kOneColor: return Rules::areasOfColor(ColorNo[result.positions.front()]);
    case kScatter: return scatterAreas(result.positions);
    case kTrain: return trainAreas(result.positions.front(), result.value);
    default: return Rules::kAllAreas;
    }
}

const Rules::AreaPays& Common::getPayTable(unsigned payNo)
{
    return Rules::commonPays(payNo);
}

WinInfo Common::checkWin(const Result& result, unsigned payNo, const BetInfo& bets, bool /*test*/)
{
    const Rules::AreaSet winners = winningAreas(result);
    if (result.kind == kAllAtValue)
        return Rules::payAreas(winners, result.value, bets);

    // A copy, so that the extra value never reaches the shared table.
    Rules::AreaPays pays = getPayTable(payNo);
    if (result.kind == kSingle) {
        for (int& pay : pays)
            pay = static_cast<int32_t>(Rules::plus(pay, result.value));
    }
    return Rules::payAreas(winners, pays, bets);
}

WinInfo Client::play(const Result& result, unsigned char payNo, const BetInfo& bets)
{
    return Common::checkWin(result, payNo, bets, false);
}

} // namespace CarPlaying
