/*
 * Runs the cow table as a loop of repeating timers that poll DNDataMng's state. startBetState
 * shows betting until _betTick sees the phase change, startSyncLastBet waits while betting is
 * closed, and startRunResult shows the result until _runResultTick returns to startBetState. Each
 * of these ticks cancels its own timer before it starts the next stage. Within the result,
 * one-shot timers lead from payCoins through payHeaps and payPlayers to endPayment. Touches go to
 * doBetAt at once, and the bets are sent by DoSyncDNBet on the ticks and at the close.
 */
#include "GameCow/DNMain.h"

#include "Audio.h"
#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/Rooms.h"
#include "GameCow/DNBetArea.h"
#include "GameCow/DNCards.h"
#include "GameCow/DNCoinsHeap.h"
#include "GameCow/DNDataMng.h"
#include "GameCow/DNHistory.h"
#include "GameCow/DNJP.h"
#include "GameCow/DNNumber.h"
#include "GameCow/DNSrc.h"
#include "GameCow/DNTime.h"
#include "GameCow/DNUserList.h"
#include "GameScene.h"
#include "Menu/MenuNotice.h"
#include "NoticeLayer.h"
#include "Part/ButtonCrate.h"
#include "Part/ShopButtons.h"
#include "Part/SideMenu.h"
#include "Part/TextButton.h"
#include "Part/WidgetKit.h"
#include "Rules/Amounts.h"
#include "velk/Convert.h"
#include "velk_engine2dx/Kit.h"

namespace DNSrc {
/// The table's picture is as wide as the widest screen, and stands at the table's top right.
const SpriteInfo bg_area{"dn_main_bg.png", {1334, 750}, Anchor::kTopRight};
const std::array<SpriteInfo, 4> head_banker{{
    {"dn_head_banker0.png", {710, 692}},
    {"dn_head_banker1.png", {710, 692}},
    {"dn_head_banker2.png", {710, 692}},
    {"dn_head_banker3.png", {710, 692}},
}};
const ButtonInfo3 bt_switch{"dn_bet_bt1.png", 3};
const ButtonInfo3 bt_switch1{"dn_bet_bt2.png", 3};
constexpr std::array<Vec2, DNMain::kChipButtons> bt_switch_pos{{{660, 46}, {832, 46}, {1008, 46}, {1182, 46}}};
const ButtonInfo3 bt_clear{"dn_bet_bt0.png", 3, {482, 46}};
const ButtonInfo3 his_bt{"dn_his_bt.png", 2, {1275, 693}};
constexpr Vec2 posStore{517, 696};
constexpr Vec2 posCrate{395, 696};
/// On the table's top left, under the crate: it covers no row of the list at the screen's left, and the line that it
/// shows of a new message runs over the table's top, short of the jackpot and of the banker's hand.
constexpr Vec2 posChat{440, 600};
constexpr int kButtonFontSize = 24;
constexpr uint32_t kChipTextRgba = 0x336666FF;
} // namespace DNSrc

namespace SrcDNMain {
constexpr float kTickSeconds = 1;
constexpr float kStartTickSeconds = 0.5f;
/// With less left of betting the cards are laid at once, and the table shows what lies on it.
constexpr int kSecondsToDeal = 4;
/// The banker's hand is dealt first, then the areas' from the left.
constexpr float kBankerDealDelay = 0;
constexpr std::array<float, NNPLaying::kAreaCount> kDealDelays{2.0f, 1.5f, 1.0f, 0.5f};
/// Area 3 is opened first, a hand each 1.5 s; each shows its result half a second after its banner.
constexpr float kHandAfterHand = 1.5f;
constexpr std::array<float, NNPLaying::kAreaCount> kWinDelays{7.7f, 6.2f, 4.7f, 3.2f};
// The same moment as area 0's result, the last of the four, so the chips start to move when every
// hand has been shown. A change of pace in kWinDelays has to be carried over here.
constexpr float kPayDelay = 7.7f;
constexpr float kHeapFlightSeconds = 2;
constexpr float kPlayersAfterWins = 1;
/// A roll reaches its value in five ticks, or twenty for a larger change.
constexpr int64_t kFastRoll = 5;
constexpr int64_t kSlowRoll = 20;
// The bounds keep the integer step from becoming 0: the smallest rolled change, 5, gives 5 / 5 =
// 1, and the smallest slow one, 20, gives 20 / 20 = 1.
constexpr int64_t kNoRollBelow = 4;
constexpr int64_t kSlowRollAbove = 19;
constexpr float kNoticeSeconds = 0.5f;
constexpr float kBlinkSeconds = 1;
constexpr int kNoticeZ = 100;
constexpr int kSideMenuZ = 1;

constexpr const char* kStartTimer = "START";
constexpr const char* kBetTimer = "BET_STATE";
constexpr const char* kSyncTimer = "SYNC_LAST";
constexpr const char* kResultTimer = "RUN_RES";
} // namespace SrcDNMain

