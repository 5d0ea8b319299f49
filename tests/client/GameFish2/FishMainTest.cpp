/*
 * Plays the main fish room against a fake server and checks that score, fish and pending hits stay
 * consistent whatever the server answers. A hit travels from the player's bullet through onHit to
 * a request, and the bet stays booked against the shown score until an answer settles it. The
 * tests push these answers themselves, including doubled, broken and misdirected ones, and then
 * have the client ask for the server's own score. Each test starts in a room of three bets with
 * two unlocked, a score of 100,000 and no robots.
 */
#include "GameFish2/FishMain.h"
#include "Data/CommonInfoMng.h"
#include "Data/GameMng.h"
#include "GameFish2/BulletLayer.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishKind.h"
#include "GameFish2/FishLayer.h"
#include "GameFish2/FishLightning.h"
#include "Protocol/CasinoMessages.h"
#include "Protocol/FishingMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Rules/FishPlaying.h"
#include "WaitLayer.h"
#include "engine/Diagnostics.h"
#include "shared/android/JavaCallbacks.h"
#include "support/SceneFixture.h"

using namespace testing;
using engine::Vec2;

namespace {

// The first bet of the room, and so the one selected on entering; the expected scores are all
// built from it.
constexpr int kBet = 10;

class FishMainTest : public SceneFixture {
protected:
    FishMainTest()
    {
        mHub.games().initGame();
        CFishRoom room;
        room.bets = {kBet, 20, 50};
        room.unlockLevels = {0, 0, 5};
        room.unlockVipLevels = {0, 0, 0};
        room.unlockRewards.resize(3);
        room.unlockedCount = 2;
        room.maxScore = CRoomBase::kNoMaxScore;
        mHub.games().getFishGame()->rooms = {room};
        mSelf.score = 100'000;
        mSelf.level = 9;
        // The robots would shoot at the fish of the tests.
        FishGameDataMng::NoOther = true;
        // The room list must be complete before this, as init looks up room 0 in it.
        FishGameDataMng::Get()->init(0);

        mMain = new FishMain;
        scene().replaceGame(mMain);
        wait(0.1f);
        // Entering sends requests of its own, which would otherwise be found by the first take of
        // a test.
        mServer.forgetRequests();
    }

    /// A fish that stands still there, among those that swim by.
    FishKind* fishAt(int kind, Vec2 position)
    {
        FishLayer* sea = mMain->getFishLayer();
        // The callback goes to the layer and not to the fish alone, so that its counts and ids
        // stay right when the fish dies. No run is begun, so the fish keeps the position it is
        // given.
        auto* fish = new FishKind(kind, [sea](FishKind* f) { sea->killFish(f); });
        sea->addFish(fish);
        fish->setPosition(position);
        return fish;
    }

    /// One of the player's bullets, booked as a shot.
    Bullet* myBullet(Vec2 position)
    {
        FishGameDataMng& room = *FishGameDataMng::Get();
        // Booking comes first, as in real play: it lowers the shown score by the bet, which the
        // answer to the hit later settles. A bullet without it would release a bet that was never
        // taken.
        EXPECT_TRUE(room.doShootMine());
        auto* bullet = new Bullet(position, 0, 0, room.getMyCanIdx(), kBet, 100);
        mMain->getBulletLayer()->addBullet(bullet, room.getMyCanIdx());
        return bullet;
    }

    void answer(uint32_t fishId, int64_t win, uint32_t caught = 0, uint32_t bet = kBet)
    {
        res_fishing2_bet_info reply;
        reply.fishId = fishId;
        reply.bet = bet;
        reply.win = win;
        reply.caught = caught;
        mServer.push(reply);
        // Leaves the room some frames to receive and handle the message.
        wait(0.3f);
    }

    /// An answer to a hit cut short by a byte, which the room reports as a fault.
    void answerUnreadably(uint32_t fishId)
    {
        res_fishing2_bet_info reply;
        reply.fishId = fishId;
        FakeServer::Frame frame = FakeServer::frameOf(reply);
        // The first byte holds the frame's length and is corrected to match. The frame is
        // therefore received whole, and only the decoding of its content runs out of bytes.
        frame.resize(frame.size() - 1);
        frame[0] = uint8_t(frame.size());
        EXPECT_THAT(faultsOf([&] {
                        mServer.pushFrame(frame);
                        wait(0.3f);
                    }),
                    ElementsAre("Nil"));
        // The decoder's own alert.
        EXPECT_THAT(mJava.alerts(), SizeIs(1));
        Zorv::Callbacks::OnAlertCallBack(-1);
        wait(0.1f);
    }

