#include "Login/TrdLoginScene.h"
#include "Config/Channel.h"
#include "Config/RemoteConfig.h"
#include "Data/LocalAccountsMng.h"
#include "Protocol/LoginMessages.h"
#include "shared/android/JavaMethods.h"
#include "support/SceneFixture.h"

using namespace Zorv;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kDeviceId = "device-1";

class TrdLoginSceneTest : public SceneFixture {
protected:
    TrdLoginSceneTest() { mJava.returns(Java::kGetDeviceID, kDeviceId); }
    ~TrdLoginSceneTest() override { Version = Channel::kDebug; }

    /// The login screen of that channel, with the SDK's answer already in.
    engine::WeakRef<TrdLoginScene> signInOn(Channel::Row channel, const std::string& answer)
    {
        Version = channel;
        auto* login = new TrdLoginScene(false);
        scene().replaceGame(login);
        login->onSdkResult(answer);
        wait(0.1f);
        return login;
    }

    void passVersionCheck()
    {
        mServer.take<req_verify_version>();
        mServer.deliver(res_verify_version{});
    }
};

TEST_F(TrdLoginSceneTest, ThePartnerChannelsSendTheirFirstTwoLines)
{
    signInOn(Channel::kZpgameV1, "user\ntoken");
    passVersionCheck();
    const auto request = mServer.take<req_pendra_login>();
    EXPECT_EQ(request.account, "user");
    EXPECT_EQ(request.token, "token");
    EXPECT_EQ(request.deviceId, kDeviceId);
}

TEST_F(TrdLoginSceneTest, TwoCredentialsOrMoreGoAsAList)
{
    signInOn(Channel::kOppo, "op-user");
    passVersionCheck();
    const auto request = mServer.take<req_common_login>();
    EXPECT_EQ(request.deviceId, kDeviceId);
    EXPECT_THAT(request.lines, ElementsAre("oppo", "op-user"));
}

TEST_F(TrdLoginSceneTest, AUserTextAloneGoesOnItsOwn)
{
    signInOn(Channel::kBd, "bd-user");
    passVersionCheck();
    EXPECT_EQ(mServer.take<req_xy_login>().account, "bd-user");
}

TEST_F(TrdLoginSceneTest, WithNeitherNothingIsSent)
{
    signInOn(Channel::kYyb, "Y");
    passVersionCheck();
    wait(0.1f);
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
    ASSERT_FALSE(mJava.alerts().empty());
    EXPECT_EQ(mJava.alerts().back().at(1), "Error Platform, Update Please");
}

TEST_F(TrdLoginSceneTest, TheSignedInPlayerIsListedButNotSaved)
{
    signInOn(Channel::kHuawei, "hw-user");
    passVersionCheck();
    mServer.take<req_common_login>();
    res_role_login reply;
    reply.accountKind = 7;
    reply.playerId = 31;
    mServer.deliver(reply);
    wait(0.1f);

    LocalAccountsMng& accounts = mHub.getAccountsMng();
    ASSERT_EQ(accounts.getAccountsCount(), 1);
    EXPECT_EQ(accounts.getAccount(0).account, "hw-user");
    EXPECT_EQ(accounts.getAccount(0).type, AccType::Other);
    accounts.load();
    EXPECT_EQ(accounts.getAccountsCount(), 0);
}

TEST_F(TrdLoginSceneTest, ARefusedVersionEndsTheRoad)
{
    signInOn(Channel::kHuawei, "hw-user");
    mServer.take<req_verify_version>();
    res_verify_version refusal;
    refusal.result = 1;
    mServer.deliver(refusal);
    wait(0.1f);
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
    ASSERT_FALSE(mJava.alerts().empty());
    EXPECT_EQ(mJava.alerts().back().at(1), "Error Version, Update Please");
}

} // namespace
