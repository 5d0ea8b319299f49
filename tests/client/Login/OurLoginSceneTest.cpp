#include "Login/OurLoginScene.h"
#include "Config/RemoteConfig.h"
#include "Lobby/LobbyLoadingLayer.h"
#include "Protocol/LoginMessages.h"
#include "shared/android/JavaCallbacks.h"
#include "shared/android/JavaMethods.h"
#include "support/SceneFixture.h"

using namespace Zorv;

namespace {

constexpr const char* kDeviceId = "device-1";

class OurLoginSceneTest : public SceneFixture {
protected:
    OurLoginSceneTest() { mJava.returns(Java::kGetDeviceID, kDeviceId); }

    engine::WeakRef<OurLoginScene> open(bool autoLogin = false)
    {
        auto* login = new OurLoginScene(autoLogin);
        scene().replaceGame(login);
        return login;
    }

    /// Connects on the next frame and passes the version check.
    void passVersionCheck()
    {
        wait(0.1f);
        EXPECT_EQ(mServer.take<req_verify_version>().version, RemoteConfig::Get()->k_server_version);
        mServer.deliver(res_verify_version{});
    }

    void answerLogin(uint32_t uid, uint8_t result = kResultOk)
    {
        res_role_login reply;
        reply.result = result;
        reply.playerId = uid;
        reply.nickname = "Nick";
        mServer.deliver(reply);
        wait(0.1f);
    }

    LocalAccountsMng& accounts() { return mHub.getAccountsMng(); }
};

TEST_F(OurLoginSceneTest, ATouristIsStoredWithTheDeviceIdAndNoToken)
{
    open()->onAct(kActQuickLogin);
    passVersionCheck();
    EXPECT_EQ(mServer.take<req_tourist_login>().deviceId, kDeviceId);
    answerLogin(11);

    ASSERT_EQ(accounts().getAccountsCount(), 1);
    const LocalAccountItem& stored = accounts().getAccount(0);
    EXPECT_EQ(stored.uid, 11u);
    EXPECT_EQ(stored.type, AccType::Tourist);
    EXPECT_EQ(stored.account, kDeviceId);
    EXPECT_EQ(stored.token, "");
    EXPECT_EQ(shown<LobbyLoadingLayer>().size(), 1u);
}

TEST_F(OurLoginSceneTest, OnlyTheLatestStoredAccountIsReplaced)
{
    accounts().addAccount({22, AccType::Own, "bobby22", "", "secret12"});
    accounts().addAccount({11, AccType::Own, "alice01", "", "secret12"});

    open()->doLogin("alice01", "secret12");
    passVersionCheck();
    const auto request = mServer.take<req_raw_login>();
    EXPECT_EQ(request.account, "alice01");
    EXPECT_EQ(request.deviceId, kDeviceId);
    answerLogin(11);
    EXPECT_EQ(accounts().getAccountsCount(), 2);

    open()->doLogin("bobby22", "secret12");
    passVersionCheck();
    mServer.take<req_raw_login>();
    answerLogin(22);
    EXPECT_EQ(accounts().getAccountsCount(), 3);
    EXPECT_EQ(accounts().getAccount(0).account, "bobby22");
}

TEST_F(OurLoginSceneTest, ARefusalSaysWhyAndStoresNothing)
{
    const auto login = open();
    login->doLogin("alice01", "secret12");
    passVersionCheck();
    mServer.take<req_raw_login>();
    answerLogin(0, 9);

    ASSERT_EQ(mJava.alerts().size(), 1u);
    EXPECT_EQ(mJava.alerts()[0].at(0), TextMng::get("LoginFailed"));
    EXPECT_EQ(mJava.alerts()[0].at(1), TextMng::getFmt("AccELoginOther_D", 9));
    EXPECT_EQ(accounts().getAccountsCount(), 0);
    EXPECT_TRUE(login);
}

TEST_F(OurLoginSceneTest, ARegisteredAccountSignsInAfterTheAlertWithoutASecondCheck)
{
    open()->doRegister("alice01", "secret12");
    passVersionCheck();
    EXPECT_EQ(mServer.take<req_rawreg>().password, "secret12");
    mServer.deliver(res_rawreg{});
    wait(0.1f);
    EXPECT_TRUE(showsText(TextMng::get("UsernameBtn")));
    ASSERT_EQ(mJava.alerts().size(), 1u);
    EXPECT_EQ(mJava.alerts()[0].at(1), TextMng::getFmt("RegisterSuccessMsg_SS", "alice01", "********"));
    EXPECT_TRUE(mServer.requestIds().empty());

    Callbacks::OnAlertCallBack(0);
    wait(0.1f);
    EXPECT_EQ(mServer.take<req_raw_login>().password, "secret12");
    EXPECT_TRUE(mServer.requestIds().empty());
}

TEST_F(OurLoginSceneTest, ATakenNameIsRefusedAndNoLoginFollows)
{
    const auto login = open();
    login->onAct(kActShowRegister);
    login->doRegister("alice01", "secret12");
    passVersionCheck();
    mServer.take<req_rawreg>();
    res_rawreg refusal;
    refusal.result = res_rawreg::kAccountExists;
    mServer.deliver(refusal);
    wait(0.1f);

    ASSERT_EQ(mJava.alerts().size(), 1u);
    EXPECT_EQ(mJava.alerts()[0].at(0), TextMng::get("RegisterFailed"));
    EXPECT_EQ(mJava.alerts()[0].at(1), TextMng::get("AccEExist"));
    EXPECT_TRUE(showsText(TextMng::get("VerifyBtn")));
    Callbacks::OnAlertCallBack(0);
    wait(0.1f);
    EXPECT_TRUE(mServer.requestIds().empty());
}

TEST_F(OurLoginSceneTest, AutoLoginUsesTheDeviceIdThatTheTouristWasMadeWith)
{
    accounts().addAccount({11, AccType::Tourist, "older-device", "", ""});
    open(true);
    passVersionCheck();
    EXPECT_EQ(mServer.take<req_tourist_login>().deviceId, "older-device");
}

TEST_F(OurLoginSceneTest, AReplyForALoginScreenThatIsGoneIsDropped)
{
    open()->doLogin("alice01", "secret12");
    passVersionCheck();
    mServer.take<req_raw_login>();
    scene().replaceGame(nullptr);
    wait(0.1f);
    answerLogin(11);
    EXPECT_EQ(accounts().getAccountsCount(), 0);
    EXPECT_TRUE(shown<LobbyLoadingLayer>().empty());
}

} // namespace