    /// What the scene reported while it did that.
    static std::vector<std::string> faultsOf(const std::function<void()>& action)
    {
        std::vector<std::string> faults;
        // The observer refers to the local list, so it must be replaced before the function
        // returns. What is put back makes any unexpected fault fail the test.
        engine::setFaultObserver([&faults](engine::Fault, const std::string& detail) { faults.push_back(detail); });
        action();
        engine::setFaultObserver([](engine::Fault, const std::string& detail) { ADD_FAILURE() << detail; });
        return faults;
    }

    /// Answers the client's question for its own score, asked once the hits have been answered for a while, with the
    /// server's figure.
    void tellScore(int64_t score)
    {
        // The client asks only after a pause without further answers, and 1.2 seconds is enough
        // for that.
        wait(1.2f);
        EXPECT_EQ(mServer.take<req_get_player_detail_info>().playerId, mSelf.uid);
        res_get_player_detail_info reply;
        reply.player.card.playerId = mSelf.uid;
        reply.player.card.score = score;
        mServer.push(reply);
        wait(0.3f);
    }

    /// The server unlocks bets up to that count, which names no bet of the room's three.
    void unlockWith(uint8_t count)
    {
        tap({53, 142});
        mServer.take<req_fishing_unlock_bet>();
        res_fishing_unlock_bet reply;
        reply.unlockedCount = count;
        mServer.push(reply);
        wait(0.3f);
        ASSERT_THAT(mJava.alerts(), SizeIs(1));
        EXPECT_EQ(mJava.alerts().back()[0], "ERROR");
        // A refused count must leave the former one in place, because it serves as an index limit
        // for the bets.
        EXPECT_EQ(FishGameDataMng::Get()->getRoomInfo()->unlockedCount, 2);
        // Dismissed without its button, which would restart the game.
        Zorv::Callbacks::OnAlertCallBack(-1);
        wait(0.1f);
    }

