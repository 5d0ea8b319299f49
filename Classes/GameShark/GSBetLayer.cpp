#include "GameShark/GSBetLayer.h"

#include "Audio.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameRound/BetControls.h"
#include "GameRound/GSBetedInfoNode.h"
#include "GameRound/PanelTouch.h"
#include "GameShark/GSBetBG.h"
#include "GameShark/GSBetButton.h"
#include "GameShark/GSCoinPanel.h"
#include "GameShark/GSCountdown.h"
#include "GameShark/GSHistory.h"
#include "GameShark/GSSwitchBetButton.h"
#include "GameShark/PayScore.h"
#include "GameShark/SharkDataMng.h"
#include "Part/BeginnerGuid.h"
#include "Part/RisingScore.h"
#include "Part/VipAddition.h"
#include "Part/WidgetKit.h"
#include "Rules/Amounts.h"

namespace SrcGSBetLayer {
const SpriteInfo spSpecies{"image_gs_bet_species.png", {834.5, 492}};
constexpr Vec2 posCoinPanel{469, 296};
constexpr Vec2 posSwitch{1140.5, 266};
const BetControls::Look kControls{
    .again = {"image_gs_bet_bt_again.png", 3, {1257, 312}},
    .clear = {"image_gs_bet_bt_clear.png", 3, {1257, 268}},
    .autoOff = {"image_gs_bet_bt_auto.png", 3, {1257, 224}},
    .autoOn = {"image_gs_bet_bt_cancelAuto.png", 3, {1257, 224}},
};
/// The stacks stand on the species strip, in the order of its icons: BIRDS, the two sharks, BEASTS, the birds, and
/// the beasts from the right.
constexpr float kStackRowX = 393.5f;
constexpr float kStackStep = 80;
constexpr float kStackRowY = 516;
constexpr int kStackPlaceOfArea[Rules::kAreaCount] = {4, 5, 6, 7, 11, 10, 9, 8, 1, 2, 0, 3};
/// The areas column by column from the left, the lower one first. Drawn in this order, and before what lies over
/// them, each kind of picture of every area joins one draw call: what the areas drawn so far cover never reaches the
/// next column.
constexpr int kAreasFromTheLeft[Rules::kAreaCount] = {0, 1, 2, 10, 3, 8, 7, 9, 6, 11, 5, 4};
/// The highest stack, and the amount below which none is that high. The highest stack's amount stays under the ring's
/// top row of lamps.
constexpr int64_t kStackChips = 14;
constexpr int64_t kStackFloor = 50;
constexpr Vec2 posVip{430, 272};
constexpr float kVipScale = 0.8f;
constexpr Color kCover{0, 0, 0, 102};
const Rect kCoverBox{332, 0, 1002, 394};
/// A touch above the areas between these slides the panel away.
constexpr PanelStrip kStrip{.left = 300, .right = 1334};
/// The close-bet hint stands over the panel's top, its arrow pointing up past the species into the strip, under the
/// ring's countdown.
constexpr Vec2 posGuideArrow{835, 505};
constexpr Vec2 posGuideMessage{835, 327};
constexpr float kSlideSeconds = 0.2f;
constexpr float kHiddenY = -750;
constexpr float kAutoBetAfter = 2;

constexpr const char* kJackpotTimer = "UPJP";
constexpr float kJackpotSeconds = 1;
/// Without a bet on the golden shark, the line shows what ten of the room's largest chips would win.
constexpr int64_t kChipsOfAnExample = 10;

// The result: the lit areas one a second, the win counted in, the score, and the payout.
constexpr float kFirstLit = 0.3f;
constexpr float kLitStep = 1;
constexpr float kRisingAfterLit = 0.3f;
constexpr Vec2 kRisingAboveArea{0, 87};
constexpr float kRisingTotalDelay = 0.3f;
constexpr Vec2 kRisingTotalAt{110, -56};
constexpr float kScoreAfterWin = 0.8f;
constexpr float kPayAfterScore = 3;
constexpr float kPayWithoutWin = 2.2f;
constexpr float kCoinsToPanelAfter = 1.5f;
constexpr int kCoinsToPanel = 10;
constexpr float kPaySoundSeconds = 1;
/// A bet sends one coin more for each chip past the smallest, and two for the smallest.
constexpr int kCoinsOfFirstChip = 2;
/// The coin sprays go over the panel.
constexpr int kPayScoreAboveZ = 10;

enum Z : int { kBoardZ = 0, kAreaZ = 1, kStackZ = 2, kCornerZ = 3, kCoverZ = 20, kCoinZ = 22 };
constexpr int kRisingZ = 23;
constexpr int kGuideZ = 100;
} // namespace SrcGSBetLayer