using namespace SrcDNMain;

// The cow table sends nobody away: not for a score above the room's, nor for rounds without a bet. A player may watch
// it for as long as they like, so it neither asks whether the player leaves nor counts the rounds sat out.
DNMain::DNMain() : RoundMainLayer(*DNDataMng::Get(), CRoomBase::kNoMaxScore), mGame(*DNDataMng::Get())
{
    // The chat belongs to the scene's notice layer and not to mTable, so the table's shift is
    // added by hand.
    if (GameScene::Get())
        GameScene::Get()->noticeLayer()->showChat(true, DNSrc::posChat + Vec2{ccex::P::width() - kMinDesignWidth, 0});

    // Has to come first: the other builders put their nodes on mTable, and buildHands passes its
    // position to the heaps.
    buildTable();
    buildButtons();
    buildAreas();
    mUserList = addChild(new DNUserList);
    mUserList->initList();
    mUserList->updateMyScore();
    addChild(new SideMenu([] { return true; }), kSideMenuZ);
    buildHands();
    buildCorners();
    onUpdateAvatarMark();
}

void DNMain::buildTable()
{
    mTable = addChild(new Node);
    // On a wider screen the whole table moves right by the extra width, and its children keep the
    // coordinates of the narrowest one.
    mTable->setPosition({ccex::P::width() - kMinDesignWidth, 0});
    mTable->addChild(LoadSprite(DNSrc::bg_area));
    mTable->addChild(LoadSprite(DNSrc::head_banker.front()));
}

void DNMain::buildButtons()
{
    for (int i = 0; i < kChipButtons; ++i) {
        ButtonInfo3 look = DNSrc::bt_switch;
        look.position = DNSrc::bt_switch_pos.at(size_t(i));
        mChipButtons.at(size_t(i)) = mTable->addChild(new TextButton(
            look, velk::NumToString(mGame.getChipAt(i)), DNSrc::kButtonFontSize,
            [this, i] {
                if (i != mSelected)
                    selectButton(i);
            },
            DNSrc::kChipTextRgba));
    }
    // The selected chip outlives the room, and may be past the buttons of this one.
    mSelected = std::clamp(mGame.chipIndex, 0, kChipButtons - 1);
    // Gives the chosen button its look, and writes the clamped index back to the data, where
    // doBetAt reads it.
    selectButton(mSelected);
}

void DNMain::buildAreas()
{
    mCancelButton = mTable->addChild(
        new TextButton(DNSrc::bt_clear, TextMng::get("DNCancelBets"), DNSrc::kButtonFontSize, [this] { onCancel(); }));
    for (int i = 0; i < NNPLaying::kAreaCount; ++i)
        mAreas.at(size_t(i)) = mTable->addChild(new DNBetArea(i, [this, i] { _onAreaTouched(i); }));
}

void DNMain::buildHands()
{
    for (int i = 0; i < NNPLaying::kAreaCount; ++i)
        mHands.at(size_t(i)) = mTable->addChild(new DNCards(i));
    mBankerHand = mTable->addChild(new DNCards(DNCards::kBanker));
    mCountdown = mTable->addChild(new DNTime);
    Menu* menu = mTable->addChild(CreateMenu());
    menu->addChild(LoadButton(DNSrc::his_bt))->setCallback([] { GameScene::ShowMenu(new DNHistory); });
    // A child of the layer and not of the table, because chips also fly to the player list, which
    // stands outside the table. The table's position is handed over for the points that lie on it.
    mHeaps = addChild(new DNCoinsHeap(mTable->position()));
    mJackpot = mTable->addChild(new DNJP);
}

void DNMain::buildCorners()
{
    if (!RemoteConfig::Get()->k_no_store)
        mStoreButton = mTable->addChild(placed(new ButtonStore, DNSrc::posStore));
    mCrateButton = mTable->addChild(placed(new ButtonCrate, DNSrc::posCrate));
    mCrateButton->setName("ButtonCrate");
}

