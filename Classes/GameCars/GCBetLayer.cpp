/*
 * Fits the shared BetPanel to the car game: a table of places and factory functions builds its
 * parts, and GCDataMng supplies the round's state. When a result is in, the overrides read the
 * outcome kept there, so the panel holds no copy of the result or the wins.
 */
#include "GameCars/GCBetLayer.h"

#include "GameCars/GCDataMng.h"

namespace SrcGCBetLayer {
// Area 0 takes place 9, at x 1271, and area 1 place 6, at x 1030. Area 4 takes place 10, at x
// 1195, one step to the left of area 0.
const BetPanel::Layout kLayout{
    .names = {"image_game_cars_bet_names.png", {833, 511}},
    // Makes run from right to left, and within a make the colours too.
    .stackPlaces = {{{544, 536},
                     {468, 536},
                     {392, 536},
                     {787, 536},
                     {711, 536},
                     {635, 536},
                     {1030, 536},
                     {954, 536},
                     {878, 536},
                     {1271, 536},
                     {1195, 536},
                     {1119, 536}}},
    .stackPlaceOfArea = {9, 6, 3, 0, 10, 7, 4, 1, 11, 8, 5, 2},
    .makeBackground = []() -> BetPanelBG* { return new GCBetBG; },
    .makeButton = [](int area, std::function<void()> onBet) -> AreaButton* {
        return new GCBetButton(area, std::move(onBet));
    },
    .makeSwitch = []() -> ChipSwitch* { return new GCSwitchBetButton; },
    .makeCountdown = []() -> RoundCountdown* { return new GCCountdown(0, GCCountdown::kOnPanel, {}); },
    .makeHistory = []() -> RoundHistory* { return new GCHistory; },
};
/// Many lamps light quicker.
constexpr size_t kQuickAfter = 4;
constexpr float kStep = 1;
constexpr float kQuickStep = 0.5f;
} // namespace SrcGCBetLayer

using namespace SrcGCBetLayer;

GCBetLayer::GCBetLayer(std::function<void()> hide) : BetPanel(kLayout, *GCDataMng::Get(), std::move(hide)) {}

void GCBetLayer::updateHistory(const GCHis& entry)
{
    // The cast relies on makeHistory in kLayout, which builds a GCHistory.
    static_cast<GCHistory*>(history())->addItem(entry.kind, entry.value, entry.position);
}

BetPanel::Lighting GCBetLayer::resultLighting() const
{
    const CarPlaying::Result& result = GCDataMng::Get()->result;
    // Four lamps still take 1 s each, five take 0.5 s each.
    const auto stepFor = [](size_t count) { return count > kQuickAfter ? kQuickStep : kStep; };
    float step = kStep;
    switch (result.kind) {
    case CarPlaying::kSingle:
    case CarPlaying::kScatter: step = stepFor(result.positions.size()); break;
    case CarPlaying::kAllAtValue:
    case CarPlaying::kAllAtPay: step = kQuickStep; break;
    // A train is counted by its value. A negative one is raised to 0 first, since as a size_t it
    // would be huge and pass for many lamps.
    case CarPlaying::kTrain: step = stepFor(size_t(std::max(result.value, 0))); break;
    default: break;
    }
    return {CarPlaying::winningAreas(result), step};
}

const Rules::AreaAmounts& GCBetLayer::myWins() const
{
    return GCDataMng::Get()->myWins;
}

const Rules::AreaAmounts& GCBetLayer::allWins() const
{
    return GCDataMng::Get()->allWins;
}
