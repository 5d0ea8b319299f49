#include "GameShark/GSBetLayer.h"

#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameShark/GSBetBG.h"
#include "GameShark/GSBetButton.h"
#include "GameShark/GSCountdown.h"
#include "GameShark/GSHistory.h"
#include "GameShark/GSSwitchBetButton.h"
#include "GameShark/SharkDataMng.h"
#include "Part/GlowNumber.h"
#include "Part/VipAddition.h"
#include "Part/WidgetKit.h"

namespace SrcGSBetLayer {
constexpr float kStackRowX = 393.5f;
constexpr float kStackStep = 80;
constexpr float kStackRowY = 516;

constexpr BetPanel::Places stackRow()
{
    BetPanel::Places places{};
    for (size_t place = 0; place < places.size(); ++place)
        places[place] = {kStackRowX + kStackStep * float(place), kStackRowY};
    return places;
}

const BetPanel::Layout kLayout{
    .names = {"image_gs_bet_species.png", {834.5, 492}},
    .stackPlaces = stackRow(),
    // The strip behind the stacks: BIRDS, the two sharks, BEASTS, the birds, and the beasts from the right.
    .stackPlaceOfArea = {4, 5, 6, 7, 11, 10, 9, 8, 1, 2, 0, 3},
    .makeBackground = []() -> BetPanelBG* { return new GSBetBG; },
    .makeButton = [](int area, std::function<void()> onBet) -> AreaButton* {
        return new GSBetButton(area, std::move(onBet));
    },
    .makeSwitch = []() -> ChipSwitch* { return new GSSwitchBetButton; },
    .makeCountdown = []() -> RoundCountdown* { return new GSCountdown(0, GSCountdown::kOnPanel, {}); },
    .makeHistory = []() -> RoundHistory* { return new GSHistory(GSHistory::kPanelCapacity); },
    .coverShownAtStart = true,
    .stripLeft = 300,
    .stripRight = 1334,
    .againFromLastBets = true,
    .autoBetAfter = 2,
    // The areas stand close together: a win rises above its area.
    .risingOffset = {0, 87},
    .corner =
        {
            .scoreFrame = {"image_gs_bet_score_bg.png", {469, 296}},
            .winFrame = {},
            .score = {"image_num_num_11.png", '0', 10, {569, 347}, {1, 0.5f}},
            .win = {"image_num_num_11.png", '0', 10, {569, 241}, {1, 0.5f}},
            .again = {"image_gs_bet_bt_again.png", 3, {1257, 312}},
            .clear = {"image_gs_bet_bt_clear.png", 3, {1257, 268}},
            .autoOff = {"image_gs_bet_bt_auto.png", 3, {1257, 224}},
            .autoOn = {"image_gs_bet_bt_cancelAuto.png", 3, {1257, 224}},
            .switchAt = {1140.5, 266},
            .cover = {332, 0, 1002, 394},
        },
};
const LabelAtlasInfo lbJackpot{"image_num_num_11.png", '0', 10, {569, 293}, {1, 0.5f}};
constexpr float kNumberWidth = 160;
constexpr Vec2 posVip{430, 272};
constexpr float kVipScale = 0.8f;
constexpr const char* kJackpotTimer = "UPJP";
constexpr float kJackpotSeconds = 1;
/// Without a bet on the golden shark, the line shows what ten of the room's largest chips would win.
constexpr int64_t kChipsOfAnExample = 10;
constexpr float kLightingStep = 1;
} // namespace SrcGSBetLayer

using namespace SrcGSBetLayer;

GSBetLayer::GSBetLayer(std::function<void()> hide) : BetPanel(kLayout, *SharkDataMng::Get(), std::move(hide))
{
    mJackpot = addChild(new GlowNumber(lbJackpot, 0));
    mJackpot->setMaxWidth(kNumberWidth);
    mVip = addChild(placed(scaled(new VipAddition(false, 0, 0), kVipScale), posVip));
    onVipChanged();
}

void GSBetLayer::scheduleJp()
{
    updateJp();
    schedule(kJackpotTimer, kJackpotSeconds, [this] { updateJp(); });
}

void GSBetLayer::updateJp()
{
    const SharkDataMng& game = *SharkDataMng::Get();
    int64_t bet = game.myBets[SharkPlaying::kGoldenShark];
    if (bet == 0 && !game.chips.empty())
        bet = kChipsOfAnExample * game.chips.back();
    if (game.state == BetBook::kBetting) {
        mJackpot->setNumber(uint64_t(bet * SharkPlaying::Client::getPersonalJPTimes()), false);
        return;
    }
    mJackpot->setNumber(uint64_t(bet * game.jpTimes), false);
    cancelTimer(kJackpotTimer);
}

void GSBetLayer::updateHistroy(int species)
{
    static_cast<GSHistory*>(history())->addItem(species);
}

void GSBetLayer::onVipChanged()
{
    const int level = DataMng::Get()->self->vipLevel;
    const int percent = GetVipJPAddition(level);
    mVip->setVisible(percent != 0);
    if (percent != 0)
        mVip->setVip(level, percent);
}

BetPanel::Lighting GSBetLayer::resultLighting() const
{
    const SharkPlaying::WinInfo& win = SharkDataMng::Get()->myWin;
    Rules::AreaSet areas;
    areas.set(size_t(win.animalSpecies));
    areas.set(SharkPlaying::IsBeast(win.animalSpecies) ? SharkPlaying::kAllBeasts : SharkPlaying::kAllBirds);
    if (win.hasShark)
        areas.set(size_t(win.sharkSpecies));
    return {areas, kLightingStep};
}

int64_t GSBetLayer::myTotalWin() const
{
    return SharkDataMng::Get()->myWin.totalWin;
}

/// The player's wins area by area, and all players' totals become the round's payout, as the stacks will show it.
void GSBetLayer::beforeResultShow()
{
    SharkDataMng& game = *SharkDataMng::Get();
    const SharkPlaying::WinInfo& win = game.myWin;
    const Rules::AreaSet lit = resultLighting().areas;
    for (int area = 0; area < Rules::kAreaCount; ++area) {
        const bool isShark = win.hasShark && area == win.sharkSpecies;
        mMyWins[area] = !lit.test(size_t(area)) ? 0 : isShark ? win.sharkWin : game.myBets[area] * game.pays[area];
        mAllWins[area] = lit.test(size_t(area)) ? game.allBets[area] * game.pays[area] : 0;
    }
    game.allBets = mAllWins;
    if (win.hasShark)
        background()->switchBG();
}