// A player who arrives during betting joins at once. In any other phase the table shows a notice
// and _startTick looks for the next betting phase twice a second.
void DNMain::onEnterFinished()
{
    RoundMainLayer::onEnterFinished();
    if (mGame.state == DNDataMng::kBetting) {
        mMidJoin = false;
        startBetState();
        return;
    }
    // The notice belongs to the layer, and goes with it if the player leaves before the round is over.
    mMidJoin = true;
    mLateNotice = addChild(new MenuNotice(TextMng::get("OutAwardsAndWaitForNext"), 0), kNoticeZ);
    schedule(kStartTimer, kStartTickSeconds, [this] { _startTick(); });
}

void DNMain::_startTick()
{
    if (mGame.state != DNDataMng::kBetting)
        return;
    cancelTimer(kStartTimer);
    // The member is emptied in the same step, so no pointer to the removed notice stays behind.
    if (mLateNotice)
        std::exchange(mLateNotice, nullptr)->removeFromParent();
    mMidJoin = false;
    startBetState();
}

// Also called with the index already selected, when the buttons are built. The old button is reset
// before the new one is lit; in the reverse order that call would leave the button unlit.
void DNMain::selectButton(int index)
{
    Audio::getInstance()->play("sound_bet_hitted.mp3");
    ResetButton(mChipButtons.at(size_t(mSelected))->item(), DNSrc::bt_switch);
    ResetButton(mChipButtons.at(size_t(index))->item(), DNSrc::bt_switch1);
    mSelected = index;
    mGame.chipIndex = index;
}

// Sets the shown bets to 0 and puts the highlights out. With blink it also hides the last results
// and lets all areas pulse as an invitation to bet, until updateMyBetAt stops them at the first
// bet.
void DNMain::clearAllMyBet(bool blink)
{
    for (DNBetArea* area : mAreas) {
        area->myBets()->setNumber(0);
        // A cancel can come while the areas are still blinking; without this a second endless fade
        // would run beside the first.
        area->highlight()->stopAllActions();
        area->highlight()->setVisible(false);
        if (!blink)
            continue;
        area->hideResult();
        area->highlight()->setVisible(true);
        area->highlight()->run(forever(sequence(fadeIn(kBlinkSeconds), fadeOut(kBlinkSeconds))));
    }
}

void DNMain::updateMyBetAt(int area)
{
    // True once after each start or cancel, so the blinking of all four areas is ended by the
    // first bet alone, and highlights lit by later bets stay.
    if (std::exchange(mFirstBet, false)) {
        for (DNBetArea* each : mAreas) {
            each->highlight()->stopAllActions();
            // The blink may have been stopped halfway through a fade, which would leave the
            // highlight partly transparent.
            each->highlight()->setOpacity(255);
            each->highlight()->setVisible(false);
        }
    }
    DNBetArea* touched = mAreas.at(size_t(area));
    touched->myBets()->setNumber(mGame.myBets.at(size_t(area)));
    touched->highlight()->setVisible(true);
    // The button's position is relative to the table, while the heaps take this point in the
    // layer's coordinates.
    const Vec2 button = mChipButtons.at(size_t(mSelected))->position() + mTable->position();
    // A higher button throws more chips: the first sends one, the fourth four.
    mHeaps->addCoinsToHeap(button, area, mSelected + 1);
}

// Brings the areas' totals up to date, either at once or by a roll. A change of 3 is set directly,
// 12 rolls in steps of 12 / 5 = 2, and 100 in steps of 100 / 20 = 5.
void DNMain::updateAllPlayersBet(bool roll)
{
    for (int i = 0; i < NNPLaying::kAreaCount; ++i) {
        const int64_t bets = mGame.allBets.at(size_t(i));
        DNNumber* number = mAreas.at(size_t(i))->allBets();
        if (!roll) {
            number->setNumber(bets);
            continue;
        }
        // Compared with the target and not with the number shown, so a roll under way is not
        // started anew while the total stays the same.
        if (number->target != bets) {
            number->target = bets;
            // Measured from the number on show, which may still be on its way to an earlier
            // target.
            const int64_t change = bets - number->shown;
            number->step = change / kFastRoll;
            if (change >= -kNoRollBelow && change <= kNoRollBelow) {
                number->setNumber(bets);
            } else {
                if (change < -kSlowRollAbove || change > kSlowRollAbove)
                    number->step = change / kSlowRoll;
                number->act();
            }
        }
        mHeaps->throwRoomChips(i);
    }
}

