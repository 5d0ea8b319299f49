// The models of the two slot machines: a room's bets and jackpots, and the room's other players.

#include "Data/GameMng.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/YZMDataMng.h"
#include "support/ClientFixture.h"

using namespace testing;

namespace {

// Checks the slot models without any scene: initGame loads a room's bets and jackpots, and the
// user methods keep the list of other players. The fixture gives the water-margin game two rooms
// and the other game three, because the last room of each behaves differently.
class SlotModels : public ClientFixture {
protected:
    SlotModels()
    {
        mHub.games().initGame();
        CShuihuRoom first;
        // The 0 ends the list, so the 720 after it is dropped too. Three bets remain, and the
        // middle one, 144, is the starting bet.
        first.bets = {72, 144, 216, 0, 720};
        first.firstSmallPool = 1000;
        first.secondSmallPool = 2000;
        CShuihuRoom special;
        special.firstSmallPool = 50'000;
        CShuihuGameInfo& game = *mHub.games().getShuihuGame();
        game.rooms = {first, special};
        game.bigPool = 9'000'000;
        CYZMRoom square;
        square.bets = {72, 144};
        mHub.games().getYZMGame()->rooms = {square, square, square};
    }
};

} // namespace

TEST_F(SlotModels, ARoomGivesItsBetsAndJackpotsAndTheLastRoomOnePoolForAll)
{
    SHDataMng& slot = *SHDataMng::Get();
    // A win left from an earlier room, which initGame has to clear.
    slot.jpWins.push_back({7, SlotData::kBigPool, 100});
    slot.initGame(0);
    EXPECT_THAT(slot.bets, ElementsAre(72, 144, 216));
    EXPECT_EQ(slot.currentBet(), 144);
    EXPECT_THAT(slot.jackpot, ElementsAre(1000, 2000, 9'000'000));
    EXPECT_THAT(slot.jpWins, IsEmpty());

    slot.initGame(1);
    EXPECT_THAT(slot.bets, ElementsAre(1)) << "a room without bets plays for 1";
    EXPECT_THAT(slot.jackpot, Each(50'000));
    EXPECT_THROW(slot.initGame(2), std::out_of_range);

    YZMDataMng& boards = *YZMDataMng::Get();
    boards.initGame(1);
    EXPECT_EQ(boards.currentBet(), 144) << "the upper of two middle bets";
    EXPECT_FALSE(boards.hasSquareBoard());
    boards.initGame(2);
    EXPECT_TRUE(boards.hasSquareBoard());
}

TEST_F(SlotModels, TheLatestWinnerComesFirstThenTheHigherVip)
{
    SHDataMng& slot = *SHDataMng::Get();
    slot.addUser(kSelfUid, 9);
    // User 12 is added twice and both entries stay; removeUser then takes out one of them.
    for (const auto& [uid, vip] : {std::pair{11u, 1}, {12u, 5}, {13u, 3}, {12u, 5}})
        slot.addUser(uid, vip);
    EXPECT_THAT(slot.users, SizeIs(4)) << "the player is left out, and a second entry kept";
    slot.removeUser(12);

    slot.updateUserWin(11, 3, 500);
    // Makes the win of 13 the later one, which puts it first. User 99 is not in the list, and its
    // win adds no entry. User 12 has the highest VIP level but no win, so it comes last.
    mClock.advanceSeconds(5);
    slot.updateUserWin(13, 4, 9000);
    slot.updateUserWin(99, 4, 1);
    slot.sortUser();
    EXPECT_THAT(slot.users,
                ElementsAre(FieldsAre(13, 3, 4, 9000, _), FieldsAre(11, 1, 3, 500, _), FieldsAre(12, 5, 0, 0, 0)));
}

TEST_F(SlotModels, AVipLevelFromTheWireIsHeldToThoseWithPictures)
{
    YZMDataMng& slot = *YZMDataMng::Get();
    slot.users.clear();
    slot.addUser(21, 250);
    slot.addUser(22, -3);
    slot.setUserVip(22, 7);
    EXPECT_THAT(slot.users,
                ElementsAre(Field(&SlotData::User::vip, SlotData::kTopVipLevel), Field(&SlotData::User::vip, 7)));
    // setUserVip holds a level to the same top as addUser.
    slot.setUserVip(21, 11);
    EXPECT_EQ(slot.users.front().vip, SlotData::kTopVipLevel);
}