using namespace SrcGSBetLayer;

GSBetLayer::GSBetLayer(std::function<void()> hide) : mHide(std::move(hide))
{
    buildBoard();
    buildAreas();
    buildCorner();
    buildTouch();
    if (BeginnerGuid* guide =
            BeginnerGuid::showOnce(this, GuidSetting::WhereSharkCloseBet, posGuideMessage, posGuideArrow))
        guide->setZOrder(kGuideZ);
}

void GSBetLayer::buildBoard()
{
    mBackground = addChild(new GSBetBG, kBoardZ);
    addChild(LoadSprite(spSpecies), kBoardZ);
}

void GSBetLayer::buildAreas()
{
    for (const int area : kAreasFromTheLeft)
        mButtons[area] = addChild(new GSBetButton(area, [this, area] { onBetPlaced(area); }), kAreaZ);
    for (int place = 0; place < Rules::kAreaCount; ++place) {
        const auto area = size_t(std::ranges::find(kStackPlaceOfArea, place) - std::begin(kStackPlaceOfArea));
        const Vec2 at{kStackRowX + kStackStep * float(place), kStackRowY};
        mStacks.at(area) = addChild(placed(new GSBetedInfoNode(0, 0), at), kStackZ);
    }
    mCoins = addChild(new CoinShower(*SharkDataMng::Get(), stackPositions(), [this] { return mShown; }), kCoinZ);
}

void GSBetLayer::buildCorner()
{
    mCoinPanel = addChild(placed(new GSCoinPanel, posCoinPanel), kCornerZ);
    mSwitch = addChild(placed(new GSSwitchBetButton, posSwitch), kCornerZ);
    mControls =
        addChild(new BetControls(kControls, *SharkDataMng::Get(), true, [this] { updateLocalBets(); }), kCornerZ);
    mCountdown = addChild(new GSCountdown(0, GSCountdown::kOnPanel, mHide), kCornerZ);
    // The strip places its icons on the panel itself.
    mHistory = addChild(new GSHistory(GSHistory::kPanelCapacity), kCornerZ);
    mVip = addChild(placed(scaled(new VipAddition(false, 0, 0), kVipScale), posVip), kCornerZ);
    onVipChanged();
    mGrey = addChild(placed(new ColorLayer(kCover), kCoverBox.origin()), kCoverZ);
    mGrey->setSize(kCoverBox.size());
}

void GSBetLayer::buildTouch()
{
    addPanelTouch(
        mBackground, kStrip, kSlideSeconds, [this] { return mShown; }, mHide);
}

CoinShower::Places GSBetLayer::stackPositions() const
{
    CoinShower::Places places;
    for (int area = 0; area < Rules::kAreaCount; ++area)
        places[area] = mStacks[area]->position();
    return places;
}

void GSBetLayer::onBetPlaced(int area)
{
    mCoins->fly(mButtons[area]->position(), mStacks[area]->position(),
                SharkDataMng::Get()->chipIndex + kCoinsOfFirstChip);
    mControls->setClearEnabled(true);
}

void GSBetLayer::openBetting()
{
    stateOfBet();
    onTotalBetChange(false, false);
    enableBettedNodeEffect(true);
}

void GSBetLayer::stateOfBet()
{
    cancelAllTimers();
    stopPaySound();
    scheduleJp();
    mCountdown->setVisible(true);
    showGrey(false);
    mCoinPanel->setMyWin(0, false, false);
    for (GSBetButton* button : mButtons)
        button->normalMode();
    updatePayTable();
    if (Rules::sum32(SharkDataMng::Get()->lastBets) > 0)
        mControls->setAgainEnabled(true);
    // Switched on during a betting phase, it waits for the next one: the bets already placed stand.
    const bool autoBetWasOn = mControls->isAutoBet();
    scheduleOnce("OnAutoBet", kAutoBetAfter, [this, autoBetWasOn] {
        if (autoBetWasOn)
            mControls->autoBetAgain();
        updateLocalBets();
        DataMng::Get()->self->scoreChanged.emit();
    });
    updateLocalBets();
    // Betting opens on the score as it stands: whoever shows it takes it again.
    DataMng::Get()->self->scoreChanged.emit();
}

void GSBetLayer::closeBetting()
{
    stateOfWait();
    enableBettedNodeEffect(false);
}

