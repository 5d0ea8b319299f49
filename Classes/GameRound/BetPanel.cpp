/*
 * Builds the panel's nodes from the layout and plays a round on them through named timers. During
 * betting the stacks are refilled from the book's totals, while the buttons show the player's own
 * bets. At the result stateOfResult() lights the areas, then a chain of timers runs: glowWin(),
 * glowScore() and _payCoin(), where a round without a win goes straight to _payCoin(). Each step
 * schedules the next, so a delay changed early in the chain moves all that follows. The book and
 * the player's record are shared with other code and are read afresh at most steps.
 */
#include "GameRound/BetPanel.h"

#include "Audio.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameRound/BetBook.h"
#include "GameRound/PanelTouch.h"
#include "Part/BeginnerGuid.h"
#include "Part/GlowNumber.h"
#include "Part/RisingScore.h"
#include "Part/WidgetKit.h"
#include "velk/Log.h"

namespace SrcBetPanel {
constexpr float kNumberWidth = 160;
constexpr float kPayBlinkSeconds = 2;
constexpr Color kCover{0, 0, 0, 102};
constexpr uint8_t kOpacity = 204;
/// The close-bet hint stands over the panel's top row, its arrow beside it pointing up at the tab on the right.
constexpr Vec2 posGuideArrow{1075, 500};
constexpr Vec2 posGuideMessage{650, 400};

enum Z : int { kBoardZ = 0, kMenuZ = 1, kHistoryZ = 1, kGuideZ = 100 };

constexpr float kSlideSeconds = 0.2f;
constexpr float kHiddenY = -750;
constexpr float kBadgeDelay = 0.3f;
constexpr float kRisingDelay = 0.6f;
constexpr float kScoreAfterWin = 0.8f;
constexpr float kPayAfterScore = 3;
constexpr float kPayWithoutWin = 2.2f;
constexpr float kUsersAfterPay = 1.5f;
/// The areas show the player's bets again once the new pays have blinked on them.
constexpr float kBetsAfterPays = 2;
/// A bet sends one coin more for each chip past the smallest.
constexpr int kCoinsOfFirstChip = 1;
} // namespace SrcBetPanel

using namespace SrcBetPanel;

// The layout and the book are kept as references, so both must outlive the panel.
BetPanel::BetPanel(const Layout& layout, BetBook& book, std::function<void()> hide)
    : mLayout(layout), mBook(book), mHide(std::move(hide))
{
    buildBoard();
    buildAreas();
    buildButtons();
    mSwitch = addChild(placed(layout.makeSwitch(), layout.corner.switchAt), kMenuZ);
    buildStacks();
    mCountdown = addChild(layout.makeCountdown());
    mHistory = addChild(layout.makeHistory(), kHistoryZ);
    mGrey = addChild(placed(new ColorLayer(kCover), layout.corner.cover.origin()), layout.coverZ);
    mGrey->setSize(layout.corner.cover.size());
    // Must come after buildStacks(): stackPositions() reads the stack nodes, whose pointers are
    // null until then.
    mCoins = addChild(new CoinShower(
                          book, stackPositions(), [this] { return mShown; }, layout.fewestListFlights),
                      layout.coinZ);
    buildTouch();
    setOpacity(kOpacity);
    buildGuide();
    showGrey(layout.coverShownAtStart);
}

void BetPanel::buildBoard()
{
    mBetBG = addChild(mLayout.makeBackground(), kBoardZ);
    addChild(LoadSprite(mLayout.names), kBoardZ);
    const Corner& corner = mLayout.corner;
    addChild(LoadSprite(corner.scoreFrame), kBoardZ);
    if (!corner.winFrame.image.empty())
        addChild(LoadSprite(corner.winFrame), kBoardZ);
    // A negative score would become a huge number in the unsigned cast, so it starts as 0.
    mScoreNum = addChild(new GlowNumber(corner.score, uint64_t(std::max<int64_t>(DataMng::Get()->self->score, 0))));
    mWinNum = addChild(new GlowNumber(corner.win, 0));
    mScoreNum->setMaxWidth(kNumberWidth);
    mWinNum->setMaxWidth(kNumberWidth);
}

