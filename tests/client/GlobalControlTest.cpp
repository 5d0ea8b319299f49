/*
 * Drives the game-wide actions of Global: connecting, restarting, logging out, leaving a room,
 * claiming the rating reward and fetching personal data. The current layer is a recorder that
 * writes the calls it gets into mEvents, so a test can compare what the layer heard with the
 * requests that the server received.
 */
#include "Audio.h"
#include "Config/Channel.h"
#include "Config/RemoteConfig.h"
#include "Data/CommonInfoMng.h"
#include "Data/MyPersonalData.h"
#include "Global.h"
#include "Protocol/CasinoMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/PlayerMessages.h"
#include "SDK/AdConfig.h"
#include "SDK/ThirdSDK.h"
#include "WaitLayer.h"
#include "support/RecordingLayer.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

class GlobalControlTest : public SceneFixture {
protected:
    GlobalControlTest() { scene().replaceGame(new RecordingLayer(mEvents)); }

    static bool isWaiting() { return scene().waitLayer()->isVisible(); }

    static bool connect()
    {
        std::vector<bool> answers;
        // The answer has to arrive before this call returns, and exactly once; at(0) throws if
        // none came.
        Global::TryConnectToServer([&](bool connected) { answers.push_back(connected); });
        EXPECT_THAT(answers, SizeIs(1));
        return answers.at(0);
    }
};

} // namespace

TEST_F(GlobalControlTest, ConnectsOnceAndAlertsOnFailure)
{
    // An address that cannot be used, yet the first connect succeeds because the connection is
    // already up. After the restart drops it, the address is really tried and the alert appears.
    RemoteConfig::Get()->k_server_ip = "no port";
    EXPECT_TRUE(connect());

    Global::RestartGame(false);
    EXPECT_FALSE(connect());
    EXPECT_THAT(mJava.alerts(), ElementsAre(Contains(TextMng::get("NoNet"))));

    LoopbackPeer server;
    RemoteConfig::Get()->k_server_ip = server.address();
    EXPECT_TRUE(connect());
    EXPECT_TRUE(mHub.connected);
}

TEST_F(GlobalControlTest, ARestartSilencesAndForgetsEverything)
{
    Audio::getInstance()->playMusic("sound_coin.mp3");
    Audio::getInstance()->play("sound_press_1.mp3", true);
    mHub.topTexts.push_back("stale");
    Global::RestartGame(true);

    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(mHub.topTexts, IsEmpty());
    EXPECT_FALSE(Client::Get()->isStarted());
}

TEST_F(GlobalControlTest, LogoutRestartsAtOnceUnlessAnSdkHasToAnswer)
{
    Version = Channel::kWexplay;
    Global::LogoutPlatform();
    // Still connected: on this channel the restart waits for the SDK's callback, whatever text
    // that brings.
    EXPECT_TRUE(mHub.connected);
    ThirdSDK::Get()->popCallbacks("wp-logout")("anything");
    EXPECT_FALSE(mHub.connected);

    // The first logout ended the connection, so it is set up again by hand. Here the SDK is told
    // to log out as well, but the restart does not wait for it.
    mHub.connected = true;
    Version = Channel::kDebug;
    AdConfig::Get()->facebook.use = true;
    Global::LogoutPlatform();
    EXPECT_FALSE(mHub.connected);
    EXPECT_THAT(mJava.sdkCalls(), ElementsAre(Contains("wp-logout"), Contains("fb-logout")));
}

TEST_F(GlobalControlTest, TheLayerHearsOfLeavingOnlyWhenTheServerAgrees)
{
    res_leave_casino reply;
    // Any result but kResultOk is a refusal: the layer hears nothing and req_leave_game is not
    // sent, which is why the list below holds it once after two tries.
    reply.result = 3;
    Global::leaveGame(true);
    EXPECT_TRUE(isWaiting());
    mServer.deliver(reply);
    EXPECT_THAT(mEvents, IsEmpty());

    reply.result = kResultOk;
    Global::leaveGame(true);
    mServer.deliver(reply);
    EXPECT_THAT(mEvents, ElementsAre("leave"));
    EXPECT_THAT(mServer.requestIds(), ElementsAre(req_leave_casino::kId, req_leave_casino::kId, req_leave_game::kId));
    EXPECT_FALSE(isWaiting());
}

TEST_F(GlobalControlTest, TheRatingRewardIsClaimedOnceAfterAVisitToTheRatingPage)
{
    mHub.commonInfo().commentReward = 5000;
    // Not a web address, so no visit begins and endRateCheck has nothing to claim.
    RemoteConfig::Get()->k_app_url = "file:///not/opened";
    Global::beginRateCheck();
    Global::endRateCheck();
    EXPECT_THAT(mServer.requestIds(), IsEmpty());

    RemoteConfig::Get()->k_app_url = "https://example.com/app";
    Global::beginRateCheck();
    Global::endRateCheck();
    // The first call used up the visit, so this one sends no second claim.
    Global::endRateCheck();
    EXPECT_THAT(mServer.requestIds(), ElementsAre(req_comment_reward::kId));

    mServer.deliver(res_comment_reward{});
    EXPECT_TRUE(showsText(TextMng::getFmt("MenuActivityCommentScore_D", 5000)));
    // The text above still names 5000, so the amount is read before it is cleared.
    EXPECT_EQ(mHub.commonInfo().commentReward, 0);
    EXPECT_THAT(mEvents, ElementsAre("info", "activity"));
}

TEST_F(GlobalControlTest, PersonalDataIsFetchedUntilItIsComplete)
{
    res_get_player_info reply;
    reply.name = "Ann";
    reply.phone = "13800000000";
    reply.address = "1 High Street";
    Global::TryGetPersonalData();
    mServer.deliver(reply);
    // The reply filled in the data, so this second call sends no request.
    Global::TryGetPersonalData();

    EXPECT_EQ(mHub.personalData().phone, reply.phone);
    EXPECT_THAT(mServer.requestIds(), ElementsAre(req_get_player_info::kId));
}