void GSBetLayer::stateOfWait()
{
    showGrey(true);
    mControls->setClearEnabled(false);
    mControls->setAgainEnabled(false);
}

int64_t GSBetLayer::openResult()
{
    // The model has dropped the bets that the server did not confirm.
    updateLocalBets();
    return onTotalBetChange(false, false);
}

void GSBetLayer::setShowUp(bool show)
{
    if (show == mShown)
        return;
    mShown = show;
    stopAllActions();
    // A wide screen has moved the panel to its middle, and it slides there.
    run(moveTo(kSlideSeconds, {position().x, show ? 0 : kHiddenY}).eased(ease::cubicOut()));
}

void GSBetLayer::showGrey(bool on)
{
    mGrey->setVisible(on);
}

void GSBetLayer::updatePayTable()
{
    for (GSBetButton* button : mButtons)
        button->updateTimes();
    mSwitch->updateBet();
}

void GSBetLayer::updateLocalBets()
{
    for (GSBetButton* button : mButtons)
        button->updateBet();
}

int64_t GSBetLayer::onTotalBetChange(bool withMine, bool animated)
{
    const SharkDataMng& game = *SharkDataMng::Get();
    Rules::AreaAmounts amounts = game.allBets;
    if (withMine)
        for (int area = 0; area < Rules::kAreaCount; ++area)
            amounts[area] = std::max(amounts[area], game.myBets[area]);
    const int64_t top = std::max(kStackFloor, *std::ranges::max_element(amounts));
    int64_t total = 0;
    for (int area = 0; area < Rules::kAreaCount; ++area) {
        const int64_t chips = amounts[area] * kStackChips / top;
        if (animated)
            mStacks[area]->updateDataActive(int(chips), amounts[area]);
        else
            mStacks[area]->updateData(uint64_t(std::max<int64_t>(chips, 0)), amounts[area]);
        total += amounts[area];
    }
    return total;
}

void GSBetLayer::enableBettedNodeEffect(bool on)
{
    for (GSBetedInfoNode* stack : mStacks)
        stack->showEffect(on);
}

void GSBetLayer::updateHistroy(int species)
{
    mHistory->addItem(species);
}

void GSBetLayer::updateMyScore()
{
    mCoinPanel->setMyTotal(uint64_t(std::max<int64_t>(DataMng::Get()->self->getScoreShow(), 0)), true);
}

void GSBetLayer::onVipChanged()
{
    const int level = DataMng::Get()->self->vipLevel;
    const int percent = GetVipJPAddition(level);
    mVip->setVisible(percent != 0);
    if (percent != 0)
        mVip->setVip(level, percent);
}

void GSBetLayer::scheduleJp()
{
    updateJp();
    schedule(kJackpotTimer, kJackpotSeconds, [this] { updateJp(); });
}

int64_t GSBetLayer::jackpotBet()
{
    const SharkDataMng& game = *SharkDataMng::Get();
    const int64_t bet = game.myBets[SharkPlaying::kGoldenShark];
    return bet == 0 && !game.chips.empty() ? kChipsOfAnExample * game.chips.back() : bet;
}

void GSBetLayer::updateJp()
{
    const SharkDataMng& game = *SharkDataMng::Get();
    const int64_t bet = jackpotBet();
    if (game.state == BetBook::kBetting) {
        mCoinPanel->setJackpot(uint64_t(bet * SharkPlaying::Client::getPersonalJPTimes()));
        return;
    }
    mCoinPanel->setJackpot(uint64_t(bet * game.jpTimes));
    cancelTimer(kJackpotTimer);
}

GSBetLayer::Outcome GSBetLayer::outcome() const
{
    const SharkDataMng& game = *SharkDataMng::Get();
    const SharkPlaying::WinInfo& win = game.myWin;
    Outcome result;
    result.animal = win.animalSpecies;
    result.group = SharkPlaying::IsBeast(win.animalSpecies) ? SharkPlaying::kAllBeasts : SharkPlaying::kAllBirds;
    if (win.hasShark) {
        result.shark = win.sharkSpecies;
        result.lit.set(size_t(result.shark));
        result.wins[size_t(result.shark)] = win.sharkWin;
    }
    for (const int area : {result.group, result.animal}) {
        result.lit.set(size_t(area));
        result.wins[size_t(area)] = game.myBets[size_t(area)] * game.pays[size_t(area)];
    }
    result.total = win.totalWin;
    result.stake = Rules::sum32(game.myBets);
    return result;
}

