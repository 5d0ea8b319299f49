/*
 * Drives the wait overlay with a fake server and stepped time, and checks what it shows, which
 * touches it lets through and which callbacks run. Waits begin either directly on the overlay or
 * through request, and a pushed frame is handled only as time is stepped on. Touches and callbacks
 * land in mEvents in the order they happen, so comparing the list also shows what did not happen.
 */
#include "WaitLayer.h"

#include "Menu/MenuAlert.h"
#include "Menu/MenuNotice.h"
#include "Protocol/Client.h"
#include "Protocol/LobbyMessages.h"
#include "Reply.h"
#include "support/RecordingLayer.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

constexpr int kHeartbeatId = 151;
constexpr float kTick = 0.25f;

// Has the id of res_comment_reward but only the ResultOnly content, so it reaches the handler of
// the full reply and fails to parse there.
struct TruncatedReward : ::Message<TruncatedReward, res_comment_reward::kId, ResultOnly> {};

class WaitLayerTest : public SceneFixture {
protected:
    auto noteReply()
    {
        return [this](const res_leave_game& reply) { mEvents.push_back("reply " + std::to_string(reply.result)); };
    }

    void reply(uint8_t result)
    {
        res_leave_game message;
        message.result = result;
        mServer.push(message);
        // Gives the client time to handle the frame, so callers can check the outcome at once.
        wait(kTick);
    }

    WaitLayer& mOverlay = *scene().waitLayer();
};

} // namespace

TEST_F(WaitLayerTest, ShowsTheOldestWaitAndBlocksTouchesUntilTheLastEnds)
{
    mOverlay.beginWait(201, "first", 5, false);
    mOverlay.beginWait(208, "second", 5, false);
    // The layer notes "touch" only if a tap gets past the overlay, which the first two taps must
    // not.
    scene().replaceGame(new RecordingLayer(mEvents));
    // No wait has this id, so the two that run must be left alone.
    mOverlay.endWait(999);
    tap({10, 10});
    EXPECT_THAT(shownTexts(), ElementsAre("first"));

    mOverlay.endWait(201);
    tap({10, 10});
    EXPECT_THAT(shownTexts(), ElementsAre("second"));
    EXPECT_THAT(mEvents, IsEmpty());

    mOverlay.endWait(208);
    tap({10, 10});
    EXPECT_FALSE(mOverlay.isVisible());
    EXPECT_THAT(mEvents, ElementsAre("touch"));
}

TEST_F(WaitLayerTest, AutoDismissedWaitsTimeOutInTurnInWholeSeconds)
{
    // Fractions are dropped: 2.9 counts as 2 seconds, so "first" is still there at 1.7 and gone at
    // 2.3. The one second of "third" starts only when its turn comes, or it too would be gone by
    // then; at 3.5 it is.
    mOverlay.beginWait(1, "first", 2.9f, true);
    mOverlay.beginWait(2, "ended early", 1, true);
    mOverlay.beginWait(3, "third", 1, true);
    wait(1.7f);
    mOverlay.endWait(2);
    EXPECT_THAT(shownTexts(), ElementsAre("first"));
    wait(0.6f);
    EXPECT_THAT(shownTexts(), ElementsAre("third"));
    wait(1.2f);
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_FALSE(mHub.poorNet);
}

TEST_F(WaitLayerTest, SilenceBringsTheNoticeThenAnAlertThatHoldsTheConnection)
{
    request(nullptr, req_leave_game{}, noteReply());
    // An expiry comes about every five seconds: nothing at 4.9, the notice by 5.3, still no alert
    // at 9.8, the alert by 10.4.
    wait(4.9f);
    EXPECT_EQ(dialogCount(), 0u);
    wait(0.4f);
    EXPECT_TRUE(showsText(TextMng::get("PoorQualityOfTheNet")));
    wait(4.5f);
    EXPECT_THAT(shown<MenuAlert>(), IsEmpty());
    wait(0.6f);
    ASSERT_THAT(shown<MenuAlert>(scene().alertLayer()), SizeIs(1));

    // While the alert is open the connection is held: the reply stays undelivered, and seven
    // seconds pass without a heartbeat, though two would be due.
    mServer.forgetRequests();
    reply(0);
    wait(7);
    EXPECT_THAT(mEvents, IsEmpty());
    EXPECT_THAT(mServer.requestIds(), IsEmpty());

    // Choosing to wait lets the held reply through, which also ends the wait.
    tapText(TextMng::get("WaitForRecovery"));
    wait(kTick);
    EXPECT_THAT(mEvents, ElementsAre("reply 0"));
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_FALSE(mHub.poorNet);
}

TEST_F(WaitLayerTest, AnyFrameInBetweenMakesTheNextExpiryANoticeAgain)
{
    mOverlay.beginWait(201);
    // Expiries fall near 5, 10 and 15 seconds. The frame pushed after 7 makes the one at 10 a
    // notice again; no frame follows, so the one at 15 is the alert with the restart button.
    wait(7);
    reply(0);
    wait(3.1f);
    EXPECT_THAT(shown<MenuNotice>(), SizeIs(1));
    EXPECT_THAT(shown<MenuAlert>(), IsEmpty());

    wait(5.5f);
    tapText(TextMng::get("RestartNow"));
    EXPECT_FALSE(Client::Get()->isStarted());
}

