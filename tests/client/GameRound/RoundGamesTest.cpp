// Whole rounds of the five round-based games, through real frames into the real handler and the games' models.

#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameCars/GCDataMng.h"
#include "GameCow/DNDataMng.h"
#include "GameForest/FPDataMng.h"
#include "GameNineLights/NLDataMng.h"
#include "GameShark/SharkDataMng.h"
#include "Protocol/CarMessages.h"
#include "Protocol/CowMessages.h"
#include "Protocol/ForestMessages.h"
#include "Protocol/NineLightsMessages.h"
#include "Protocol/SharkMessages.h"
#include "Requests/Send.h"
#include "support/SceneFixture.h"

#include <numeric>

using namespace testing;
using Requests::make;
using Totals = std::vector<uint32_t>;

namespace {

constexpr int64_t kChip = 500;
// Room for two chips of 500 on an area, so a third is refused.
constexpr int64_t kAreaLimit = 1000;
constexpr int64_t kStartScore = 10'000;
constexpr uint8_t kAccepted = 0;
constexpr int kRoundAreas = 12;

// Gives each of the five games a single room and the player 10,000 points. The tests then play
// rounds by sending status, answer and score frames in the order of a round, and read the models
// directly, with no game screen put up.
class RoundGames : public SceneFixture {
protected:
    RoundGames()
    {
        mHub.games().initGame();
        CRoundRoom room;
        room.chips = {100, kChip, 1000};
        room.betLimit = kAreaLimit;
        mHub.games().getForestGame()->rooms = {{room}};
        mHub.games().getSharkGame()->rooms = {{room}};
        mHub.games().getCarsGame()->rooms = {{room}};
        mHub.games().getNineLightsGame()->rooms = {{room}};
        CDouNiuRoom cows;
        cows.chips = {kChip};
        cows.betLimit = kAreaLimit;
        mHub.games().getDouNiuGame()->rooms = {cows};
        mSelf.score = kStartScore;
        // The other player has to be in the cache, because a score list updates the score there as
        // well as the row in the roster.
        mHub.players().getPlayerOrNew(kOther)->uid = kOther;
    }

    template <class Message>
    void tell(const auto&... fields)
    {
        // The frame step follows the delivery, so whatever a test reads after this call is the
        // state at the end of a whole frame.
        mServer.deliver(make<Message>(fields...));
        mScreen.step();
    }

