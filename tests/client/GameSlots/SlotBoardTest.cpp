// The spin machine on the water-margin board: the shown score through a spin, the answers that it refuses or cannot
// read, and the bonus game that it plays whatever the lines paid.

#include "GameSlots/SlotBoard.h"
#include "Config/LocalSave.h"
#include "Config/TextMng.h"
#include "Data/GameMng.h"
#include "GameSlots/SHBoard.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotBigWin.h"
#include "GameSlots/SlotBonus.h"
#include "GameSlots/SlotBonusFlag.h"
#include "GameSlots/SlotCards.h"
#include "GameSlots/SlotMain.h"
#include "Menu/MenuAlert.h"
#include "Part/ActiveNumber.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/SlotMessages.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

// Plays spins on a board inside a scene with a scripted server: onNextStep sends the bet and takes
// the stake off the shown score, a pushed answer stops the reels, and a second onNextStep collects
// a win. The tests read the result from the board's state, from the shown score and from the
// requests that the server received. The bonus game, the big-win overlay and the stepping down of
// the bet are covered as well. Most steps are timed, so a wait has to outlast the animation before
// it.
constexpr int64_t kStartingScore = 100'000;
constexpr int64_t kBet = 360;

/// A board word in the client's order: cell i in bits 4i to 4i + 3.
uint64_t wordOf(const std::array<uint8_t, 15>& cells)
{
    uint64_t word = 0;
    // Runs from the last cell to the first, so that cell 0 is shifted in last and rests in the
    // lowest bits. Cells go column by column, three to a column: the axes of kThreeAxes in cells
    // 1, 4 and 7 are one row.
    for (size_t i = cells.size(); i-- > 0;)
        word = word << Slot::kBitsPerCell | cells[i];
    return word;
}

/// Three axes from the left on the middle row; nothing else pays.
const std::array<uint8_t, 15> kThreeAxes = {1, 0, 2, 3, 0, 4, 5, 0, 6, 7, 1, 3, 2, 4, 5};

class SlotBoardTest : public SceneFixture {
protected:
    SlotBoardTest()
    {
        mHub.games().initGame();
        CShuihuRoom room;
        room.bets = {72, 144, kBet, 576, 720};
        room.maxScore = CRoomBase::kNoMaxScore;
        // The rooms must be filled in before initGame, which takes the bets from them. It starts
        // on the middle one, index 2 of five, which is kBet.
        mHub.games().getShuihuGame()->rooms = {room, room};
        mSelf.score = kStartingScore;
        mSelf.setScoreVar(0);
        mModel.initGame(0);
    }

    SlotBoard& enter()
    {
        // The jackpot rules would open with the room, over the alerts that these tests read.
        LocalSave::Get()->setSHJPTips(1);
        scene().replaceGame(new SHMain(false));
        wait(0.2f);
        return *shown<SlotBoard>().at(0);
    }

    /// The server settles the spin, reports the score, then answers.
    void answer(uint64_t word, int64_t won, std::vector<uint32_t> bonusRounds = {})
    {
        // The score comes before the spin's answer, so the client already knows the win while the
        // reels still turn. With a win of 0 it is 100,000 - 360 = 99,640.
        ntf_player_score_changed score;
        score.score = kStartingScore - kBet + won;
        mServer.push(score);
        res_shuihu_bet spin;
        spin.board = word;
        spin.bonusRounds = std::move(bonusRounds);
        mServer.push(spin);
        wait(0.3f);
    }

    static int64_t shownScore() { return DataMng::Get()->self->getScoreShow(); }

    SHDataMng& mModel = *SHDataMng::Get();
};

} // namespace

