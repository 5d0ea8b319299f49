/*
 * Plays rounds at the cow table with a fake server and checks bets, chips, cards, jackpot and
 * history. The fixture prepares a room and a model with known limits; the tests then drive the
 * model through betting, waiting and result, while the table picks up each change as time passes.
 * The helpers openBetting() and showDeal() wait a little over a second after a change of phase for
 * that reason. Some pieces, such as the chip heaps, the history and the rolling number, are also
 * tested alone, without the table.
 */
#include "Config/TextMng.h"
#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameCow/DNBetArea.h"
#include "GameCow/DNCards.h"
#include "GameCow/DNCoin.h"
#include "GameCow/DNCoinsHeap.h"
#include "GameCow/DNDataMng.h"
#include "GameCow/DNHistory.h"
#include "GameCow/DNJP.h"
#include "GameCow/DNJPNum.h"
#include "GameCow/DNMain.h"
#include "GameCow/DNNumber.h"
#include "GameCow/DNTime.h"
#include "Menu/MenuNotice.h"
#include "Part/ActiveNumber.h"
#include "Part/SimpleProfileNode.h"
#include "Part/TextButton.h"
#include "Protocol/CowMessages.h"
#include "client/GameRound/RoundRoomFixture.h"

using namespace testing;
using engine::Sprite;
using engine::Vec2;

namespace {

/// A player in the first cow room, with the table in the scene.
class CowTableTest : public RoundRoomFixture<DNDataMng, &GameMng::getDouNiuGame> {
protected:
    static constexpr int64_t kChip = 100;
    // Three chips of kChip fill an area, which keeps the limit within reach of a few touches.
    static constexpr int64_t kAreaLimit = 300;
    static constexpr uint32_t kOther = 2002;

    CowTableTest()
    {
        room().betLimit = kAreaLimit;
        room().feePerMille = 50;
        mSelf.score = 10'000;
        // The room's limit and fee are set before this call. The lines after it clear what a test
        // would otherwise find from the start: old rounds, a jackpot and a phase.
        mModel.initGame(0);
        mModel.histories.clear();
        mModel.setJP(0, 0, 0);
        mModel.state = DNDataMng::kNoStatus;
        // The second player gets an entry in the shared player cache before joining the round, so
        // the table has someone besides the player to show.
        CPlayerDetailInfo& other = *mHub.players().getPlayerOrNew(kOther);
        other.uid = kOther;
        mModel.addUser(kOther);
    }

    // Each call puts a new table in place of the one before, so a reference from an earlier call
    // must not be used after the next one.
    DNMain& enter()
    {
        mMain = new DNMain;
        scene().replaceGame(mMain, engine::Projection::Perspective);
        wait(0.2f);
        return *mMain;
    }

    void openBetting(int seconds = NNPLaying::kRoundTimes.betting)
    {
        mModel.stateToBeginBet(seconds);
        wait(1.1f);
    }

    /// Betting closes, the server confirms the bets, and the deal comes.
    void showDeal(const NNPLaying::Cards& deal)
    {
        // The order matters: the bets are confirmed once betting has closed, and the deal is in
        // the model before the result phase starts, because the table reads it from there.
        mModel.stateToWait(NNPLaying::kRoundTimes.closed);
        wait(1.1f);
        mModel.confirmBets();
        mModel.setResult(deal);
        mModel.stateToResult(NNPLaying::kResultSeconds);
        wait(1.1f);
    }

    size_t betsSent()
    {
        // Takes the messages out as it counts them, so each call reports those sent since the last
        // one.
        size_t sent = 0;
        while (std::ranges::count(mServer.requestIds(), req_cow_game_bets::kId) > 0) {
            mServer.take<req_cow_game_bets>();
            ++sent;
        }
        return sent;
    }

    /// Banker: five small. Each area in turn: cow-cow, no cow, four of a kind, five face cards. The banker beats all.
    static NNPLaying::Cards bankerSweeps()
    {
        return {0, 1, 4, 5, 8, 36, 37, 38, 39, 16, 20, 24, 28, 33, 45, 9, 10, 11, 2, 48, 40, 41, 44, 49, 51};
    }

