/*
 * Adapts the shared bet panel to nine lights: a layout supplies the places and the factories of
 * its parts, and the overrides answer from NLDataMng what the panel asks about stacks, wins and
 * lighting. While betting is open, the stacks are worked out from the time left; once a result is
 * in, a lotus special may first rewrite the pays on the buttons, and then the winning areas light
 * at a pace that depends on the result type.
 */
#include "GameNineLights/NLBetLayer.h"

#include "GameNineLights/NLDataMng.h"

#include <algorithm>

namespace SrcNLBetLayer {
// The factories fix the concrete types: `history()` and `areaButton()` are cast back to NLHistory
// and NLBetButton without a check, so another type here would break those casts. Areas 0 to 3 are
// the four animals in the first colour, 4 to 7 in the second: area 4, at x 1195, stands 76 left of
// area 0.
const BetPanel::Layout kLayout{
    .names = {"image_nine_bet_names.png", {833, 511}},
    // Animals run from right to left, and within an animal the colours too.
    .stackPlaces = {{{1271, 536},
                     {1030, 536},
                     {787, 536},
                     {544, 536},
                     {1195, 536},
                     {954, 536},
                     {711, 536},
                     {468, 536},
                     {1119, 536},
                     {878, 536},
                     {635, 536},
                     {392, 536}}},
    .stackPlaceOfArea = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    .makeBackground = []() -> BetPanelBG* { return new NLBetBG; },
    .makeButton = [](int area, std::function<void()> onBet) -> AreaButton* {
        return new NLBetButton(area, std::move(onBet));
    },
    .makeSwitch = []() -> ChipSwitch* { return new NLSwitchBetButton; },
    .makeCountdown = []() -> RoundCountdown* { return new NLCountdown(0, NLCountdown::kOnPanel, {}); },
    .makeHistory = []() -> RoundHistory* { return new NLHistory; },
    .againFromLastBets = true,
    .fewestListFlights = 2,
    .tracesPayout = true,
};
/// Many areas light quicker; so does a long train.
constexpr float kStep = 0.5f;
constexpr float kSlowStep = 1;
constexpr uint32_t kLongestSlowTrain = 4;
} // namespace SrcNLBetLayer

using namespace SrcNLBetLayer;

NLBetLayer::NLBetLayer(std::function<void()> hide) : BetPanel(kLayout, *NLDataMng::Get(), std::move(hide)) {}

void NLBetLayer::updateHistory(const NLHis& entry)
{
    static_cast<NLHistory*>(history())->addItem(entry.kind, int(entry.extra), entry.cell);
}

BetPanel::Lighting NLBetLayer::resultLighting() const
{
    const NLPlaying::PlayResult& result = NLDataMng::Get()->result;
    float step = kStep;
    // For a train `extra` sets the pace: 4 keeps the slow step of 1, 5 drops to 0.5.
    switch (NLPlaying::Client::GetResultType(result.pos, result.special)) {
    case NLPlaying::kOneColor:
    case NLPlaying::kLowAnimal:
    case NLPlaying::kHighAnimal: step = kSlowStep; break;
    case NLPlaying::kTrain: step = result.extra <= kLongestSlowTrain ? kSlowStep : kStep; break;
    default: break;
    }
    return {NLPlaying::winningAreas(result), step};
}

const Rules::AreaAmounts& NLBetLayer::myWins() const
{
    return NLDataMng::Get()->myWin.areas;
}

const Rules::AreaAmounts& NLBetLayer::allWins() const
{
    return NLDataMng::Get()->allWin.areas;
}

// Without the player's own bets the base's amounts are only rounded to whole chips; the growth
// applies when they are included.
BetPanel::StackShare NLBetLayer::stackShare(bool withMine) const
{
    const NLDataMng& game = *NLDataMng::Get();
    // While betting, the totals grow towards the deadline.
    const int64_t grown = game.state == BetBook::kBetting
                              ? kGrowingSeconds - std::min(game.getRestTime(), kGrowingSeconds)
                              : kGrowingSeconds;
    // At least 1, because the amounts are divided by it below.
    const int64_t unit = std::max<int64_t>(game.getChipAt(0), 1);
    StackShare share = BetPanel::stackShare(withMine);
    share.top = kLayout.betFloor;
    for (size_t area = 0; area < share.amounts.size(); ++area) {
        // With a total of 1000, 300 of it the player's, a first chip of 100 and 7 seconds left,
        // `grown` is 14: 300 + 700 * 14 / 21 = 766, drawn as 700.
        int64_t& amount = share.amounts[area];
        // What grows is the others' share, which the base counts above the player's own: that stands whole throughout.
        const int64_t mine = withMine ? std::max<int64_t>(game.myBets[area], 0) : 0;
        // Multiplied before the division: `grown / kGrowingSeconds` alone would be 0 in whole
        // numbers until the very end.
        if (withMine)
            amount = mine + (amount - mine) * grown / kGrowingSeconds;
        // Taken before the rounding, so 766 counts here, not 700. The maximum below keeps an own
        // bet of 350 from being cut to 300.
        share.top = std::max(share.top, amount);
        amount = std::max(amount / unit * unit, mine);
    }
    return share;
}

// The jackpot is kept apart from the areas' wins and has to be added. `NLDataMng::roundWin` makes
// the same sum, so the two must change together.
int64_t NLBetLayer::myTotalWin() const
{
    const NLPlaying::WinInfo& win = NLDataMng::Get()->myWin;
    return Rules::plus(win.jackpot, Rules::sum32(win.areas));
}

void NLBetLayer::updateBetOnResult()
{
    const NLDataMng& game = *NLDataMng::Get();
    const NLPlaying::PlayResult& result = game.result;
    // Only a stop on a lotus carries a special, so after any other cell the pays on the buttons
    // stay.
    if (NLPlaying::Kind.at(result.pos) != NLPlaying::kLotusKind)
        return;
    const auto button = [this](int area) { return static_cast<NLBetButton*>(areaButton(area)); };
    switch (NLPlaying::Special.at(result.special)) {
    case NLPlaying::kAllAtExtra:
        // Here `extra` replaces the pay of each area.
        for (int area = 0; area < Rules::kAreaCount; ++area)
            button(area)->updateOnResult(int(result.extra));
        break;
    case NLPlaying::kJackpot: {
        // The jackpot belongs to the second cell's area alone and adds to its pay: a pay of 24
        // with an extra of 100 is written as 124.
        const int area = NLPlaying::BetIndex.at(result.pos2);
        button(area)->updateOnResult(game.pays[size_t(area)] + int(result.extra));
        break;
    }
    default: break;
    }
}