TEST_F(WaitLayerTest, WithoutAConnectionAWaitJustStays)
{
    Client::Reset();
    mOverlay.beginWait(kWaitConnect);
    // Long enough for three expiries, had there been a connection to watch.
    wait(16);
    EXPECT_THAT(shownTexts(), ElementsAre(TextMng::get("OnLoading")));
    EXPECT_THAT(mJava.alerts(), IsEmpty());
}

TEST_F(WaitLayerTest, BeatsEveryThreeSecondsUntilTheConnectionBreaks)
{
    // The beats fall at 3, 6 and 9 seconds.
    wait(9.1f);
    EXPECT_THAT(mServer.requestIds(), ElementsAre(kHeartbeatId, kHeartbeatId, kHeartbeatId));

    mServer.hangUp();
    wait(3);
    EXPECT_THAT(mJava.alerts(), ElementsAre(Contains(TextMng::get("YouReOffline"))));
    EXPECT_FALSE(mOverlay.isScheduled("OnUpdateMsg"));
    EXPECT_FALSE(mOverlay.isScheduled("HB"));
}

TEST_F(WaitLayerTest, AReplyEndsItsWaitButReachesOnlyAnOwnerThatIsStillInTheScene)
{
    const auto staying = show(new engine::Node);
    const auto destroyed = show(new engine::Node);
    // The Ref keeps this node alive outside the scene, so result 3 finds an owner that still
    // exists and must be passed over all the same.
    const engine::Ref<engine::Node> removed = show(new engine::Node).get();
    for (engine::Node* owner : {destroyed.get(), staying.get(), removed.get()})
        request(owner, req_leave_game{}, noteReply());
    destroyed->removeFromParent();
    removed->removeFromParent();

    // Replies are matched to requests in the order sent: 1 goes to destroyed, 2 to staying, 3 to
    // removed. The overlay stays until the third, since each request began its own wait.
    for (const uint8_t result : {1, 2, 3}) {
        EXPECT_TRUE(mOverlay.isVisible());
        reply(result);
    }
    EXPECT_FALSE(mOverlay.isVisible());
    EXPECT_THAT(mEvents, ElementsAre("reply 2"));
}

TEST_F(WaitLayerTest, AMalformedReplyEndsTheWaitWithoutTheCallback)
{
    const auto onParsed = [this](const res_comment_reward&) { mEvents.push_back("parsed"); };
    request(nullptr, req_comment_reward{}, onParsed, {.onMalformed = note("malformed")});
    mServer.push(TruncatedReward{});
    wait(kTick);
    EXPECT_FALSE(mOverlay.isVisible());
    EXPECT_THAT(mEvents, ElementsAre("malformed"));
}

TEST_F(WaitLayerTest, AHandlerThatThrowsIsReportedAndTheNextFrameIsHandled)
{
    Texts faults;
    engine::setFaultObserver([&faults](engine::Fault, const std::string& detail) { faults.push_back(detail); });
    // Takes the place of the usual handler for this id, so the first frame throws and the second
    // shows that handling goes on.
    Client::Get()->setHandler(res_leave_game::kId, [](unsigned long, void*) { throw std::out_of_range("no room"); });
    request(nullptr, req_comment_reward{}, [this](const res_comment_reward&) { mEvents.push_back("reward"); });

    reply(0);
    mServer.push(res_comment_reward{});
    wait(kTick);
    EXPECT_THAT(faults, ElementsAre(HasSubstr("no room")));
    EXPECT_THAT(mEvents, ElementsAre("reward"));
}

TEST_F(WaitLayerTest, AWaitNamedAfterItsRequestEndsWithTheReplyAndGoesByThatName)
{
    const ReplyOptions underRequest{.waitId = req_leave_game::kId};
    request(nullptr, req_leave_game{}, noteReply(), underRequest);
    // The wait runs under the request's id, so ending it by the reply's id does nothing; the reply
    // itself still ends it.
    mOverlay.endWait(res_leave_game::kId);
    EXPECT_TRUE(mOverlay.isVisible());
    reply(1);
    EXPECT_FALSE(mOverlay.isVisible());
    EXPECT_THAT(mEvents, ElementsAre("reply 1"));
}

TEST_F(WaitLayerTest, ARequestThatCannotBeSentBeginsNoWaitUnlessItsScreenWaitsAnyway)
{
    mServer.hangUp();
    EXPECT_FALSE(request(nullptr, req_leave_game{}, noteReply()));
    EXPECT_FALSE(mOverlay.isVisible());
    // With waitUnsent the wait begins although the request fails, and no reply will come to end
    // it.
    EXPECT_FALSE(request(nullptr, req_leave_game{}, noteReply(), {.waitUnsent = true}));
    EXPECT_TRUE(mOverlay.isVisible());
}