TEST_F(SlotBoardTest, TheStakeLeavesTheScoreAtOnceAndTheWinJoinsItOnlyAtTheCollection)
{
    SlotBoard& board = enter();
    // The expected win is worked out by the client's own rules from the same word, so the test
    // does not depend on the pay table's figures.
    const int64_t win = SHPlaying::Client::makeResult(wordOf(kThreeAxes), kBet).result.win;
    ASSERT_GT(win, 0);

    board.onNextStep();
    EXPECT_EQ(mServer.take<req_shuihu_bet>().betIndex, 2);
    EXPECT_EQ(shownScore(), kStartingScore - kBet);
    answer(wordOf(kThreeAxes), win);
    EXPECT_EQ(shownScore(), kStartingScore - kBet) << "the server's score has the win, the screen not yet";

    wait(8);
    ASSERT_EQ(board.state(), SlotBoard::kCollecting);
    EXPECT_EQ(board.winNumber().value(), win);
    EXPECT_EQ(shownScore(), kStartingScore - kBet);
    // The same call that began the spin now collects, because the state is kCollecting.
    board.onNextStep();
    wait(0.5f);
    EXPECT_EQ(board.state(), SlotBoard::kIdle);
    EXPECT_EQ(shownScore(), kStartingScore - kBet + win);
    EXPECT_EQ(board.winNumber().label()->text(), "0") << "the meter rolls down with the collection";
}

TEST_F(SlotBoardTest, AnAnswerThatCannotBeReadSaysSoAndTheScoreIsTheServersAskedAgain)
{
    SlotBoard& board = enter();
    std::array<uint8_t, 15> noSymbol = kThreeAxes;
    noSymbol[7] = 12;
    constexpr int64_t kAskedScore = 123'456;
    const struct {
        const char* what;
        // Run later, inside the loop. The answer that the first lambda calls is the fixture's
        // method, not this field.
        std::function<void()> answer;
        std::string told;
        bool asks;
    } cases[] = {
        {"a cell that is no symbol", [&] { answer(wordOf(noSymbol), 0); }, TextMng::get("SlotSpinUnknown"), true},
        {"a frame cut short",
         [&] {
             mServer.pushFrame({5, 0, 0xC7, 0x01, 0});
             wait(0.3f);
         },
         TextMng::get("SlotSpinUnknown"), true},
        {"a refusal",
         [&] {
             res_shuihu_bet refused;
             refused.result = 3;
             mServer.push(refused);
             wait(0.3f);
         },
         TextMng::getFmt("ShuihuBetFailed_D", 3), false}};
    // The cases share one board, so each has to end idle for the next to spin. An answer that
    // cannot be read makes the client ask for its own details, whereas a refusal is understood and
    // asks for nothing.
    for (const auto& c : cases) {
        mServer.forgetRequests();
        board.onNextStep();
        ASSERT_EQ(board.state(), SlotBoard::kRolling) << c.what;
        c.answer();
        wait(0.5f);
        EXPECT_EQ(board.state(), SlotBoard::kIdle) << c.what;
        EXPECT_FALSE(board.awaitingReply()) << c.what;
        // The stake taken off at the start must not linger. After the first case the score is the
        // 99,640 that the server reported; in the other two no score is sent, so the stake has to
        // come back.
        EXPECT_EQ(shownScore(), mSelf.score) << c.what;
        ASSERT_THAT(shown<MenuAlert>(), SizeIs(1)) << c.what;
        EXPECT_TRUE(showsText(c.told)) << c.what;
        const std::vector<int> asked = mServer.requestIds();
        EXPECT_EQ(std::ranges::count(asked, req_get_player_detail_info::kId), c.asks ? 1 : 0) << c.what;
        if (c.asks) {
            EXPECT_EQ(mServer.take<req_get_player_detail_info>().playerId, mSelf.uid) << c.what;
            res_get_player_detail_info card;
            card.player.card.score = kAskedScore;
            mServer.push(card);
            wait(0.3f);
            EXPECT_EQ(shownScore(), kAskedScore) << c.what;
        }
        // Left open, this alert would make the next case count two.
        shown<MenuAlert>().front()->removeFromParent();
        wait(0.1f);
    }
}

