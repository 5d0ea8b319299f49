/*
 * Runs the shrine dialog against a fake server: loading the visitors, the burning incense, and the
 * outcome of a prayer. The usual path is open, which answers the visitor request, then a tap on
 * the censer, then a pushed reply whose effect is read from the texts, the player's record and the
 * requests that follow. The remaining burn time lives in the record as a number of seconds
 * together with the time at which it was fetched, so cases set both before opening.
 */
#include "Config/TextMng.h"
#include "Data/PlayerCache.h"
#include "Data/PrayDataMng.h"
#include "GameScene.h"
#include "Menu/Joss.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuPrayJoss.h"
#include "Menu/MenuTips.h"
#include "Menu/PrayersListItem.h"
#include "Protocol/LobbyMessages.h"
#include "WaitLayer.h"
#include "support/FakeServer.h"
#include "support/SceneFixture.h"
#include "velk/Clock.h"

using namespace testing;

namespace {

constexpr uint32_t kOwner = 5000;
constexpr uint32_t kStranger = 6000;
// The point on the screen where a tap hits the censer.
constexpr engine::Vec2 kStove{377, 104};

// Builds one row of a visitor list; the score is what that visitor won by the prayer.
PrayerInfo visit(uint32_t uid, const char* name, uint32_t score)
{
    PrayerInfo prayer;
    prayer.card.playerId = uid;
    prayer.card.nickname = name;
    prayer.card.vipLevel = 3;
    prayer.scoreEarned = score;
    return prayer;
}

class Prayer : public SceneFixture {
protected:
    Prayer()
    {
        const auto owner = mHub.players().getPlayerOrNew(kOwner);
        owner->setName("Owner");
        owner->jossPoints = 40;
    }

    // Gives null for a uid without a record, which a case uses to show that none was made.
    std::shared_ptr<CPlayerDetailInfo> record(uint32_t uid) { return mHub.players().getPlayer(uid); }

    // The seconds count from the stamp, so a stamp in the future imitates a clock that was set
    // back.
    void burn(uint32_t uid, int seconds, int64_t stamp)
    {
        record(uid)->prayerWaitSeconds = seconds;
        record(uid)->fetchTime = stamp;
    }

    // Opens the shrine and answers at once with the whole list in one part, as last is set. It
    // also checks that the request names the right owner, and leaves the dialog free of messages
    // so that taps reach it.
    void open(uint32_t uid, std::vector<PrayerInfo> visitors = {})
    {
        MenuPrayJoss::Open(uid);
        EXPECT_EQ(mServer.take<req_get_prayers>().ownerId, uid);
        res_get_prayers reply;
        reply.last = 1;
        reply.prayers = std::move(visitors);
        mServer.push(reply);
        wait(0.5f);
        // The help that the first opening shows.
        for (MenuAlert* help : shown<MenuAlert>())
            help->removeFromParent();
    }

    static bool waiting() { return GameScene::Get()->waitLayer()->isVisible(); }

    // The height of the first child of each visible stick, which shrinks as the incense burns.
    static std::vector<float> sticks()
    {
        std::vector<float> heights;
        for (Joss* stick : shown<Joss>())
            heights.push_back(stick->children().front()->size().height);
        return heights;
    }

    // Looks at the requests after the tap without taking them. Cases that go on to check later
    // requests therefore forget this one first.
    bool praysOnTap()
    {
        tap(kStove);
        return std::ranges::count(mServer.requestIds(), req_pray_joss::kId) > 0;
    }

    FakeServer mServer;
};

} // namespace