float GSBetLayer::stateOfResult()
{
    Audio::getInstance()->playMusic("sound_shark_background_turnning.mp3");
    if (SharkDataMng::Get()->state != BetBook::kResult)
        return 0;
    showGrey(false);
    mCountdown->setVisible(false);
    mControls->setClearEnabled(false);
    mControls->setAgainEnabled(false);
    const Outcome result = outcome();
    if (result.shark >= 0)
        mBackground->switchBG();
    return _showBtnFrame(result);
}

/// The lit areas one after another, a second apart; the others grey at once.
float GSBetLayer::_showBtnFrame(const Outcome& result)
{
    float at = kFirstLit;
    for (int area = 0; area < Rules::kAreaCount; ++area) {
        GSBetButton* button = mButtons[area];
        if (!result.lit.test(size_t(area))) {
            button->greyMode();
            continue;
        }
        const int64_t win = result.wins[size_t(area)];
        button->winMode(long(win), at);
        if (win != 0)
            addChild(new RisingScore(uint64_t(win), at + kRisingAfterLit, button->position() + kRisingAboveArea,
                                     Anchor::kMiddle),
                     kRisingZ);
        at += kLitStep;
    }
    if (result.total != 0)
        scheduleOnce("GlowWinLabel", at, [this, result] { glowWinLabel(result); });
    else
        scheduleOnce("PayCoin", at + kPayWithoutWin, [this, result] { _payCoin(result); });
    return at;
}

/// The total win glows, and then the score that the player sees takes the round's result in.
void GSBetLayer::glowWinLabel(const Outcome& result)
{
    mCoinPanel->setMyWin(uint64_t(result.total), true, false);
    addChild(new RisingScore(uint64_t(result.total), kRisingTotalDelay, mCoinPanel->position() + kRisingTotalAt,
                             Anchor::kRight),
             kRisingZ);
    scheduleOnce("GlowTotalLabel", kScoreAfterWin, [this, result] {
        DataMng::Get()->self->announceScoreVar(result.total - result.stake);
        scheduleOnce("PayCoin", kPayAfterScore, [this, result] { _payCoin(result); });
    });
}

/// All players' totals become the round's payout on the winning areas, whose stacks grow to it while the losing ones
/// go, and the coins of every stack gather on each winner.
void GSBetLayer::_payCoin(const Outcome& result)
{
    SharkDataMng& game = *SharkDataMng::Get();
    for (int area = 0; area < Rules::kAreaCount; ++area)
        game.allBets[area] = result.lit.test(size_t(area)) ? game.allBets[area] * game.pays[area] : 0;

    const CoinShower::Places stacks = stackPositions();
    std::vector<int> winners{result.animal};
    if (result.shark >= 0)
        winners.push_back(result.shark);
    winners.push_back(result.group);
    if (engine::Node* parent = this->parent())
        for (const int area : winners)
            parent->addChild(new PayScore(stacks[size_t(area)], stacks), zOrder() + kPayScoreAboveZ);

    scheduleOnce("Pay", kCoinsToPanelAfter, [this, result] { pay(result); });
    onTotalBetChange(false, true);
}

/// The player's own share flies from the stacks that paid it to the coin panel.
void GSBetLayer::pay(const Outcome& result)
{
    const SharkDataMng& game = *SharkDataMng::Get();
    if (result.total != 0) {
        const Vec2 panel = mCoinPanel->getWinPosition();
        if (game.myBets[size_t(result.animal)] != 0)
            mCoins->fly(mStacks[result.animal]->position(), panel, kCoinsToPanel);
        if (game.myBets[size_t(result.group)] != 0)
            mCoins->fly(mStacks[result.group]->position(), panel, kCoinsToPanel);
        if (result.shark >= 0 && game.myWin.sharkWin != 0)
            mCoins->fly(mStacks[result.shark]->position(), panel, kCoinsToPanel);
    }
    mCountdown->setVisible(true);
    stopPaySound();
    mPaySound = Audio::getInstance()->play("sound_shark_bets.mp3");
    scheduleOnce("PayCoinSound", kPaySoundSeconds, [this] { stopPaySound(); });
}

void GSBetLayer::stopPaySound()
{
    if (mPaySound > 0)
        Audio::getInstance()->stop(unsigned(std::exchange(mPaySound, 0)));
}

void GSBetLayer::onExitStarted()
{
    stopPaySound();
    RoundPanel::onExitStarted();
}
