/*
 * Follows a stick of incense from the prayer that lights it to the moment it has burnt down, as
 * seen by the owner, a visitor and a later run of the server. Time moves only when a test advances
 * mClock, so waiting times can be compared exactly. A prayer changes the owner's joss points, the
 * list of visitors and the wait before the next prayer, and the tests read these back through
 * replies, notices and the player's details.
 */
#include "ServerTest.h"

#include "Protocol/ChatMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/PlayerMessages.h"
#include "server/hall/Prayers.h"

using namespace testing;

class Prayers : public ServerTest {
protected:
    res_pray_joss pray(TestClient& visitor, const TestClient& owner)
    {
        return visitor.ask<req_pray_joss, res_pray_joss>(owner.id);
    }

    // One request is answered in several parts, which are joined until one is marked as the last.
    // The rows of that part are added before the mark is looked at, and an owner without visitors
    // must still be answered with one marked part, or the loop would go on waiting.
    std::vector<PrayerInfo> prayersAt(TestClient& asker, uint32_t owner)
    {
        asker.send<req_get_prayers>(owner);
        std::vector<PrayerInfo> prayers;
        for (res_get_prayers part = asker.take<res_get_prayers>();; part = asker.take<res_get_prayers>()) {
            prayers.insert(prayers.end(), part.prayers.begin(), part.prayers.end());
            if (part.last != 0)
                return prayers;
        }
    }

    // Moves the clock by a whole burn, so that a stick lit at any time up to now is out and the
    // next prayer can be accepted.
    void burnOut() { mClock.advanceSeconds(server::kBurnSeconds); }
};

TEST_F(Prayers, IncenseBurnsOnceAtATimeAndTheOwnerHearsOfAnothersPrayer)
{
    TestClient& ann = tourist("ann");
    TestClient& bob = tourist("bob");
    const int64_t annScore = ann.score();

    const res_pray_joss own = pray(ann, ann);
    EXPECT_EQ(own.result, kResultOk);
    EXPECT_EQ(own.jossPoints, server::kJossPointsPerPrayer);
    EXPECT_EQ(own.waitSeconds, server::kBurnSeconds);
    EXPECT_GT(own.score, 0u);
    EXPECT_EQ(ann.score(), annScore + own.score);
    EXPECT_EQ(ann.take<ntf_attr_changed>().value, server::kJossPointsPerPrayer);

    mClock.advanceSeconds(100);
    // The elements are evaluated in order, so ann asks before bob. Both find the same stick
    // burning, but the owner and the visitor get different codes.
    const res_pray_joss burning[] = {pray(ann, ann), pray(bob, ann)};
    EXPECT_EQ(burning[0].result, res_pray_joss::kOwnJossBurning);
    EXPECT_EQ(burning[1].result, res_pray_joss::kJossBurning);
    EXPECT_EQ(burning[1].waitSeconds, server::kBurnSeconds - 100);

    burnOut();
    // Clears ann's earlier messages, so that the notices taken below belong to bob's prayer.
    ann.forgetPending();
    EXPECT_EQ(pray(bob, ann).result, kResultOk);
    EXPECT_EQ(ann.take<ntf_pray_joss>().waitSeconds, server::kBurnSeconds);
    // The notice carries the owner's total, not the gain: one prayer by ann and one by bob make
    // twice the points.
    EXPECT_EQ(ann.take<ntf_attr_changed>().value, 2 * server::kJossPointsPerPrayer);
    const auto top = ann.take<ntf_top>();
    EXPECT_EQ(top.kind, ntf_top::kPrayedAt);
    EXPECT_THAT(top.arguments, ElementsAre(bob.detail().card.nickname.str()));
    // The records are packed, so their fields are copied out before they are matched.
    std::vector<uint32_t> visitors;
    for (const PrayerInfo& prayer : prayersAt(bob, ann.id))
        visitors.push_back(prayer.card.playerId);
    // The newest prayer comes first, and the two that were refused have left no entry.
    EXPECT_THAT(visitors, ElementsAre(bob.id, ann.id));
}

TEST_F(Prayers, TheJossAndItsVisitorsOutlastARestart)
{
    TestClient& ann = tourist("ann");
    pray(ann, ann);
    mClock.advanceSeconds(60);
    restart();

    TestClient& again = tourist("ann");
    const PlayerDetailInfo detail = again.detail();
    EXPECT_EQ(detail.jossPoints, server::kJossPointsPerPrayer);
    // The remaining time counts from the stored moment of the prayer, so the 60 seconds before the
    // restart stay counted.
    EXPECT_EQ(detail.prayerWaitSeconds, server::kBurnSeconds - 60);
    const std::vector<PrayerInfo> prayers = prayersAt(again, again.id);
    ASSERT_THAT(prayers, SizeIs(1));
    EXPECT_EQ(prayers[0].secondsAgo, 60u);
    EXPECT_EQ(pray(again, again).result, res_pray_joss::kOwnJossBurning);
}

TEST_F(Prayers, AClockThatWentBackNeverBurnsLongerThanOneStick)
{
    TestClient& ann = tourist("ann");
    pray(ann, ann);
    mClock.advanceSeconds(-3600);
    // Counted plainly, the wait would be a burn plus 3600 seconds; it is held to one burn.
    EXPECT_EQ(ann.detail().prayerWaitSeconds, server::kBurnSeconds);
}

TEST_F(Prayers, OnlyTheFirstPrayersOfADayWinAndALongListComesInParts)
{
    TestClient& ann = tourist("ann");
    std::vector<uint32_t> won;
    // With 22 prayers the list outgrows one part but still fits in two. They lie one burn apart,
    // and all of them have to fall within the day whose winning prayers are counted.
    for (int i = 0; i < 22; ++i) {
        won.push_back(pray(ann, ann).score);
        burnOut();
    }
    EXPECT_THAT(std::span(won).first(server::kWinningPrayersPerDay), Each(Gt(0u)));
    EXPECT_THAT(std::span(won).subspan(server::kWinningPrayersPerDay), Each(0u));

    // The parts are taken by hand here because prayersAt would hide where one ends and how it is
    // marked.
    ann.send<req_get_prayers>(ann.id);
    const auto first = ann.take<res_get_prayers>();
    const auto second = ann.take<res_get_prayers>();
    EXPECT_EQ(first.last, 0);
    EXPECT_EQ(second.last, 1);
    EXPECT_EQ(first.prayers.size() + second.prayers.size(), 22u);
}

TEST_F(Prayers, NobodysJossIsRefusedAndHasNoVisitors)
{
    TestClient& ann = tourist("ann");
    EXPECT_EQ((ann.ask<req_pray_joss, res_pray_joss>(uint32_t(12345)).result), server::kRefused);
    EXPECT_THAT(prayersAt(ann, 12345), IsEmpty());
}
