#include "GameForest/FPBetLayer.h"

#include "GameForest/FPDataMng.h"

namespace SrcFPBetLayer {
/// The most icons along the top of the panel.
constexpr int kHistoryLength = 15;

const BetPanel::Layout kLayout{
    .names = {"image_game_forest_bet_names.png", {833, 511}},
    // Beasts run from right to left; within a beast the colours run from left to right.
    .stackPlaces = {{{392, 536},
                     {468, 536},
                     {544, 536},
                     {635, 536},
                     {711, 536},
                     {787, 536},
                     {878, 536},
                     {954, 536},
                     {1030, 536},
                     {1119, 536},
                     {1195, 536},
                     {1271, 536}}},
    .stackPlaceOfArea = {9, 6, 3, 0, 10, 7, 4, 1, 11, 8, 5, 2},
    .makeBackground = []() -> BetPanelBG* { return new FPBetBG; },
    .makeButton = [](int area, std::function<void()> onPlaced) -> AreaButton* {
        return new FPBetButton(area, std::move(onPlaced));
    },
    .makeSwitch = []() -> ChipSwitch* { return new FPSwitchBetButton; },
    .makeCountdown = []() -> RoundCountdown* { return new FPCountdown(0, FPCountdown::kOnPanel, {}); },
    .makeHistory = []() -> RoundHistory* { return new FPHistory(true, kHistoryLength); },
    // Betting is closed until the first round's pays have blinked.
    .coverShownAtStart = true,
    .stripLeft = 300,
    .stripRight = 1334,
    .againFromLastBets = true,
    .winsShareTheirSum = true,
};
/// The areas that a result lights come one a second.
constexpr float kLightingStep = 1;
} // namespace SrcFPBetLayer

using namespace SrcFPBetLayer;

FPBetLayer::FPBetLayer(std::function<void()> onHide) : BetPanel(kLayout, *FPDataMng::Get(), std::move(onHide)) {}

void FPBetLayer::updateHistory(uint8_t code)
{
    static_cast<FPHistory*>(history())->addItem(code);
}

BetPanel::Lighting FPBetLayer::resultLighting() const
{
    return {FPPlaying::winningAreas(FPDataMng::Get()->result), kLightingStep};
}

const Rules::AreaAmounts& FPBetLayer::myWins() const
{
    return FPDataMng::Get()->myWin;
}

const Rules::AreaAmounts& FPBetLayer::allWins() const
{
    return FPDataMng::Get()->allWin;
}

void FPBetLayer::beforeResultShow()
{
    if (FPDataMng::Get()->result.special != FPPlaying::kNormal)
        background()->switchBG();
}
