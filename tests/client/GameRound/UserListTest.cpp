#include "GameCars/GCUserList.h"
#include "GameShark/GSUserList.h"
#include "Part/ActiveNumber.h"
#include "client/GameRound/CarRoomFixture.h"

using namespace engine;
using namespace testing;

namespace {

class UserListTest : public CarRoomFixture {
protected:
    UserListTest()
    {
        addPlayer(11, "Ann", 300, 900);
        addPlayer(12, "Ben", 800, 0);
        addPlayer(13, "Cy", 100, 200);
    }

    std::vector<uint32_t> rowUids() const
    {
        std::vector<uint32_t> uids;
        for (size_t i = 0; i < list.rowCount(); ++i)
            uids.push_back(list.rowAt(i)->uid());
        return uids;
    }

    GCOtherUserItem& row(size_t index) const { return *list.rowAt<GCOtherUserItem>(index); }

    /// The score on the player's own row.
    ActiveNumber& ownRow() const
    {
        for (size_t i = 0; i < list.rowCount(); ++i)
            if (list.rowAt(i)->uid() == kSelfUid)
                return *list.rowAt(i)->score();
        throw std::runtime_error("no row of the player's own");
    }
    static int64_t scoreShown(uint32_t uid) { return DataMng::Get()->players().getPlayer(uid)->getScoreShow(); }