    /// The player and one other, who staked 300 and was paid 900.
    static std::vector<RoundScoreEntry> scores(int64_t ownBet, int64_t ownPaid)
    {
        // The new score is the start less the stake plus the pay: 1000 staked and 1500 paid give
        // 10,000 - 1000 + 1500 = 10,500.
        return {{.playerId = kSelfUid,
                 .totalBet = static_cast<uint32_t>(ownBet),
                 .paid = static_cast<int32_t>(ownPaid),
                 .score = kStartScore - ownBet + ownPaid},
                {.playerId = kOther, .totalBet = 300, .paid = 900, .score = 20'600}};
    }

    /// What the other player's row and the player's score show after a score list.
    void expectSettled(Roster& roster, int64_t ownBet, int64_t ownPaid)
    {
        EXPECT_EQ(mSelf.score, kStartScore - ownBet + ownPaid);
        EXPECT_EQ(mHub.players().getPlayer(kOther)->score, 20'600);
        // An assertion that stops here, because the next line dereferences the row.
        ASSERT_NE(roster.findUser(kOther), nullptr);
        EXPECT_THAT(*roster.findUser(kOther), FieldsAre(kOther, 300, 900, _));
    }

    static constexpr uint32_t kOther = 2002;
};

// Gives area i the total i + 1, so no two areas share a value and a total credited to the wrong
// area shows up.
Totals spreadTotals(size_t count)
{
    Totals totals(count);
    std::iota(totals.begin(), totals.end(), 1);
    return totals;
}

} // namespace

// Joins during a result, then plays one confirmed round through to its score list, and two more
// whose final bets are refused or left unanswered. The history therefore stays at one entry from
// the confirmed round on.
TEST_F(RoundGames, TheForestEvaluatesOnlyARoundWhoseBeginningAndFinalBetsItSaw)
{
    FPDataMng& game = *FPDataMng::Get();
    game.init(0);
    game.addUser(kOther);
    // Entered during a result: nothing to evaluate, and the lamps and pays are there already.
    tell<ntf_forest_party_status>(kPhaseResult, 30, 0, 0, FPPlaying::makeResultWord(0, 0, 0));
    EXPECT_THAT(game.histories, IsEmpty());
    EXPECT_THAT(game.colors, SizeIs(FPPlaying::kRingSize));
    EXPECT_THAT(game.pays, Each(1));

    tell<ntf_forest_party_status>(kPhaseBetting, 24, 2, 7, 0);
    EXPECT_THAT(game.pays, ElementsAreArray(FPPlaying::Client::getPays(2)));
    // The winning area comes from beast 5 and the colour of lamp 3, the same two numbers that the
    // result word carries further down. Colours change with the round, so this is worked out after
    // the betting status has set them.
    const int winner = Rules::areaOf(FPPlaying::BeastType[5], game.colors[3]);
    const int loser = (winner + 1) % kRoundAreas;
    EXPECT_EQ(game.doBet_(winner), BetBook::kBettingClosed) << "the colour show comes first";
    // The status gave 24 seconds, of which the first 4 refuse bets. The later rounds open with 20
    // seconds and take a bet at once.
    mClock.advanceSeconds(4);
    ASSERT_EQ(game.doBet_(winner), BetBook::kPlaced);
    EXPECT_EQ(game.doBet_(loser), BetBook::kPlaced);
    // The score shown already leaves out the stakes on the table: 10,000 - 2 * 500 = 9000.
    EXPECT_EQ(mSelf.getScoreShow(), kStartScore - 2 * kChip);
    tell<ntf_forest_party_all_bets>(spreadTotals(kRoundAreas));
    EXPECT_EQ(game.allBets[winner], winner + 1);
    tell<ntf_forest_party_all_bets>(spreadTotals(kRoundAreas - 1));
    EXPECT_EQ(game.allBets[winner], winner + 1) << "a list of the wrong length is ignored";

    tell<ntf_forest_party_status>(kPhaseClosed, 4, 0, 0, 0);
    // The second field tells a final answer (1) from an interim one (0); both are accepted here,
    // but just the final one confirms the bets.
    tell<res_forest_party_bets>(kAccepted, 0);
    EXPECT_FALSE(game.isBetOK()) << "an interim answer binds nothing";
    tell<res_forest_party_bets>(kAccepted, 1);
    EXPECT_TRUE(game.isBetOK());
    tell<ntf_forest_party_status>(kPhaseResult, 42, 0, 0, FPPlaying::makeResultWord(FPPlaying::kNormal, 3, 5));
    // The player's win is the chip times the area's pay. The room's win uses the broadcast total
    // instead, which is winner + 1 for this area.
    const int64_t paid = kChip * game.pays[winner];
    EXPECT_EQ(game.myWin[winner], paid);
    EXPECT_EQ(game.myWin[loser], 0);
    EXPECT_EQ(game.allWin[winner], (winner + 1) * game.pays[winner]);
    EXPECT_THAT(game.histories, SizeIs(1));
    tell<ntf_forest_party_score_list>(scores(2 * kChip, paid));
    expectSettled(game, 2 * kChip, paid);

    // Refused, then never answered: the bets are dropped and the round is not evaluated.
    for (const bool answered : {true, false}) {
        tell<ntf_forest_party_status>(kPhaseBetting, 20, 0, 9, 0);
        // The second pass still finds bets to repeat although the first ended with myBets at zero,
        // so the bets to repeat outlive the dropping of a round's own.
        EXPECT_EQ(game.doBetAgain_(), BetBook::kPlaced);
        tell<ntf_forest_party_status>(kPhaseClosed, 4, 0, 0, 0);
        const size_t tips = dialogCount();
        if (answered)
            tell<res_forest_party_bets>(RoundBetAnswerBody::kNotEnoughScore, 1);
        // The flag counts as 1 or 0: a refusal opens one dialog, silence none. The dialog of the
        // first pass is still up in the second, so the text is found both times.
        EXPECT_EQ(dialogCount(), tips + answered);
        EXPECT_TRUE(showsText(TextMng::get("LackOfScoresMSG")));
        tell<ntf_forest_party_status>(kPhaseResult, 42, 0, 0, FPPlaying::makeResultWord(0, 3, 5));
        EXPECT_THAT(game.myBets, Each(0));
        EXPECT_THAT(game.histories, SizeIs(1));
    }
}

TEST_F(RoundGames, TheForestRefusesAFullAreaBeforeAShortScore)
{
    FPDataMng& game = *FPDataMng::Get();
    game.init(0);
    tell<ntf_forest_party_status>(kPhaseBetting, 20, 0, 1, 0);
    game.doBet_(0);
    game.doBet_(0);
    // With 1000 already staked, a score of 500 covers nothing more. Area 0 is now both full and
    // unaffordable, and the answer names the full area; area 1 is empty, so there the short score
    // is named.
    mSelf.score = kChip;
    EXPECT_EQ(game.doBet_(0), BetBook::kAreaFull);
    EXPECT_EQ(game.doBet_(1), BetBook::kNotEnoughScore);
    tell<ntf_forest_party_status>(kPhaseClosed, 4, 0, 0, 0);
    // The score is still too short here, so the closed phase is checked ahead of it.
    EXPECT_EQ(game.doBet_(1), BetBook::kBettingClosed);
}

TEST_F(RoundGames, TheOtherWheelsRefuseAShortScoreBeforeAFullAreaAndBetAgainUncapped)
{
    GCDataMng& game = *GCDataMng::Get();
    game.init(0);
    tell<ntf_benz_bmw_status>(kPhaseBetting, 20, 0, 0, std::vector<uint32_t>{}, 0);
    game.betAt_(0);
    game.betAt_(0);
    // Area 0 holds its limit of 1000 and the score is too low as well. This game names the score
    // first, and the full area once the score is restored.
    mSelf.score = kChip;
    EXPECT_EQ(game.betAt_(0), BetBook::kNotEnoughScore);
    mSelf.score = kStartScore;
    EXPECT_EQ(game.betAt_(0), BetBook::kAreaFull);

    // Betting again repeats the last round whole, even past a lower limit.
    game.areaLimit = kChip;
    tell<ntf_benz_bmw_status>(kPhaseBetting, 20, 0, 0, std::vector<uint32_t>{}, 0);
    // This stake must disappear: betting again replaces what is on the table instead of adding to
    // it, which leaves 1000 on area 0 and nothing on area 1.
    game.betAt_(1);
    EXPECT_EQ(game.betAgain_(), BetBook::kPlaced);
    EXPECT_EQ(game.myBets[0], kAreaLimit);
    EXPECT_EQ(game.myBets[1], 0);
    EXPECT_EQ(mSelf.getScoreShow(), kStartScore - kAreaLimit);
}

// Plays the same round in three games twice, first with the final bets accepted and then with no
// answer at all. The result enters the history both times, while wins depend on the confirmation.
TEST_F(RoundGames, TheCarsNineLightsAndSharkPayOnlyConfirmedBets)
{
    GCDataMng& cars = *GCDataMng::Get();
    NLDataMng& lights = *NLDataMng::Get();
    SharkDataMng& shark = *SharkDataMng::Get();
    cars.init(0);
    lights.init(0);
    shark.init(0);
    cars.addUser(kOther);

    // The positions 4, 1 and 11 come back in the result messages below, so the areas bet on are
    // the ones that win.
    const int carArea = CarPlaying::areaAt(4);
    const int lightArea = NLPlaying::BetIndex[1];
    const int sharkArea = SharkPlaying::SpeciesInRoundPos[11];
    for (const bool confirmed : {true, false}) {
        tell<ntf_benz_bmw_status>(kPhaseBetting, 20, 1, 0, std::vector<uint32_t>{}, 0);
        tell<ntf_nine_gates_status>(kPhaseBetting, 20, 1, NineGatesHistoryItem{});
        tell<ntf_gold_shark_status>(kPhaseBetting, 20, 0, 0, 0, 0);
        ASSERT_EQ(cars.betAt_(carArea), BetBook::kPlaced);
        ASSERT_EQ(lights.betAt_(lightArea), BetBook::kPlaced);
        ASSERT_EQ(shark.betAt_(sharkArea), BetBook::kPlaced);
        tell<ntf_benz_bmw_status>(kPhaseClosed, 5, 0, 0, std::vector<uint32_t>{}, 0);
        tell<ntf_nine_gates_status>(kPhaseClosed, 4, 0, NineGatesHistoryItem{});
        tell<ntf_gold_shark_status>(kPhaseClosed, 4, 0, 0, 0, 0);
        if (confirmed) {
            tell<res_benz_bmw_bets>(kAccepted, 1);
            tell<res_nine_gates_bets>(kAccepted, 1);
            tell<res_gold_shark_bets>(kAccepted, 1);
        }
        tell<ntf_benz_bmw_status>(kPhaseResult, 33, 0, CarPlaying::kSingle, std::vector<uint32_t>{4}, 0);
        tell<ntf_nine_gates_status>(kPhaseResult, 30, 0, NineGatesHistoryItem{.cell = 1});
        tell<ntf_gold_shark_status>(kPhaseResult, 26, 0, 0, 11, ntf_gold_shark_status::kNoPosition);

        // The betting status named pays 1, so the expected win is 500 times that table's entry for
        // the area, or nothing when the bets were not confirmed.
        const int64_t carPay = confirmed ? kChip * Rules::commonPays(1)[carArea] : 0;
        EXPECT_EQ(cars.myWins[carArea], carPay) << confirmed;
        EXPECT_EQ(lights.myWin.areas[lightArea], confirmed ? kChip * Rules::commonPays(1)[lightArea] : 0);
        EXPECT_EQ(shark.myWin.animalWin, confirmed ? kChip * SharkPlaying::NPays[0][sharkArea] : 0);
        EXPECT_EQ(cars.history.back(), (GCHis{CarPlaying::kSingle, 0, 4}));
        EXPECT_EQ(lights.histories.back().cell, 1);
        EXPECT_EQ(shark.histories.back(), sharkArea);
        // Stakes that were never placed leave the score that the player sees as the server holds it.
        EXPECT_EQ(mSelf.getScoreShow(), confirmed ? mSelf.score - kChip : mSelf.score) << confirmed;
        if (confirmed) {
            // Sent for the confirmed round alone. It takes the chip off the score, adds the pay,
            // and fills the other player's row.
            tell<ntf_benz_bmw_score_list>(scores(kChip, carPay));
            expectSettled(cars, kChip, carPay);
        }
    }
    EXPECT_THAT(cars.history, SizeIs(2));
}

TEST_F(RoundGames, TheCowGameValuesTheBetsAsTheyStandButKeepsOnlyConfirmedOnes)
{
    DNDataMng& game = *DNDataMng::Get();
    game.initGame(0);
    game.addUser(kOther);
    // A full deal of distinct cards, numbered from 0 up; the result phase is given a deal of just
    // this size.
    NNPLaying::Cards deal(NNPLaying::kDealSize);
    std::iota(deal.begin(), deal.end(), 0);

    for (const bool confirmed : {true, false}) {
        tell<ntf_cow_game_status>(kPhaseBetting, 15, NNPLaying::Cards{});
        EXPECT_EQ(game.state, DNDataMng::kBetting);
        ASSERT_EQ(game.doBetAt(0), DNDataMng::kPlaced);
        tell<ntf_cow_game_all_bets>(spreadTotals(NNPLaying::kAreaCount));
        tell<ntf_cow_game_status>(kPhaseClosed, 4, NNPLaying::Cards{});
        // After closing, the stake is found in waitBets, where it stays pending until the answer
        // or the result.
        EXPECT_EQ(game.waitBets[0], kChip);
        if (confirmed)
            tell<res_cow_game_bets>(kAccepted, 1);
        tell<ntf_cow_game_status>(kPhaseResult, 18, deal);
        EXPECT_EQ(game.cards, deal);
        EXPECT_NE(game.res.multipliers[0], 0);
        // The win is the same in both passes, since this game reckons it from the stake as placed.
        // What the missing answer changes is myBets, which falls to zero.
        EXPECT_EQ(game.myWin.areas[0], kChip * game.res.multipliers[0]);
        // Area 3 was given a total of 4 by spreadTotals.
        EXPECT_EQ(game.allWin.areas[3], 4 * game.res.multipliers[3]);
        EXPECT_EQ(game.myBets[0], confirmed ? kChip : 0);
    }
    EXPECT_THAT(game.histories, SizeIs(2));
    // A stake of 500 with nothing paid settles the score at 9500.
    tell<ntf_cow_game_score_list>(scores(kChip, 0));
    expectSettled(game, kChip, 0);
    // Of the two amounts, the model keeps the last as jpDrop.
    tell<ntf_cow_game_drop_jp>(kOther, 9000, 4500);
    EXPECT_EQ(game.jpUid, kOther);
    EXPECT_EQ(game.jpDrop, 4500);
}

TEST_F(RoundGames, AScoreBelowWhatTheRoundPaidIsReportedButALossBeyondTheStakesIsNot)
{
    DNDataMng::Get()->initGame(0);
    // A score is suspect when it is lower than the pay: 500 after a pay of 1500 is reported,
    // 10,000 is not. A pay of -1000 on a stake of 500 must compare as a negative number, for read
    // as unsigned it would exceed any of these scores.
    const struct {
        int64_t paid;
        int64_t score;
        bool reported;
    } cases[] = {{-2 * kChip, kStartScore, false}, {3 * kChip, kStartScore, false}, {3 * kChip, kChip, true}};
    for (const auto& c : cases) {
        std::vector<RoundScoreEntry> list = scores(kChip, c.paid);
        list[0].score = c.score;
        // Capturing has to begin before the list is delivered, as the report is written to
        // standard output while the message is handled.
        internal::CaptureStdout();
        tell<ntf_cow_game_score_list>(list);
        EXPECT_EQ(internal::GetCapturedStdout().find("error score") != std::string::npos, c.reported) << c.paid;
    }
}

// Sends each game values outside its range, as results and in history lists. A bad result must
// still move the phase on but add nothing to the history, and a bad history item must drop out
// without taking its neighbours along.
TEST_F(RoundGames, ValuesOffTheRingAreSkippedAndAResultOffItEndsTheRoundUnconfirmed)
{
    FPDataMng& forest = *FPDataMng::Get();
    SharkDataMng& shark = *SharkDataMng::Get();
    GCDataMng& cars = *GCDataMng::Get();
    NLDataMng& lights = *NLDataMng::Get();
    DNDataMng& cows = *DNDataMng::Get();
    forest.init(0);
    shark.init(0);
    cars.init(0);
    lights.init(0);
    cows.initGame(0);

    tell<ntf_forest_party_status>(kPhaseBetting, 20, 7, 1, 0);
    EXPECT_EQ(forest.state, BetBook::kBetting) << "the phase opens without the unknown pays";
    tell<ntf_forest_party_status>(kPhaseClosed, 4, 0, 0, 0);
    // Confirmed first, so that the check after the result shows the bad result itself withdrawing
    // the confirmation.
    tell<res_forest_party_bets>(kAccepted, 1);
    ASSERT_TRUE(forest.isBetOK());
    tell<ntf_forest_party_status>(kPhaseResult, 42, 0, 0, FPPlaying::makeResultWord(0, 30, 0));
    // A result that cannot be shown still ends the round, as one without confirmed bets: nothing shows, and the next
    // betting phase is entered from the result as always.
    EXPECT_EQ(forest.state, BetBook::kResult);
    EXPECT_FALSE(forest.isBetOK());
    // The middle byte is dropped and the two around it keep their order.
    tell<ntf_forest_party_histories>(std::vector<uint8_t>{0x11, 0xF1, 0x22});
    EXPECT_THAT(forest.histories, ElementsAre(0x11, 0x22));

    tell<ntf_gold_shark_status>(kPhaseResult, 26, 0, 0, 28, 0);
    EXPECT_EQ(shark.state, BetBook::kResult);
    // Bytes are converted on the way into the history: 0x14 is listed as 4.
    tell<ntf_gold_shark_histories>(std::vector<uint8_t>{0x03, 0x0C, 0x14});
    EXPECT_THAT(shark.histories, ElementsAre(3, SharkPlaying::kSilverShark, 4));

    const size_t carRounds = cars.history.size();
    // Three results that cannot be used: a position of 24, no position at all, and a train with a
    // valid position but a value far out of range.
    tell<ntf_benz_bmw_status>(kPhaseResult, 33, 0, CarPlaying::kSingle, std::vector<uint32_t>{24}, 0);
    tell<ntf_benz_bmw_status>(kPhaseResult, 33, 0, CarPlaying::kSingle, std::vector<uint32_t>{}, 0);
    tell<ntf_benz_bmw_status>(kPhaseResult, 33, 0, CarPlaying::kTrain, std::vector<uint32_t>{3}, 0xFFFFFFFF);
    EXPECT_EQ(cars.state, BetBook::kResult);
    EXPECT_THAT(cars.history, SizeIs(carRounds));
    // Two of the six items survive. Kind 9, position 40 and the values 25 and 0xFFFFFFFF are out
    // of range, while 24 is still allowed. The largest value matters because as a signed int it
    // turns into -1, which a check of the upper bound alone would let through.
    tell<ntf_benz_bmw_histories>(std::vector<BenzBmwHistoryItem>{{.resultKind = 9},
                                                                 {.position = 40},
                                                                 {.resultKind = 1, .position = 2},
                                                                 {.resultKind = 5, .position = 3, .value = 25},
                                                                 {.resultKind = 5, .position = 3, .value = 0xFFFFFFFF},
                                                                 {.resultKind = 5, .position = 3, .value = 24}});
    EXPECT_THAT(cars.history, ElementsAre(GCHis{1, 0, 2}, GCHis{5, 24, 3}));

    const size_t lightRounds = lights.histories.size();
    // Cell 28 is refused as a result; in the list after it, 99 is dropped and 2 is kept.
    tell<ntf_nine_gates_status>(kPhaseResult, 30, 0, NineGatesHistoryItem{.cell = 28});
    EXPECT_EQ(lights.state, BetBook::kResult);
    EXPECT_THAT(lights.histories, SizeIs(lightRounds));
    tell<ntf_nine_gates_histories>(std::vector<NineGatesHistoryItem>{{.cell = 99}, {.cell = 2}});
    EXPECT_THAT(lights.histories, SizeIs(1));

    tell<ntf_cow_game_status>(kPhaseBetting, 15, NNPLaying::Cards{});
    // Taken before the bad deals: none, one card short, one too many, and the right number with
    // card values of 60. None of them may add a round.
    const size_t cowRounds = cows.histories.size();
    // An empty deal would read as 25 aces, and pay every area six times.
    for (const NNPLaying::Cards& cards :
         {NNPLaying::Cards{}, NNPLaying::Cards(24), NNPLaying::Cards(26), NNPLaying::Cards(25, 60)}) {
        ASSERT_EQ(cows.doBetAt(0), DNDataMng::kPlaced);
        // The bets are confirmed before each bad deal, so the zeros below come from the deal and
        // not from a missing answer.
        tell<res_cow_game_bets>(kAccepted, 1);
        tell<ntf_cow_game_status>(kPhaseResult, 18, cards);
        EXPECT_EQ(cows.state, DNDataMng::kResult);
        EXPECT_FALSE(cows.hasDeal);
        EXPECT_FALSE(cows.isBetOK());
        EXPECT_THAT(cows.myBets, Each(0));
        EXPECT_EQ(cows.myWin, NNPLaying::WinInfo{});
        // Opens betting again, without which the next pass could not place its chip.
        tell<ntf_cow_game_status>(kPhaseBetting, 15, NNPLaying::Cards{});
    }
    EXPECT_EQ(cows.histories.size(), cowRounds);
    // Twelve totals do not fit this game's areas, so the list is ignored as a whole and not taken
    // in part.
    tell<ntf_cow_game_all_bets>(spreadTotals(kRoundAreas));
    EXPECT_THAT(cows.allBets, Each(0));
}

TEST_F(RoundGames, APlayerWhoComesInAfterBettingOpenedTakesTheRoundsPaysFromTheFirstStatus)
{
    GCDataMng& cars = *GCDataMng::Get();
    cars.init(0);
    // The first status arrives with betting already closed, and its pays, number 2, are taken all
    // the same. Otherwise a player who joins here would see the round with the wrong table.
    tell<ntf_benz_bmw_status>(kPhaseClosed, 5, 2, 0, std::vector<uint32_t>{}, 0);
    EXPECT_EQ(cars.payTable, Rules::commonPays(2));
    // This status names pays 1 in the middle of the round. The number stays at 2, so the result is
    // still valued by the table the round began with, and 1 takes effect with the betting status
    // that follows.
    tell<ntf_benz_bmw_status>(kPhaseResult, 33, 1, CarPlaying::kSingle, std::vector<uint32_t>{5}, 0);
    EXPECT_EQ(cars.payNo, 2u) << "the pays known stand until the next round opens";
    tell<ntf_benz_bmw_status>(kPhaseBetting, 20, 1, 0, std::vector<uint32_t>{}, 0);
    EXPECT_EQ(cars.payTable, Rules::commonPays(1));
}