void BetPanel::buildAreas()
{
    for (int area = 0; area < Rules::kAreaCount; ++area) {
        // The coins and the controls do not exist yet while the buttons are built. The callback
        // reads both members when it runs, so a button must not call it from its constructor.
        const auto onBet = [this, area] {
            mCoins->fly(mButtons[area]->position(), mStacks[area]->position(), mBook.chipIndex + kCoinsOfFirstChip);
            mControls->setClearEnabled(true);
        };
        // With the default layout area 0 lies at z 13 and area 11 at 13 - 11 = 2, both below the
        // cover at 20.
        mButtons[area] = addChild(mLayout.makeButton(area, onBet), mLayout.firstButtonZ + area * mLayout.buttonZStep);
    }
}

void BetPanel::buildButtons()
{
    const Corner& corner = mLayout.corner;
    mControls = addChild(new BetControls({corner.again, corner.clear, corner.autoOff, corner.autoOn}, mBook,
                                         mLayout.againFromLastBets, [this] { updateAllBet(); }),
                         kMenuZ);
}

void BetPanel::buildStacks()
{
    for (int area = 0; area < Rules::kAreaCount; ++area)
        mStacks[area] =
            addChild(placed(new GSBetedInfoNode(0, 0), mLayout.stackPlaces.at(mLayout.stackPlaceOfArea[area])));
}

void BetPanel::buildTouch()
{
    addPanelTouch(
        mBetBG, {mLayout.stripLeft, mLayout.stripRight}, kSlideSeconds, [this] { return mShown; }, mHide);
}

void BetPanel::buildGuide()
{
    if (BeginnerGuid* guide = BeginnerGuid::showOnce(this, GuidSetting::WhereCloseBet, posGuideMessage, posGuideArrow))
        guide->setZOrder(kGuideZ);
}

BetPanel::Places BetPanel::stackPositions() const
{
    Places places;
    for (int area = 0; area < Rules::kAreaCount; ++area)
        places[area] = mStacks[area]->position();
    return places;
}

void BetPanel::setShowUp(bool shown)
{
    if (shown == mShown)
        return;
    mShown = shown;
    // Ends a slide still under way, so that a quick reversal does not leave two moves working on
    // the same position.
    stopAllActions();
    run(moveTo(kSlideSeconds, {0, shown ? 0 : kHiddenY}).eased(ease::cubicOut()));
}

void BetPanel::prepareRound()
{
    // The braces pass an empty callback and so pick the overload that also returns the areas to
    // their betting look. Being empty, it starts no "End" timer.
    updatePayTable({});
    updateAllBet();
    onTotalBetChange(true, false);
    updateWinScore(0);
    showGrey(false);
}

void BetPanel::openBetting()
{
    normalAllBet();
    // With no delay in the layout, an automatic bet is placed inside this call, so the stacks
    // filled further down already count it.
    stateOfBet();
    updatePayTable();
    flyCoinFromUserList(true);
    scheduleOnce("OnUpdateBet", kBetsAfterPays, [this] { updateAllBet(); });
    onTotalBetChange(true, false);
    enableBettedNodeEffect(true);
}

int64_t BetPanel::countBets()
{
    return onTotalBetChange(true, true);
}

void BetPanel::closeBetting()
{
    flyCoinFromUserList(false);
    enableBettedNodeEffect(false);
}

int64_t BetPanel::openResult()
{
    updateAllBet();
    return onTotalBetChange(false, false);
}