void DNMain::startBetState()
{
    mFirstBet = true;
    clearAllMyBet(true);
    // Must precede rebuildHeaps below, whose chips it would otherwise take away again.
    mHeaps->clearHeap();
    mJackpot->onBet();

    // With 4 seconds or more left the hands are dealt one by one, the last after 2 seconds. With 3
    // or less they are laid at once, and the bets already made appear as finished heaps.
    if (mGame.getRestTime() >= kSecondsToDeal) {
        mBankerHand->start(kBankerDealDelay);
        for (int i = 0; i < NNPLaying::kAreaCount; ++i)
            mHands.at(size_t(i))->start(kDealDelays.at(size_t(i)));
    } else {
        mBankerHand->quickStart();
        for (DNCards* hand : mHands)
            hand->quickStart();
        mHeaps->rebuildHeaps(mGame.allBets, mGame.getChipAt(0));
    }
    Audio::getInstance()->play("sound_start_bet.mp3");
    schedule(kBetTimer, kTickSeconds, [this] { _betTick(); });
}

void DNMain::_betTick()
{
    // Any phase other than betting ends the stage, so a closing phase that fell between two ticks
    // does not hold up the table.
    if (mGame.state != DNDataMng::kBetting) {
        cancelTimer(kBetTimer);
        startSyncLastBet();
        return;
    }
    updateAllPlayersBet(true);
    mUserList->updateOnlineAndBetAll(static_cast<unsigned long>(Rules::sum32(mGame.allBets)));
    if (Rules::sum32(mGame.myBets) != 0)
        ClientHelper::DoSyncDNBet(false);
}

void DNMain::_onAreaTouched(int area)
{
    // doBetAt leaves the check of the phase to its caller, and this is that check.
    if (mGame.state != DNDataMng::kBetting) {
        Audio::getInstance()->play("sound_bet_missed.mp3");
        return;
    }
    switch (mGame.doBetAt(area)) {
    case DNDataMng::kPlaced:
        updateMyBetAt(area);
        Audio::getInstance()->play("sound_coin.mp3");
        break;
    case DNDataMng::kAreaFull:
        GameScene::ShowMenu(new MenuNotice(TextMng::get("DNBetAtLimit"), kNoticeSeconds));
        Audio::getInstance()->play("sound_betfull.mp3");
        break;
    case DNDataMng::kNotEnoughScore:
        GameScene::ShowMenu(new MenuNotice(TextMng::get("DNBetOverHalfScore"), kNoticeSeconds));
        break;
    }
}

void DNMain::onCancel()
{
    if (mGame.state != DNDataMng::kBetting) {
        Audio::getInstance()->play("sound_bet_missed.mp3");
        return;
    }
    Audio::getInstance()->play("sound_coin.mp3");
    mGame.myBets = {};
    // The areas blink again, so the next bet has to count as a first one to stop them.
    mFirstBet = true;
    clearAllMyBet(true);
}

void DNMain::startSyncLastBet()
{
    // Called even when no bet stands, unlike the sync in _betTick. The flag sets this last call
    // apart from those made during betting.
    ClientHelper::DoSyncDNBet(true);
    for (int i = 0; i < NNPLaying::kAreaCount; ++i) {
        const int64_t bet = mGame.myBets.at(size_t(i));
        mAreas.at(size_t(i))->myBets()->setNumber(bet);
        mAreas.at(size_t(i))->highlight()->setVisible(bet != 0);
    }
    schedule(kSyncTimer, kTickSeconds, [this] { _syncLastTick(); });
}

void DNMain::_syncLastTick()
{
    // Whatever follows the closed phase leads on, even a new betting phase if the result was
    // missed; startRunResult then shows nothing, and its timer leads back to betting.
    if (mGame.state == DNDataMng::kClosed)
        return;
    cancelTimer(kSyncTimer);
    startRunResult();
}