TEST_F(Prayer, AnothersShrineNamesOnlyItsOwnerAndTheViewer)
{
    open(kOwner, {visit(kOwner, "Owner", 0), visit(kSelfUid, "Self", 300), visit(kStranger, "Stranger", 500)});
    const auto& visitors = mHub.prayers().getList(kOwner)->visitors;
    ASSERT_THAT(visitors, SizeIs(3));
    // The third visitor is neither the owner nor the viewer, so the stored uid is replaced too,
    // not just the shown name.
    EXPECT_THAT(visitors[2].uid, PlayerCache::kHiddenUid);
    EXPECT_FALSE(record(kStranger)) << "no record of the stranger is made";
    EXPECT_TRUE(showsText(TextMng::get("NameMyself")));
    EXPECT_TRUE(showsText("******"));
    EXPECT_FALSE(showsText("Stranger"));
    EXPECT_TRUE(showsText(TextMng::get("PrayedNearly")));
    EXPECT_TRUE(showsText(TextMng::getFmt("LastPrayGetScore_L", int64_t(500))));
}

TEST_F(Prayer, AListInPartsFillsTheTableAtTheLastAndAnUnreadablePartEndsTheWait)
{
    MenuPrayJoss::Open(kSelfUid);
    mServer.take<req_get_prayers>();
    // Neither part is marked as the last, so the wait goes on and no row appears yet.
    for (uint32_t uid : {kOwner, kStranger}) {
        res_get_prayers part;
        part.prayers = {visit(uid, "Visitor", 100)};
        mServer.push(part);
        wait(0.25f);
        EXPECT_TRUE(waiting());
        EXPECT_THAT(shown<PrayersListItem>(), IsEmpty());
    }
    res_get_prayers last;
    last.last = 1;
    last.prayers = {visit(kOwner, "Owner", 100)};
    mServer.push(last);
    wait(0.25f);
    EXPECT_FALSE(waiting());
    // One visitor from each of the three parts; the owner comes twice and is kept as two rows.
    EXPECT_THAT(mHub.prayers().getList(kSelfUid)->visitors, SizeIs(3));

    // A part that cannot be read ends the list, and the wait with it.
    MenuPrayJoss::Open(kSelfUid);
    mServer.take<req_get_prayers>();
    // The first two bytes hold the frame's length, low byte first. They are rewritten after the
    // cut, so the frame arrives as complete and just its body is 20 bytes short.
    FakeServer::Frame cut = FakeServer::frameOf(last);
    cut.resize(cut.size() - 20);
    cut[0] = uint8_t(cut.size());
    cut[1] = uint8_t(cut.size() >> 8);
    mServer.pushFrame(cut);
    wait(0.25f);
    EXPECT_FALSE(waiting());
    // A part that arrives after the list has ended must not bring the wait back.
    res_get_prayers late;
    late.last = 1;
    mServer.push(late);
    wait(0.25f);
    EXPECT_FALSE(waiting());
}

TEST_F(Prayer, TheSticksBurnDownAndTheCenserWakesOnceTheyHaveBurntOut)
{
    burn(kOwner, 600, velk::Clock::wallSeconds());
    open(kOwner);
    const std::vector<float> full = sticks();
    ASSERT_THAT(full, SizeIs(3));
    EXPECT_THAT(full, Each(Gt(0.0f)));
    EXPECT_FALSE(praysOnTap()) << "the censer rests while the incense burns";

    // Half of the 600 seconds leaves half the height; the tolerance covers the time spent while
    // opening.
    wait(300);
    EXPECT_THAT(sticks(), Each(FloatNear(full[0] / 2, 1)));
    // Together with the waits before, this passes the 600 seconds, and the censer takes a tap
    // again.
    wait(301);
    EXPECT_TRUE(praysOnTap());
}

TEST_F(Prayer, AClockThatWentBackShowsWholeSticksAndNoBurnIsIdle)
{
    // The stamp lies an hour ahead, so the elapsed time would be negative. The sticks stay whole
    // rather than growing, and the censer still rests.
    burn(kOwner, 600, velk::Clock::wallSeconds() + 3600);
    open(kOwner);
    const std::vector<float> whole = sticks();
    wait(2);
    EXPECT_EQ(sticks(), whole);
    EXPECT_FALSE(praysOnTap());

    // With no burn time the censer is free, whatever the stamp says.
    burn(kOwner, 0, velk::Clock::wallSeconds() + 3600);
    open(kOwner);
    EXPECT_TRUE(praysOnTap());
}