void BetPanel::stateOfBet()
{
    mCountdown->setVisible(true);
    // Only enables the button; closeForResult() is what turned it off. Without last bets it stays
    // as it was.
    if (Rules::sum32(mBook.lastBets) != 0)
        mControls->setAgainEnabled(true);
    if (mLayout.autoBetAfter > 0)
        scheduleOnce("OnAutoBet", mLayout.autoBetAfter, [this] {
            // The delayed bet comes after the signal at the end of stateOfBet() has gone out, so
            // the areas and the score have to be refreshed once more here.
            mControls->autoBetAgain();
            updateAllBet();
            DataMng::Get()->self->scoreChanged.emit();
        });
    else
        mControls->autoBetAgain();
    // Betting opens on the score as it stands: whoever shows it takes it again, and the round sends the bets it holds.
    DataMng::Get()->self->scoreChanged.emit();
    updateAllBet();
    updateWinScore(0);
}

BetPanel::StackShare BetPanel::stackShare(bool withMine) const
{
    StackShare share{mBook.allBets};
    // Takes the larger amount instead of adding, because the server's total may already hold the
    // player's bets. A total of 500 with 200 of the player's stays 500, and a total of 0 shows
    // 200.
    if (withMine)
        for (int area = 0; area < Rules::kAreaCount; ++area)
            share.amounts[area] = std::max(share.amounts[area], mBook.myBets[area]);
    // The floor keeps small bets from filling a stack: with a floor of 50 and a highest bet of 20,
    // a full stack still stands for 50.
    share.top = std::max(mLayout.betFloor, *std::ranges::max_element(share.amounts));
    return share;
}

int64_t BetPanel::myTotalWin() const
{
    return Rules::sum32(myWins());
}

int64_t BetPanel::onTotalBetChange(bool withMine, bool countUp)
{
    const auto [amounts, top] = stackShare(withMine);
    int64_t total = 0;
    for (int area = 0; area < Rules::kAreaCount; ++area) {
        // Multiplies before dividing, since whole-number division would lose the share: 20 x 11 /
        // 50 gives 4 chips, while 20 / 50 alone is 0. The test on top avoids a division by zero
        // when a layout has no floor and nobody has bet.
        const int64_t chips = top > 0 ? amounts[area] * mLayout.betChips / top : 0;
        if (countUp)
            mStacks[area]->updateDataActive(int(chips), amounts[area]);
        else
            mStacks[area]->updateData(uint64_t(std::max<int64_t>(chips, 0)), amounts[area]);
        total += amounts[area];
    }
    return total;
}

void BetPanel::updateAllBet()
{
    for (AreaButton* button : mButtons)
        button->updateBet();
}

void BetPanel::normalAllBet()
{
    for (AreaButton* button : mButtons)
        button->normalMode();
}

void BetPanel::updatePayTable()
{
    for (AreaButton* button : mButtons)
        button->updateTimes();
    mSwitch->updateBet();
}

void BetPanel::updatePayTable(std::function<void()> then)
{
    for (AreaButton* button : mButtons) {
        button->updateTimes(bool(then));
        button->normalMode();
    }
    if (then)
        scheduleOnce("End", kPayBlinkSeconds, std::move(then));
    mSwitch->updateBet();
}

void BetPanel::enableBettedNodeEffect(bool on)
{
    for (GSBetedInfoNode* stack : mStacks)
        stack->showEffect(on);
}

void BetPanel::updateMyScore()
{
    mScoreNum->setNumber(uint64_t(DataMng::Get()->self->getScoreShow()), true);
}

void BetPanel::updateWinScore(long win)
{
    mWinNum->setNumber(uint64_t(std::max(win, 0L)), win != 0);
}

void BetPanel::updateTotalWin()
{
    const Rules::AreaAmounts& wins = allWins();
    // Wins of 300 and 100 with 11 chips give stacks of 11 and 3 when measured against the largest,
    // but 8 and 2 when measured against their sum of 400.
    const int64_t share = mLayout.winsShareTheirSum ? Rules::sum(wins) : *std::ranges::max_element(wins);
    // At least 1, so that a round in which no area won does not divide by zero.
    const int64_t top = std::max<int64_t>(1, share);
    for (int area = 0; area < Rules::kAreaCount; ++area)
        mStacks[area]->updateData(uint64_t(std::max<int64_t>(wins[area] * mLayout.winChips / top, 0)), wins[area]);
}

