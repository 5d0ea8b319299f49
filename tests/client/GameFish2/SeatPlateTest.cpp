/*
 * Shows the plate of a seat and reads its texts, place and sounds back from the screen. The room
 * is entered first, since the seat beside the player's own depends on where the player sits. A
 * test then fills that seat, or leaves it empty, before building the plate.
 */
#include "Data/PlayerCache.h"
#include "FishSeatFixture.h"
#include "GameFish2/FishUserInfo.h"
#include "engine/Label.h"

using namespace testing;

namespace {

class SeatPlateTest : public FishSeatFixture {
protected:
    SeatPlateTest() { enter(); }

    /// A player on the other bottom seat.
    std::shared_ptr<CPlayerDetailInfo> seat(int vipLevel, int64_t score)
    {
        // The same id is used on each call, so a second call changes the player already cached.
        auto player = mHub.players().getPlayerOrNew(71);
        player->vipLevel = vipLevel;
        player->score = score;
        player->setName("Nemo");
        mRoom.getUser(otherSeat()).update(player, false);
        return player;
    }

    static const engine::Label* nameLabel(FishUserInfo& plate)
    {
        // Returns the first label shown, so the name has to come before the plate's other labels.
        for (const engine::Label* label : shown<engine::Label>(&plate))
            return label;
        return nullptr;
    }
};

TEST_F(SeatPlateTest, AnEmptySeatShowsNothingButZeroAndATapOnlyClicks)
{
    auto plate = show(new FishUserInfo(otherSeat()));
    EXPECT_TRUE(showsText("0"));
    EXPECT_EQ(nameLabel(*plate)->text(), "");
    // The point is in the plate's own space, while a tap takes a place in the world.
    tap(plate->toWorld({150, 30}));
    EXPECT_THAT(sounds(), ElementsAre("sound_press_1.mp3"));
    EXPECT_EQ(dialogCount(), 1u);
}

TEST_F(SeatPlateTest, ItShowsThePlayersLevelNameAndShownScore)
{
    auto player = seat(7, 4200);
    // The shown score is the score plus this change: 4200 - 200 = 4000.
    player->setScoreVar(-200);
    auto plate = show(new FishUserInfo(otherSeat()));
    EXPECT_TRUE(showsText(player->getName()));
    EXPECT_TRUE(showsText("/7"));
    EXPECT_TRUE(showsText("4000"));
    EXPECT_EQ(plate->avatar->avatarId(), player->avatarId);
}

TEST_F(SeatPlateTest, ATwoDigitLevelPushesTheNameRight)
{
    const struct {
        int vip;
        float x;
    } cases[] = {{9, 90}, {10, 102}};
    for (const auto& c : cases) {
        seat(c.vip, 0);
        auto plate = show(new FishUserInfo(otherSeat()));
        EXPECT_EQ(nameLabel(*plate)->position().x, c.x) << c.vip;
        plate->removeFromParent();
    }
}

TEST_F(SeatPlateTest, AnEmptiedSeatKeepsItsLastScore)
{
    seat(0, 1234);
    auto plate = show(new FishUserInfo(otherSeat()));
    // Only the seat lets go of the player; the cache still has it, which is how the name can be
    // compared below.
    mRoom.getUser(otherSeat()).player.reset();
    plate->updateScore();
    plate->updateInfo();
    EXPECT_TRUE(showsText("1234"));
    EXPECT_TRUE(showsText(mHub.players().getPlayer(71)->getName()));
}

TEST_F(SeatPlateTest, EachSeatHasItsPlaceBesideItsCannon)
{
    // Odd seats stand to the right of even ones, and seats 2 and 3 stand 42 higher than 0 and 1.
    const engine::Vec2 places[] = {{-321, -46}, {134, -46}, {-321, -4}, {134, -4}};
    for (int seatIndex = 0; seatIndex < 4; ++seatIndex)
        EXPECT_EQ(show(new FishUserInfo(seatIndex))->position(), places[seatIndex]);
}

} // namespace