TEST_F(Prayer, APrayerSaysWhatItWonAndOnlyAnothersShrineAddsItsPointsHere)
{
    // The text depends on the shrine and on which amounts are above 0. At the own shrine the
    // points are named but not added here; at another's they are added without being named, so 40
    // and 5 give 45.
    const struct {
        uint32_t owner;
        uint32_t score, points;
        std::string text;
        int pointsAfter;
    } cases[] = {
        {kSelfUid, 300, 10, TextMng::getFmt("PrayOkScoreJoP_LD", int64_t(300), 10), 0},
        {kSelfUid, 0, 10, TextMng::getFmt("PrayOkJoP_D", 10), 0},
        {kOwner, 300, 5, TextMng::getFmt("PrayOkScore_L", int64_t(300)), 45},
        {kOwner, 0, 5, TextMng::get("PrayOk"), 45},
        {kSelfUid, 0, 0, TextMng::get("PrayOk"), 0},
    };
    for (const auto& c : cases) {
        // Puts back what the case before has changed, as the records outlive the dialog.
        record(c.owner)->jossPoints = c.owner == kOwner ? 40 : 0;
        record(c.owner)->prayerWaitSeconds = 0;
        open(c.owner);
        ASSERT_TRUE(praysOnTap()) << c.text;
        // Drops the prayer request and whatever came before, so the visitor request found below
        // was caused by the reply.
        mServer.forgetRequests();
        res_pray_joss reply;
        reply.score = c.score;
        reply.jossPoints = c.points;
        reply.waitSeconds = 600;
        mServer.push(reply);
        wait(0.25f);
        EXPECT_TRUE(showsText(c.text)) << c.text;
        EXPECT_EQ(record(c.owner)->jossPoints, c.pointsAfter) << c.text;
        // The wait may cross a full second, so 599 is as right as 600.
        EXPECT_THAT(record(c.owner)->prayerSecondsLeft(velk::Clock::wallSeconds()), AllOf(Ge(599), Le(600))) << c.text;
        EXPECT_EQ(mServer.take<req_get_prayers>().ownerId, c.owner) << "the visitors reload";
        // An old tip would satisfy the next text check, as two cases expect the same words.
        for (MenuTips* tip : shown<MenuTips>())
            tip->removeFromParent();
    }
    EXPECT_THAT(shown<MenuPrayJoss>(), SizeIs(1)) << "one shrine at a time";
}

TEST_F(Prayer, ARefusalNamesTheBurningShrineAndStoresNothing)
{
    // Two codes have their own text with the seconds left; 7 stands for any other code and falls
    // back to the message id and the number.
    const struct {
        uint8_t result;
        std::string text;
    } cases[] = {
        {res_pray_joss::kOwnJossBurning, TextMng::getFmt("PrayFailedMyJossBurnnin_D", 120)},
        {res_pray_joss::kJossBurning, TextMng::getFmt("PrayFailedJossBurnnin_D", 120)},
        {7, TextMng::getFmt("ErrorCode_DD", res_pray_joss::kId, 7)},
    };
    for (const auto& c : cases) {
        record(kOwner)->prayerWaitSeconds = 0;
        open(kOwner);
        ASSERT_TRUE(praysOnTap());
        mServer.forgetRequests();
        res_pray_joss reply;
        reply.result = c.result;
        reply.waitSeconds = 120;
        mServer.push(reply);
        wait(0.25f);
        EXPECT_TRUE(showsText(TextMng::get("PrayFailed") + c.text)) << +c.result;
        // The 120 seconds of the refusal appear in the text but are not stored, so the record
        // still says 0.
        EXPECT_EQ(record(kOwner)->prayerWaitSeconds, 0) << +c.result;
        EXPECT_THAT(mServer.requestIds(), IsEmpty()) << "nothing reloads";
        for (MenuTips* tip : shown<MenuTips>())
            tip->removeFromParent();
    }
}