TEST_F(SlotBoardTest, ABonusGameThatTheLinesDidNotPayForIsPlayedAndLeavingWaitsForIt)
{
    mHub.games().getShuihuGame()->rooms[0].bets = {1};
    // The constructor's initGame took the old bets, so the model is set up again for the bet of 1.
    mModel.initGame(0);
    SlotBoard& board = enter();
    // Three wilds on the top row from the right: a bonus game, and at a bet of 1 no line pays.
    std::array<uint8_t, 15> wilds = kThreeAxes;
    // Cells 6, 9 and 12 are the top of the last three columns. The axes in cells 1, 4 and 7 stay,
    // yet at this bet they come to a win of 0, which the assertions below confirm before the spin.
    wilds[6] = wilds[9] = wilds[12] = Slot::kWild;
    const auto shownSpin = SHPlaying::Client::makeResult(wordOf(wilds), 1);
    ASSERT_EQ(shownSpin.result.win, 0);
    ASSERT_GT(shownSpin.result.bonusCount, 0);

    board.onNextStep();
    constexpr uint32_t kExitRound = 6u << 24; // The exit picture on cell 6, with cards that match nothing.
    answer(wordOf(wilds), 0, {kExitRound | 0x1234});
    // The reels stop within 2.5 s, and the dragon shows for 2 s before the curtain closes.
    wait(3);
    EXPECT_THAT(shown<SlotBonusDragon>(), SizeIs(1));
    wait(3);
    ASSERT_THAT(shown<SlotBonus>(), SizeIs(1));
    // A refused leave has to change nothing: the bonus stays open and the state stays as it was.
    EXPECT_FALSE(board.tryLeave());
    EXPECT_EQ(board.state(), SlotBoard::kCollecting) << "leaving must not push the spin on during the bonus";
    EXPECT_THAT(shown<SlotBonus>(), SizeIs(1));

    wait(20);
    EXPECT_THAT(shown<SlotBonus>(), IsEmpty());
    // Nobody taps here: the end of the bonus alone brings the board back to idle, and then leaving
    // is allowed.
    EXPECT_EQ(board.state(), SlotBoard::kIdle);
    EXPECT_TRUE(board.tryLeave());
}

TEST_F(SlotBoardTest, TheBonusRingPlaysOnlyTheRoundsThatNameACellAndFourCards)
{
    Slot::BonusResult bonus;
    const auto round = [](uint8_t position, std::array<uint8_t, 4> cards, uint8_t symbol) {
        return Slot::BonusResult::Each{.cards = cards, .symbol = symbol, .position = position};
    };
    // The first round is good and the next four each spoil one value of it: cell 24, past the last
    // cell 23; card 0, below the lowest card; card 9, above the highest, 8; and symbol 9. The last
    // round holds the limits that still pass, cell 23 and card 8.
    bonus.rounds = {round(3, {1, 2, 3, 4}, 2), round(24, {1, 2, 3, 4}, 2), round(3, {0, 2, 3, 4}, 2),
                    round(3, {1, 2, 3, 9}, 2), round(3, {1, 2, 3, 4}, 9),  round(23, {8, 8, 8, 8}, 0)};
    EXPECT_THAT(SlotBonus::playableRounds(bonus), ElementsAre(bonus.rounds[0], bonus.rounds[5]));
}

