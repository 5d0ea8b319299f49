/*
 * Turns a drawn result into the areas it pays and a player's wins. Both go through checkedType, so
 * a result with a bad cell or special index has no winning areas. The functions keep no state:
 * seeds and cell numbers in the result determine the cells.
 */
#include "Rules/NLPlaying.h"

#include "Rules/Draw.h"

#include <algorithm>
#include <set>

namespace NLPlaying {

namespace {

std::vector<int> seededCells(uint32_t seed, size_t count)
{
    // A generator of its own, started from the seed, makes the cells repeatable. The set drops
    // repeated draws and sorts the cells; count must not exceed the 24 animal cells, or the loop
    // would not end.
    velk::Random random(seed);
    std::set<int> cells;
    while (cells.size() < count)
        cells.insert(Rules::drawFrom(random, AnimalPos));
    return {cells.begin(), cells.end()};
}

Rules::AreaSet areasOf(const std::vector<int>& cells)
{
    Rules::AreaSet areas;
    // Cells 1 and 15 share area 11, so four cells can win fewer than four areas.
    for (const int cell : cells)
        areas.set(BetIndex[cell]);
    return areas;
}

/// The result's type, or `kNoResult` also when its second cell does not suit that type.
int checkedType(const PlayResult& result)
{
    const int type = Client::GetResultType(result.pos, result.special);
    if (type == kNormal)
        return type;
    if (result.pos2 >= kRingSize)
        return kNoResult;
    // A lotus has no bet area, its BetIndex being -1. A train may start on one because trainCells
    // skips it.
    const bool needsAnimal = type == kJackpot || type == kOneColor || type == kLowAnimal || type == kHighAnimal;
    return needsAnimal && Kind[result.pos2] == kLotusKind ? kNoResult : type;
}

} // namespace

bool isValid(const PlayResult& result)
{
    const int type = checkedType(result);
    return type != kNoResult && (type != kTrain || result.extra <= kAnimalCellCount);
}

Rules::AreaSet winningAreas(const PlayResult& result)
{
    switch (checkedType(result)) {
    case kNormal: return Rules::onlyArea(BetIndex[result.pos]);
    case kFourCells: return areasOf(Client::Get4Sea(result.extra));
    case kNineCells: return areasOf(Client::Get9Lotus(result.extra));
    case kJackpot: return Rules::onlyArea(BetIndex[result.pos2]);
    case kAllAtPay:
    case kAllAtExtra: return Rules::kAllAreas;
    case kOneColor: return Rules::areasOfColor(Color[result.pos2]);
    case kTrain: return areasOf(trainCells(result.pos2, result.extra));
    case kLowAnimal:
    case kHighAnimal: return Rules::areasOfKind(Kind[result.pos2]);
    default: return {};
    }
}

std::vector<int> trainCells(uint32_t head, uint32_t length)
{
    std::vector<int> cells;
    // Head 26 and length 3 give cells 26, 27 and 1, as cell 0 is a lotus. The limit on steps ends
    // the loop for a length above 24.
    for (uint32_t step = 0; step < kRingSize && cells.size() < length; ++step) {
        const auto cell = static_cast<int>((head + step) % kRingSize);
        if (Kind[cell] != kLotusKind)
            cells.push_back(cell);
    }
    return cells;
}

const int* Client::getPayTable(unsigned payType)
{
    return Rules::commonPays(payType).data();
}

WinInfo Client::play(const PlayResult& result, unsigned char payType, const BetInfo& bets)
{
    const int type = checkedType(result);
    const Rules::AreaSet winners = winningAreas(result);
    if (type == kAllAtExtra)
        return {Rules::payAreas(winners, result.extra, bets), 0};

    // A bet of 100 with extra 10 adds 1000 to the area's usual pay. The type test comes first
    // because BetIndex may be read only for a checked second cell.
    const int64_t jackpot = type == kJackpot ? Rules::times(bets[BetIndex[result.pos2]], result.extra) : 0;
    return {Rules::payAreas(winners, Rules::commonPays(payType), bets), jackpot};
}

int Client::GetResultType(uint32_t pos, uint32_t special)
{
    if (pos >= kRingSize)
        return kNoResult;
    if (Kind[pos] != kLotusKind)
        return kNormal;
    return special < kSpecialIndexCount ? Special[special] : kNoResult;
}

std::vector<int> Client::Get4Sea(uint32_t seed)
{
    return seededCells(seed, 4);
}

std::vector<int> Client::Get9Lotus(uint32_t seed)
{
    return seededCells(seed, 9);
}

} // namespace NLPlaying