    DNMain* mMain = nullptr;
};

TEST_F(CowTableTest, BeforeTheFirstStatusTheCountdownShowsItsMarksAndAPastDeadlineZero)
{
    DNMain& main = enter();
    wait(1.1f);
    const auto* countdown = shown<DNTime>(&main).front();
    // With no phase known there is no time to show, and the label keeps its placeholder.
    EXPECT_EQ(countdown->label()->text(), ":::");
    mModel.stateToBeginBet(1);
    wait(3.1f);
    // The model reports -1 once the deadline has passed; the label must stop at 0 and not show the
    // negative number.
    EXPECT_EQ(mModel.getRestTime(), -1);
    EXPECT_EQ(countdown->label()->text(), "0");

    // A result counts its own seconds from its first tick on, as for a player who comes in while it is shown.
    mModel.stateToResult(NNPLaying::kResultSeconds);
    wait(1.1f);
    // Two values are accepted, since one or two ticks can fall into the wait depending on when the
    // phase began within its second.
    EXPECT_THAT(std::stoi(countdown->label()->text()),
                AllOf(Ge(NNPLaying::kResultSeconds - 2), Lt(NNPLaying::kResultSeconds)));
}

TEST_F(CowTableTest, ALateComerWatchesUnderANoticeThatGoesWithTheTable)
{
    // The phase is set before entering, which is what makes the player a late comer.
    mModel.stateToWait(4);
    DNMain& main = enter();
    EXPECT_TRUE(main.isMidJoin());
    ASSERT_THAT(shown<MenuNotice>(&main), SizeIs(1));
    EXPECT_EQ(shown<SimpleProfileNode>(&main).front()->score()->value(), mSelf.score) << "the own score shows at once";

    // The room is left before the round is over: nothing of it stays in the scene.
    scene().replaceGame(new GameLayerBase(""), engine::Projection::Flat);
    wait(0.1f);
    EXPECT_THAT(shown<MenuNotice>(), IsEmpty());

    DNMain& again = enter();
    ASSERT_THAT(shown<MenuNotice>(&again), SizeIs(1));
    // The next betting phase ends the watching: the notice goes, and the table deals for a player
    // who now takes part.
    openBetting();
    EXPECT_THAT(shown<MenuNotice>(&again), IsEmpty());
    EXPECT_FALSE(again.isMidJoin());
    EXPECT_TRUE(again.hand(DNCards::kBanker)->isVisible()) << "the deal begins";
}

TEST_F(CowTableTest, BetsGoEachSecondWhileThereAreSomeAndFinalOnceBettingCloses)
{
    openBetting();
    DNMain& main = enter();
    EXPECT_TRUE(main.isFirstBet());
    wait(2);
    EXPECT_EQ(betsSent(), 0u) << "nothing while the player has no bet";

    // Stands for a highlight caught halfway through its blinking, so that the check for 255 shows
    // it was reset.
    main.area(1)->highlight()->setOpacity(90);
    // The model takes the bet first; the table is then told which area to redraw from it.
    mModel.doBetAt(1);
    main.updateMyBetAt(1);
    EXPECT_FALSE(main.isFirstBet());
    EXPECT_EQ(main.area(1)->myBets()->label()->text(), "100");
    EXPECT_TRUE(main.area(1)->highlight()->isVisible());
    EXPECT_EQ(main.area(1)->highlight()->opacity(), 255) << "the blinking has stopped";
    EXPECT_FALSE(main.area(0)->highlight()->isVisible());
    wait(2);
    // One message for each second. Before the bet, the same two seconds sent none.
    EXPECT_EQ(betsSent(), 2u);

    mModel.stateToWait(NNPLaying::kRoundTimes.closed);
    wait(1.1f);
    // Exactly one message goes out after closing, and it has to be there before take() is called
    // for it. It carries the stakes of all four areas, with 0 where nothing was bet.
    ASSERT_EQ(std::ranges::count(mServer.requestIds(), req_cow_game_bets::kId), 1);
    const auto final = mServer.take<req_cow_game_bets>();
    EXPECT_EQ(final.isFinal, 1);
    EXPECT_THAT(final.bets, ElementsAre(0, 100, 0, 0));
}

TEST_F(CowTableTest, ATouchOnAnAreaBetsOnlyWhileBettingAndWithinTheLimits)
{
    DNMain& main = enter();
    wait(1.1f);
    // Touches a point 60 above the area's own position.
    const auto touchArea = [&](int area) { tap(main.area(area)->position() + Vec2{0, 60}); };
    touchArea(0);
    EXPECT_THAT(mModel.myBets, Each(0)) << "no bet before betting opens";

    openBetting();
    // Three presses of 100 reach the limit of 300 exactly; the fourth is refused with a tip and
    // leaves the bet as it was.
    for (int press = 0; press < 3; ++press)
        touchArea(0);
    EXPECT_EQ(mModel.myBets[0], kAreaLimit);
    touchArea(0);
    EXPECT_TRUE(showsText(TextMng::get("DNBetAtLimit")));

    // Twice the stakes must stay within the score.
    mSelf.score = 2 * (kAreaLimit + kChip) - 1;
    touchArea(1);
    EXPECT_EQ(mModel.myBets[1], 0);
    EXPECT_TRUE(showsText(TextMng::get("DNBetOverHalfScore")));

    tap(main.cancelButton()->position());
    // Cancelling clears every area, and the next bet counts as the first again.
    EXPECT_THAT(mModel.myBets, Each(0));
    EXPECT_TRUE(main.isFirstBet());
}

TEST_F(CowTableTest, ALateStartLaysAtMostAHundredChipsAnAreaAndNoneForARoomWithoutChips)
{
    // The heaps are rebuilt from the amounts in whole chips of 100: 500 chips are cut to the most
    // allowed, 300 gives 3, and 99 is less than one chip and gives none.
    mModel.allBets = {kChip * 500, kChip * 3, 0, kChip - 1};
    openBetting(2);
    DNMain& main = enter();
    EXPECT_EQ(main.heaps()->heapSize(0), size_t(DNCoinsHeap::kMostRebuiltChips));
    EXPECT_EQ(main.heaps()->heapSize(1), 3u);
    EXPECT_EQ(main.heaps()->heapSize(2), 0u);
    EXPECT_EQ(main.heaps()->heapSize(3), 0u);

    // A chip worth 0 leaves nothing to divide the amounts by, so every heap must stay empty.
    // initGame() is called again to take over the changed room.
    mHub.games().getDouNiuGame()->rooms[0].chips = {0};
    mModel.initGame(0);
    openBetting(2);
    DNMain& poor = enter();
    for (int area = 0; area < NNPLaying::kAreaCount; ++area)
        EXPECT_EQ(poor.heaps()->heapSize(area), 0u);
}

TEST_F(CowTableTest, TheHandsTurnOneAfterAnotherAndTheAreasShowWhatTheyPaid)
{
    openBetting();
    DNMain& main = enter();
    // Areas 0 and 2 carry bets and areas 1 and 3 do not, so both ways of showing an area can be
    // checked.
    mModel.myBets = {100, 0, 200, 0};
    showDeal(bankerSweeps());
    const NNPLaying::Res& result = mModel.res;
    // The amounts below rest on this multiplier: a bet of 100 loses 600, and one of 200 loses
    // 1,200.
    ASSERT_THAT(result.multipliers, Each(-6));

    // The banker's banner comes 1.2 s into the show; area 3's 2.7 s, area 0's 7.2 s. The show began in the last
    // second.
    wait(1.2f);
    EXPECT_TRUE(main.hand(DNCards::kBanker)->typePicture()->isVisible());
    EXPECT_FALSE(main.hand(3)->typePicture()->isVisible());
    wait(7);
    for (int area = 0; area < NNPLaying::kAreaCount; ++area) {
        EXPECT_TRUE(main.hand(area)->typePicture()->isVisible()) << area;
        EXPECT_EQ(main.hand(area)->typePicture()->frame().texture->name(),
                  velk::engine2d_helper::FixPath(DNCards::typePictureOf(false, result.areas[size_t(area)].type, -6)));
    }
    wait(0.6f);
    EXPECT_EQ(main.area(0)->multiplier()->label()->text(), "/6");
    EXPECT_EQ(main.area(0)->win()->label()->text(), "-600");
    EXPECT_EQ(main.area(2)->win()->label()->text(), "-1200");
    EXPECT_TRUE(main.area(1)->noBet()->isVisible());
    EXPECT_FALSE(main.area(1)->win()->isVisible());
}

TEST_F(CowTableTest, ARoundWithNoWinnerInTheListTakesItsChipsOffWithoutAFlight)
{
    auto heaps = show(new DNCoinsHeap({}));
    // With a win of 0 there is nobody to fly the chips to, so they are removed at once, and the
    // heap's count must fall to 0 along with the nodes.
    mModel.findUser(kOther)->win = 0;
    heaps->addCoinsToHeap({}, 2, 7);
    heaps->moveCoinsToPlayers();
    wait(0.1f);
    EXPECT_EQ(heaps->childCount(), 0u);
    EXPECT_EQ(heaps->heapSize(2), 0u);
}

TEST_F(CowTableTest, AHeapPaidToTheWinnersSendsAHundredChipsAtMost)
{
    mModel.removeAllUsers();
    for (const uint32_t uid : {11u, 12u, 13u, 14u}) {
        mModel.addUser(uid);
        // Three winners share the chips; the fourth player is in the list without a win.
        mModel.findUser(uid)->win = uid == 14 ? 0 : 500;
    }
    DNCoinsHeap& heaps = *show(new DNCoinsHeap({})).get();
    heaps.initHeap(0, 7);
    heaps.initHeap(1, 100);
    heaps.addCoinsToHeap({}, 1, 50);
    wait(1);
    // 7 + 100 + 50 chips, one child node for each. Chips added during play may lift a heap above
    // the hundred that a rebuild is held to.
    ASSERT_EQ(heaps.childCount(), 157u);
    heaps.moveCoinsToPlayers();
    wait(0.05f);
    // The small heap sends all its 7 chips and the large one 100 of its 150; the other 50 vanish
    // without a flight, which leaves 107.
    EXPECT_EQ(heaps.childCount(), 107u) << "the heap of 150 sends 100";
    wait(1.2f);
    EXPECT_EQ(heaps.childCount(), 0u);
}

TEST_F(CowTableTest, ADealThatCannotBeShownPaysNothingOnTheTable)
{
    openBetting();
    DNMain& main = enter();
    mModel.doBetAt(0);
    main.updateMyBetAt(0);
    mModel.stateToWait(NNPLaying::kRoundTimes.closed);
    wait(1.1f);
    mModel.confirmBets();
    // Takes the place of setResult(): the result phase runs its time, but there is no deal to turn
    // over.
    mModel.missResult(NNPLaying::kResultSeconds);
    // Longer than a full show, whose last banner comes after 7.2 s, so a late banner or win would
    // be seen.
    wait(10);
    EXPECT_FALSE(main.hand(DNCards::kBanker)->typePicture()->isVisible());
    EXPECT_FALSE(main.area(0)->win()->isVisible());
    EXPECT_EQ(main.idleRounds(), 0) << "a round that nobody saw is not counted";
}

TEST_F(CowTableTest, TheJackpotLightsUpForAWinnerAndRollsDownByTheDrop)
{
    openBetting();
    DNMain& main = enter();
    DNJP& jackpot = *main.jackpot();
    // Player 0 means that no one has won: the number rolls up to 9,000 and the light stays off.
    mModel.setJP(0, 9'000, 0);
    wait(2);
    EXPECT_FALSE(jackpot.isLit());
    EXPECT_EQ(jackpot.number()->number()->value(), 9'000);

    mModel.setJP(kOther, 9'000, 4'500);
    wait(1.1f);
    EXPECT_TRUE(jackpot.isLit());
    // The light goes out with the drop, and the number rolls down by the 4,500 won, from 9,000 to
    // 4,500.
    jackpot.dropJP();
    wait(1.2f);
    EXPECT_FALSE(jackpot.isLit());
    EXPECT_EQ(jackpot.number()->number()->value(), 4'500);
}

TEST_F(CowTableTest, TheHistoryShowsTheNewestTenRoundsWithTheNewestMarked)
{
    {
        auto dialog = show(new DNHistory);
        wait(0.5f);
        size_t cells = 0;
        for (Sprite* sprite : shown<Sprite>(dialog.get()))
            cells += sprite->frame().texture && sprite->frame().texture->name().starts_with("dn_his_") ? 1 : 0;
        // Pictures are told apart by the start of their texture name. Without any history the
        // dialog's own panel is the single match.
        EXPECT_EQ(cells, 1u) << "only the panel";
        dialog->removeFromParent();
    }
    // Area 0 won in the oldest two rounds, which are not shown; in the others area 1 lost with a multiplier of 0.
    for (int round = 0; round < 12; ++round)
        mModel.histories.push_back(round < 2 ? 0x00000001 : 0x00000000);
    auto dialog = show(new DNHistory);
    wait(0.5f);
    size_t wins = 0;
    size_t losses = 0;
    float newest = 0;
    for (Sprite* sprite : shown<Sprite>(dialog.get())) {
        const std::string name = sprite->frame().texture ? sprite->frame().texture->name() : "";
        wins += name.starts_with("dn_his_win") ? 1 : 0;
        losses += name.starts_with("dn_his_lose") ? 1 : 0;
        if (name.starts_with("dn_his_now."))
            newest = sprite->position().x;
    }
    EXPECT_EQ(wins, 0u);
    // Ten rounds of four areas make 40 cells. Were one of the two oldest rounds shown, its win in
    // area 0 would appear in the count of wins.
    EXPECT_EQ(losses, 40u);
    // Columns start at 330 and stand 81 apart, so the newest round sits in the tenth and last, at
    // 1,059.
    EXPECT_FLOAT_EQ(newest, 330 + 9 * 81);
}

TEST_F(CowTableTest, ANumberRollsByItsStepAndStopsOnTheTarget)
{
    auto number = show(new DNNumber);
    number->target = 1000;
    // Steps of 50 reach 1,000 after twenty. The checks catch the first step, a moment on the way
    // and the end.
    number->step = 50;
    number->act();
    wait(0.05f);
    EXPECT_EQ(number->label()->text(), "50");
    wait(0.5f);
    EXPECT_LT(number->shown, 1000);
    wait(0.6f);
    EXPECT_EQ(number->label()->text(), "1000");
    EXPECT_EQ(number->shown, 1000);
    // On the target the repeating job has to be gone, or the number would go on being updated.
    EXPECT_FALSE(number->isScheduled("ACT"));
}

} // namespace