float BetPanel::stateOfResult()
{
    // Outside the result phase nothing is closed or lit and no payout timer starts.
    if (mBook.state != BetBook::kResult)
        return 0;
    closeForResult();
    showGrey(false);
    beforeResultShow();
    return _showBtnFrame();
}

void BetPanel::closeForResult()
{
    mCountdown->setVisible(false);
    mControls->setClearEnabled(false);
    mControls->setAgainEnabled(false);
}

float BetPanel::_showBtnFrame()
{
    const Lighting lighting = resultLighting();
    const Rules::AreaAmounts& wins = myWins();
    // Start time of the next lit area; dark areas add nothing. With three lit areas and a step of
    // 1 the badges come at 0.3, 1.3 and 2.3 s, and the method returns 3.
    float t = 0;
    for (int area = 0; area < Rules::kAreaCount; ++area) {
        AreaButton* button = mButtons[area];
        if (!lighting.areas.test(size_t(area))) {
            button->greyMode();
            continue;
        }
        button->winMode(long(wins[area]), t + kBadgeDelay);
        if (wins[area] != 0)
            addChild(new RisingScore(uint64_t(wins[area]), t + kRisingDelay, button->position() + mLayout.risingOffset,
                                     Anchor::kMiddle),
                     mLayout.risingZ);
        t += lighting.step;
    }

    const int64_t win = myTotalWin();
    const int64_t stake = Rules::sum32(mBook.myBets);
    // The win and the stake are captured by value here, because the timers fire later, when the
    // book may already hold other bets.
    if (win != 0)
        scheduleOnce("GlowWinLabel", t, [this, win, stake] { glowWin(win, stake); });
    else
        scheduleOnce("PayCoin", t + kPayWithoutWin, [this] {
            trace();
            _payCoin();
        });
    return t;
}

void BetPanel::glowWin(int64_t win, int64_t stake)
{
    trace();
    updateWinScore(long(win));
    addChild(new RisingScore(uint64_t(win), kBadgeDelay, mWinNum->position(), Anchor::kLeft), mLayout.risingZ);
    scheduleOnce("GlowScoreLabel", kScoreAfterWin, [this, win, stake] { glowScore(win, stake); });
    Audio::getInstance()->play("sound_flush_bet_score.mp3");
}

void BetPanel::glowScore(int64_t win, int64_t stake)
{
    trace();
    // Announces the net result: a win of 500 on a stake of 200 gives 300, and a win below the
    // stake gives a negative number.
    DataMng::Get()->self->announceScoreVar(win - stake);
    Audio::getInstance()->play("sound_flush_bet_score.mp3");
    scheduleOnce("PayCoin", kPayAfterScore, [this] { _payCoin(); });
}

void BetPanel::_payCoin()
{
    trace();
    // From here the stacks stand for wins instead of bets, before coins gather on the winning
    // ones.
    updateTotalWin();
    trace();
    mCoins->gather(allWins());
    trace();
    // Copies both sets of wins now, so that the flights 1.5 s later pay out this round even if the
    // game's result has changed by then.
    scheduleOnce("FlyCoinToUsers", kUsersAfterPay, [this, mine = myWins(), all = allWins()] {
        trace();
        mCoins->payOut(mine, all, mWinNum->position(), [this] { trace(); });
        // Brings back the countdown that closeForResult() hid.
        mCountdown->setVisible(true);
    });
}

// The default argument is evaluated where trace() is called, so the logged line is that of the
// payout step and not of this method.
void BetPanel::trace(std::source_location where) const
{
    if (mLayout.tracesPayout)
        velk::Log::Verbose(velk::kTraceTag, "%s %d", where.file_name(), int(where.line()));
}