    FishMain* mMain = nullptr;
};

TEST_F(FishMainTest, ThePlayersHitWaitsForTheServersVerdict)
{
    FishKind* fish = fishAt(3, {600, 400});
    mMain->onHit(fish, myBullet({600, 400}));

    const auto hit = mServer.take<req_fishing2_bet_info>();
    EXPECT_EQ(hit.fishId, fish->getId());
    EXPECT_EQ(hit.fishKind, 3u);
    EXPECT_EQ(hit.bet, uint32_t(kBet));
    EXPECT_THAT(hit.linkedFishIds, IsEmpty());
    EXPECT_EQ(mMain->getPendingSyncs(), 1);
    // The client doesn't judge the hit itself: the fish stays alive and can be hit again while the
    // answer is on its way.
    EXPECT_TRUE(fish->isHittable());
    EXPECT_EQ(mSelf.getScoreShow(), 100'000 - kBet);

    answer(fish->getId(), 40);
    EXPECT_EQ(mMain->getPendingSyncs(), 0);
    EXPECT_FALSE(fish->isHittable());
    // The bet of 10 is gone and the win of 40 added, which makes 100,030.
    EXPECT_EQ(mSelf.getScoreShow(), 100'000 - kBet + 40);
}

TEST_F(FishMainTest, AMissLeavesTheFishSwimming)
{
    FishKind* fish = fishAt(3, {600, 400});
    mMain->onHit(fish, myBullet({600, 400}));
    // A win of 0 and nothing caught means a miss. The bet is still lost.
    answer(fish->getId(), 0);
    EXPECT_TRUE(fish->isHittable());
    EXPECT_EQ(mSelf.getScoreShow(), 100'000 - kBet);
}

TEST_F(FishMainTest, AnUnreadableAnswerLeavesTheScoreToTheServer)
{
    FishKind* fish = fishAt(3, {600, 400});
    mMain->onHit(fish, myBullet({600, 400}));
    // Drops the hit's own request, so that tellScore finds the question for the score.
    mServer.forgetRequests();
    answerUnreadably(fish->getId());
    EXPECT_EQ(mMain->getPendingSyncs(), 0);
    // Both counts must be released although the answer can't be read. Otherwise the fish would be
    // held at the end of its path, and the room would go on waiting.
    EXPECT_EQ(fish->getSyncRef(), 0);

    // The server took the bet and paid 40, which the client could not read.
    tellScore(100'000 - kBet + 40);
    EXPECT_EQ(mSelf.getScoreShow(), 100'000 - kBet + 40);

    // A shot on its way stays off the score that the server reports later.
    myBullet({600, 700});
    ntf_player_score_changed change;
    change.score = 50'000;
    mServer.push(change);
    wait(0.3f);
    EXPECT_EQ(mSelf.getScoreShow(), 50'000 - kBet);
}

TEST_F(FishMainTest, AnAnswerTwiceReleasesTheBetThatWasSent)
{
    FishKind* first = fishAt(3, {600, 400});
    FishKind* second = fishAt(3, {900, 400});
    mMain->onHit(first, myBullet({600, 400}));
    mMain->onHit(second, myBullet({900, 400}));
    mServer.forgetRequests();
    // Answers name a bet that was never placed. The amount released must be the 10 noted when the
    // hit was sent, or the score would fall by 999 per answer.
    const uint32_t strangeBet = 999;
    // Three answers meet two hits. The surplus one must not push the pending count below zero or
    // charge a third bet.
    for (FishKind* answered : {first, first, second})
        answer(answered->getId(), 0, 0, strangeBet);
    EXPECT_EQ(mMain->getPendingSyncs(), 0);
    EXPECT_EQ(FishGameDataMng::Get()->getPendingBet(), 0);
    EXPECT_EQ(mSelf.score, 100'000 - 2 * kBet);
    EXPECT_TRUE(first->isHittable());

    // The stray may have stood for a hit of its own, so the server's figure is asked.
    tellScore(100'000 - 2 * kBet);
    EXPECT_EQ(mSelf.getScoreShow(), 100'000 - 2 * kBet);
}

TEST_F(FishMainTest, TheScoreIsCheckedOnceTheFiringStops)
{
    FishKind* fish = fishAt(3, {600, 400});
    for (int round = 0; round < 3; ++round) {
        mMain->onHit(fish, myBullet({600, 400}));
        answer(fish->getId(), 0);
    }
    // Each answer puts the question off again, so none has been sent during the three rounds.
    EXPECT_THAT(mServer.requestIds(), Not(Contains(req_get_player_detail_info::kId)));
    // A win that the server did not pay reads as well as any.
    tellScore(100'000 - 3 * kBet - 40);
    EXPECT_EQ(mSelf.getScoreShow(), 100'000 - 3 * kBet - 40);
    wait(1.5f);
    EXPECT_THAT(mServer.requestIds(), Not(Contains(req_get_player_detail_info::kId))) << "asked once";
}

TEST_F(FishMainTest, AnAnswerForAFishThatNoHitWentToSettlesTheOldestHit)
{
    FishKind* fish = fishAt(3, {600, 400});
    mMain->onHit(fish, myBullet({600, 400}));
    mServer.forgetRequests();
    // No hit went to this id, so the oldest open hit is closed in its place and its bet charged.
    // The win of 40 isn't credited, because it can't be tied to that hit; the score asked for
    // afterwards brings the true figure.
    answer(fish->getId() + 1000, 40);
    EXPECT_EQ(mMain->getPendingSyncs(), 0);
    EXPECT_EQ(mSelf.getScoreShow(), 100'000 - kBet);
    tellScore(100'000 - kBet + 20);
    EXPECT_EQ(mSelf.getScoreShow(), 100'000 - kBet + 20);
}

TEST_F(FishMainTest, AHalfScreenBombTakesTheFishOfItsOwnHalf)
{
    const float middle = ccex::P::width() / 2;
    const struct {
        float bombX;
        std::vector<float> taken;
    } cases[] = {{middle - 1, {100, middle - 1}}, {middle, {middle, middle + 300}}};
    for (const auto& c : cases) {
        FishKind* bomb = fishAt(Fish2::kHalfScreenBomb, {c.bombX, 300});
        std::map<unsigned, float> xOf;
        for (float x : {0.0f, 100.0f, middle - 1, middle, middle + 300, ccex::P::width()}) {
            const FishKind* fish = fishAt(2, {x, 500});
            xOf[fish->getId()] = x;
        }
        fishAt(Fish2::kTicketFish, {200, 200});
        mServer.forgetRequests();

        mMain->onHit(bomb, myBullet({c.bombX, 300}));
        const auto hit = mServer.take<req_fishing2_bet_info>();
        std::vector<float> taken;
        for (unsigned id : hit.linkedFishIds)
            if (xOf.contains(id))
                taken.push_back(xOf[id]);
        EXPECT_EQ(taken, c.taken) << c.bombX;
        // Settles the hit as a miss, so that no pending answer is carried into the next case.
        answer(bomb->getId(), 0);
    }
}

TEST_F(FishMainTest, ABombsCatchTakesItsLinkedFishAndLightsThemUp)
{
    FishKind* bomb = fishAt(Fish2::kFullScreenBomb, {300, 300});
    FishKind* first = fishAt(4, {500, 300});
    FishKind* second = fishAt(6, {900, 500});
    mServer.forgetRequests();
    mMain->onHit(bomb, myBullet({300, 300}));
    mServer.take<req_fishing2_bet_info>();

    // The win is 0, so it is the caught flag alone that kills the bomb. The linked fish are those
    // sent with the hit and go with it, under one lightning effect for them all.
    answer(bomb->getId(), 0, 1);
    EXPECT_FALSE(bomb->isHittable());
    EXPECT_FALSE(first->isHittable());
    EXPECT_FALSE(second->isHittable());
    EXPECT_THAT(shown<FishLightning>(), SizeIs(1));
}

TEST_F(FishMainTest, AStalledServerCoversTheRoomUntilItAnswers)
{
    FishKind* fish = fishAt(3, {600, 400});
    mMain->onHit(fish, myBullet({600, 400}));
    wait(1.5f);
    EXPECT_FALSE(mMain->isBlocked());
    // The cover comes between 1.5 and 2.7 seconds after the hit, so a short delay doesn't disturb
    // the play.
    wait(1.2f);
    EXPECT_TRUE(mMain->isBlocked());
    EXPECT_TRUE(showsText(TextMng::get("OnConnect")));

    answer(fish->getId(), 0);
    wait(0.6f);
    EXPECT_FALSE(mMain->isBlocked());
}

TEST_F(FishMainTest, LeavingFirstSettlesTheHitsOnTheirWay)
{
    FishKind* fish = fishAt(3, {600, 400});
    mMain->onHit(fish, myBullet({600, 400}));
    mServer.forgetRequests();
    mMain->leaveGame();
    wait(1);
    // Leaving with a hit still open would lose its result, so the request is held back until the
    // answer has come.
    EXPECT_THAT(mServer.requestIds(), Not(Contains(req_leave_casino::kId)));

    answer(fish->getId(), 0);
    wait(0.3f);
    EXPECT_THAT(mServer.requestIds(), Contains(req_leave_casino::kId));
    // Nothing may stay booked after leaving, so the shown score equals the settled one.
    EXPECT_EQ(mSelf.getScoreShow(), mSelf.score);
}

TEST_F(FishMainTest, FastFireWhileAutoFireRunsTakesTheNewRateAtOnce)
{
    mSelf.vipLevel = 5;
    mHub.commonInfo().monthCardDaysLeft = 10;
    const int64_t start = mSelf.getScoreShow();
    tap({54, 270});
    wait(1);
    const int64_t slowShots = (start - mSelf.getScoreShow()) / kBet;
    // One shot every 0.2 seconds makes 5 in a second, or 6 if the first is fired at once. No
    // answers are pushed here, so the drop in the shown score counts the shots exactly.
    EXPECT_THAT(slowShots, AllOf(Ge(5), Le(6)));

    tap({54, 370});
    ASSERT_TRUE(mMain->isFastShoot());
    const int64_t before = mSelf.getScoreShow();
    wait(1.2f);
    // The fast rate gives about 9 shots in 1.2 seconds and the slow one about 6, so 8 shows that
    // the running timer took the new interval.
    EXPECT_GE((before - mSelf.getScoreShow()) / kBet, 8) << "0.2 / 1.5 s between shots";
    EXPECT_TRUE(mMain->isAutoShoot());
}

TEST_F(FishMainTest, FastFireNeedsVipFive)
{
    // One level below what is needed, so the tap must leave the mode off and explain why.
    mSelf.vipLevel = 4;
    tap({54, 370});
    EXPECT_FALSE(mMain->isFastShoot());
    EXPECT_TRUE(showsText(TextMng::get("VIP5UpCanStartLaunchFunction")));
}

TEST_F(FishMainTest, AnUnlockCountOfNoneIsAnError)
{
    // Zero would leave not even the first bet open.
    unlockWith(0);
}

TEST_F(FishMainTest, AnUnlockCountPastTheBetsIsAnError)
{
    // The room has three bets, so 4 is the smallest count past the list.
    unlockWith(4);
}

} // namespace