    GCUserList& list = *build(new GCUserList);
};

TEST_F(UserListTest, RowsFollowTheRosterAndDropTheSurplus)
{
    list.initList();
    EXPECT_THAT(rowUids(), ElementsAre(11, 12, 13));
    EXPECT_TRUE(row(0).sideIcon()->isGrey());

    mModel.removeUser(12);
    list.updateBetList(RoundUserList::kLastWins);
    EXPECT_THAT(rowUids(), ElementsAre(11, 13));
}

TEST_F(UserListTest, TheResultSortsByBetThenByWinAndSettlesLater)
{
    list.initList();
    list.updateBet();
    EXPECT_THAT(rowUids(), ElementsAre(12, 11, 13));
    EXPECT_FALSE(row(0).sideIcon()->isVisible());
    wait(1.1f);
    EXPECT_TRUE(row(0).sideIcon()->isVisible());
    EXPECT_EQ(row(0).sideNumber()->value(), 800);
    EXPECT_EQ(scoreShown(12), 10'000 - 800);

    list.updateWin();
    EXPECT_THAT(rowUids(), ElementsAre(11, 13, 12));
    EXPECT_THAT((std::vector{row(0).badge(), row(1).badge(), row(2).badge()}), ElementsAre(1, 2, 0));
    EXPECT_FALSE(row(0).sideIcon()->isGrey());
    wait(5.1f);
    EXPECT_TRUE(row(0).sideIcon()->isGrey());
    EXPECT_EQ(scoreShown(11), 10'000 + 900 - 300);

    list.updateScore();
    EXPECT_EQ(scoreShown(11), 10'000);
    EXPECT_EQ(row(0).badge(), 0);
}

TEST_F(UserListTest, AFullRoomMakesRowsOnlyForThePlayersNearTheWindow)
{
    // Each robot stakes more than the three players of the fixture, and the robots stake more the higher their ids.
    constexpr uint32_t kFirstUid = 1000;
    constexpr size_t kPlayers = 190;
    for (uint32_t uid = kFirstUid; uid < kFirstUid + kPlayers - 3; ++uid)
        addPlayer(uid, "Robot", uid, 0);
    const auto madeRows = [&] {
        size_t made = 0;
        for (size_t i = 0; i < list.rowCount(); ++i)
            made += list.rowAt(i) != nullptr;
        return made;
    };

    list.initList();
    list.updateBet();
    wait(1.1f);
    ASSERT_EQ(list.rowCount(), kPlayers);
    const size_t shown = madeRows();
    EXPECT_GE(shown, 7u);
    EXPECT_LE(shown, 14u);
    EXPECT_EQ(row(0).uid(), kFirstUid + kPlayers - 4);
    EXPECT_EQ(row(0).sideNumber()->value(), int64_t(kFirstUid + kPlayers - 4));

    // Scrolled to the end, the last rows are made as the list stands, and the ones seen before are kept.
    list.table()->getTabelView()->setOffset({});
    EXPECT_LE(madeRows(), 2 * shown);
    EXPECT_EQ(row(kPlayers - 1).uid(), 13u);
    EXPECT_TRUE(row(kPlayers - 1).sideIcon()->isVisible());
    EXPECT_EQ(row(0).uid(), kFirstUid + kPlayers - 4);
}

TEST_F(UserListTest, ThePlayersOwnRowLeavesTheStakeOfTheRoundAlone)
{
    mModel.addUser(kSelfUid);
    ASSERT_EQ(mModel.betAt_(0), BetBook::kPlaced);
    const int64_t shown = mSelf.getScoreShow();
    ASSERT_LT(shown, mSelf.score);

    list.initList();
    list.updateBet();
    wait(1.1f);
    list.updateScore();
    EXPECT_EQ(mSelf.getScoreShow(), shown);
}

TEST_F(UserListTest, ThePlayersOwnRowShowsTheScoreAsItChanges)
{
    mModel.addUser(kSelfUid);
    list.initList();
    ASSERT_EQ(ownRow().value(), mSelf.getScoreShow());

    ASSERT_EQ(mModel.betAt_(0), BetBook::kPlaced);
    wait(0.1f);
    EXPECT_EQ(ownRow().value(), mSelf.getScoreShow()) << "less the bet, as the panel shows it";
    mSelf.syncScore(1000, true);
    wait(0.1f);
    EXPECT_EQ(ownRow().value(), 1000) << "as the server sets it";
}

TEST_F(UserListTest, TheStatusLineCountsThePlayerOnceListedOrNot)
{
    list.updateOnlineAndBetAll(12'345);
    EXPECT_EQ(list.statusNode()->playersLine()->text(), TextMng::getFmt("Onlines_SD", "Beginner", 4));
    EXPECT_EQ(list.statusNode()->totalLine()->text(), "Bets 12345");

    // As the server lists him.
    addPlayer(kSelfUid, "Self");
    list.updateOnlineAndBetAll(0);
    EXPECT_EQ(list.statusNode()->playersLine()->text(), TextMng::getFmt("Onlines_SD", "Beginner", 4));
}

TEST_F(UserListTest, AServerScoreBelowTheStakeShowsNothingLeftAndKeepsTheStake)
{
    mModel.addUser(kSelfUid);
    list.initList();
    constexpr int kBets = 12;
    for (int bet = 0; bet < kBets; ++bet)
        ASSERT_EQ(mModel.betAt_(bet % Rules::kAreaCount), BetBook::kPlaced);
    const int64_t stake = mModel.roundStake();
    const int64_t below = stake / 2;

    // Another device has spent on the account.
    mSelf.syncScore(below, false);
    wait(0.1f);
    list.updateScore();
    EXPECT_EQ(mSelf.getScoreShow(), 0);
    EXPECT_EQ(ownRow().value(), 0);

    // The stake still stands against the score, as the round has it.
    mSelf.syncScore(below + stake + 1, false);
    EXPECT_EQ(mSelf.getScoreShow(), below + 1);
}

} // namespace

TEST_F(UserListTest, TheLargestAmountsStayInsideTheRowsRim)
{
    // The row's picture begins 1 left of the row and is 335 wide; its plate ends 6 short of that, inside a rim of 2.5.
    constexpr float kRimInside = 334 - 6 - 2.5f;
    // Twelve areas at the top room's limit, won or lost; and the largest figure that still reads in thousands.
    constexpr long kLargestStake = 12 * 500'000;
    for (const long amount : {kLargestStake, -kLargestStake, 9'999'999L}) {
        GSOtherUserItem& shark = *build(new GSOtherUserItem);
        shark.updateSideScore(true, amount);
        EXPECT_LE(shark.sideNumber()->systemLabel()->worldBox().maxX(), kRimInside) << amount;
    }
}