TEST_F(SlotBoardTest, TheLightEndsEachRoundOnItsStopCell)
{
    mModel.bonus = {.bet = kBet};
    for (const uint8_t stop : {0, 11, 23})
        mModel.bonus.rounds.push_back({.cards = {1, 2, 3, 4}, .symbol = 0, .position = stop});
    // Declared ahead of the game because the end callback reads the lives through it. It goes
    // empty once the game is removed, which the last check uses. The -1 below tells a callback
    // that never ran from one that found no lives.
    engine::WeakRef<SlotBonus> bonus;
    int livesAtEnd = -1;
    bonus = scene().addChild(new SlotBonus(
        kSHShowLook, mModel, kStartingScore, [&] { livesAtEnd = bonus->lives(); }, std::make_shared<SHCards>(), 3,
        kBet));
    // The curtain opens for 1 s, the count runs 4 s, and each round's light runs 3.6 s, then 0.5 s to its result
    // and 0.8 s to the next round.
    wait(5 + 3.9f);
    // The first light stops at 5 + 3.6 = 8.6 s and this looks at 8.9 s. A round lasts 3.6 + 0.5 +
    // 0.8 = 4.9 s, so the later looks also fall 0.3 s after a stop, before the next light sets
    // off.
    EXPECT_EQ(bonus->litCell(), 0);
    for (const int stop : {11, 23}) {
        wait(4.9f);
        EXPECT_EQ(bonus->litCell(), stop);
    }
    wait(2);
    EXPECT_EQ(livesAtEnd, 0) << "three exits take the three lives";
    EXPECT_FALSE(bonus) << "the game removes itself at its end";
}

// The limit itself counts as huge: 5000 is 50 times 100, and 4999 falls short. A bet of 0 has no
// multiple and takes the big title.
TEST(SlotBigWin, TheHugeTitleComesAtFiftyBets)
{
    const struct {
        uint64_t bet, win;
        int title;
    } cases[] = {
        {100, 5000, SlotBigWin::kHugeTitle}, {100, 4999, SlotBigWin::kBigTitle}, {0, 5000, SlotBigWin::kBigTitle}};
    for (const auto& c : cases)
        EXPECT_EQ(SlotBigWin::getType(c.bet, c.win), c.title) << c.bet << " " << c.win;
}

// The current bet may equal the score, but a step down wants a bet strictly below it. With 359 the
// bet goes from 360 to 144; with 144 that one no longer qualifies, so the index drops to 0 and the
// store opens in place of a spin.
TEST_F(SlotBoardTest, AScoreBelowTheBetStepsItDownToOneBelowTheScoreButNeverTriesTheLowest)
{
    SlotBoard& board = enter();
    const struct {
        int64_t score;
        int firstIndex;
        bool spinsAtOnce;
    } cases[] = {{kBet, 2, true}, {kBet - 1, 1, true}, {145, 1, true}, {144, 0, false}, {72, 0, false}};
    for (const auto& c : cases) {
        // The case before may have lowered the bet.
        mModel.betIndex = 2;
        mSelf.score = c.score;
        mServer.forgetRequests();
        board.onNextStep();
        EXPECT_EQ(mModel.betIndex, c.firstIndex) << c.score;
        EXPECT_EQ(board.state(), c.spinsAtOnce ? SlotBoard::kRolling : SlotBoard::kIdle) << c.score;
        if (!c.spinsAtOnce) {
            // The store opened instead; the next tap spins at the lowest bet.
            board.onNextStep();
            EXPECT_EQ(board.state(), SlotBoard::kRolling) << c.score;
        }
        EXPECT_EQ(mServer.take<req_shuihu_bet>().betIndex, mModel.betIndex) << c.score;
        // The refusal ends the roll, so the next case finds the board idle.
        res_shuihu_bet refused;
        refused.result = 3;
        mServer.push(refused);
        wait(0.5f);
        for (MenuAlert* alert : shown<MenuAlert>())
            alert->removeFromParent();
        wait(0.1f);
    }
}

TEST_F(SlotBoardTest, TheBigWinsLoopingTailEndsWithTheOverlay)
{
    const auto tailSounds = [] {
        return std::ranges::count_if(
            sounds(), [](const std::string& file) { return file.find("big_win_tail") != std::string::npos; });
    };
    auto* bigWin = scene().addChild(new SHBigWin(kBet, kBet * 60, {}));
    wait(3.5f);
    EXPECT_EQ(tailSounds(), 1);
    bigWin->removeFromParent();
    wait(0.1f);
    EXPECT_EQ(tailSounds(), 0) << "nothing else would stop it";
}