void DNMain::startRunResult()
{
    // Started before the early return below: without this timer nothing would lead from a round
    // that cannot be shown to the next one.
    schedule(kResultTimer, kTickSeconds, [this] { _runResultTick(); });
    // A deal that the table cannot show is no round for it: the cards stay face down, nothing is paid, and whether
    // the player bet in it is not known.
    if (mGame.state != DNDataMng::kResult || !mGame.hasDeal)
        return;

    // Sets the final totals directly, since a roll may not have reached its target when betting
    // closed.
    for (int i = 0; i < NNPLaying::kAreaCount; ++i)
        mAreas.at(size_t(i))->allBets()->setNumber(mGame.allBets.at(size_t(i)));
    // Bets that were not confirmed have been dropped from the data, so their numbers and
    // highlights go from the table too.
    if (!mGame.isBetOK()) {
        for (DNBetArea* area : mAreas) {
            area->myBets()->setNumber(0);
            area->highlight()->setVisible(false);
        }
    } else {
        mUserList->updateBet();
    }
    openCards();
    mJackpot->onResult();
    for (int i = 0; i < NNPLaying::kAreaCount; ++i)
        mAreas.at(size_t(i))->setWin(mGame.res.multipliers.at(size_t(i)), mGame.myWin.areas.at(size_t(i)),
                                     mGame.myBets.at(size_t(i)), kWinDelays.at(size_t(i)));
    // Counted from here, payCoins runs at 7.7 s. If both the banker and some areas win, payHeaps
    // follows at 9.7 s, payPlayers at 11.7 s and endPayment at 12.7 s.
    scheduleOnce("OnPayCoins", kPayDelay, [this] { payCoins(); });
}

// Needs the valid deal that startRunResult has checked for. The first hand is the banker's and the
// hand of area i is number i + 1 after it. The banker opens at 0 s, area 3 at 1.5 s and area 0 at
// 6 s.
void DNMain::openCards()
{
    const std::span<const uint8_t> deal(mGame.cards);
    mBankerHand->open(deal.first(NNPLaying::kHandSize), mGame.res.banker, 0, 0);
    for (int i = 0; i < NNPLaying::kAreaCount; ++i) {
        const auto cards = deal.subspan(size_t(NNPLaying::kHandSize * (i + 1)), NNPLaying::kHandSize);
        mHands.at(size_t(i))->open(cards, mGame.res.areas.at(size_t(i)), mGame.res.multipliers.at(size_t(i)),
                                   float(NNPLaying::kAreaCount - i) * kHandAfterHand);
    }
}

// The banker first collects from the areas he beats. The wait stays 0 if there are none, so no
// time passes without a flight.
void DNMain::payCoins()
{
    float wait = 0;
    for (int i = 0; i < NNPLaying::kAreaCount; ++i) {
        if (mGame.res.banker > mGame.res.areas.at(size_t(i))) {
            mHeaps->moveCoinsToDealer(i);
            wait = kHeapFlightSeconds;
        }
    }
    scheduleOnce("OnPayHeaps", wait, [this] { payHeaps(); });
}

void DNMain::payHeaps()
{
    std::vector<int> winners;
    for (int i = 0; i < NNPLaying::kAreaCount; ++i) {
        // Both comparisons with the banker are strict, so an equal hand would neither lose its
        // chips here nor be paid. An area without bets is left out, as there is nothing to pay on
        // it.
        if (mGame.res.areas.at(size_t(i)) > mGame.res.banker && mGame.allBets.at(size_t(i)) > 0)
            winners.push_back(i);
    }
    if (!winners.empty())
        mHeaps->moveCoinsToHeap(winners);
    scheduleOnce("OnPayPlayers", winners.empty() ? 0 : kHeapFlightSeconds, [this] { payPlayers(); });
}

// The list shows the wins a second before the chips set off towards it.
void DNMain::payPlayers()
{
    mUserList->updateWin();
    scheduleOnce("OnPayCoinsEnd", kPlayersAfterWins, [this] { endPayment(); });
}

void DNMain::endPayment()
{
    mHeaps->moveCoinsToPlayers();
    for (int i = 0; i < NNPLaying::kAreaCount; ++i) {
        // One chip for each area with a positive win, as a sign of it and not a measure of its
        // size.
        if (mGame.myWin.areas.at(size_t(i)) > 0)
            mHeaps->moveCoinsToMe(i, 1);
    }
    // The display is calmed only here, after the payments, having been lit by updateJP during
    // betting.
    if (mGame.jpUid != 0) {
        mJackpot->dropJP();
        mHeaps->payJP();
    }
}

void DNMain::_runResultTick()
{
    // Leaves on any other phase. If betting is already over by then, startBetState still runs, and
    // the first _betTick moves on to the closing stage.
    if (mGame.state == DNDataMng::kResult)
        return;
    cancelTimer(kResultTimer);
    startBetState();
}
