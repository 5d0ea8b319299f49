/*
 * Exercises the SDK bridge in both directions: game code calls out on a named channel, and
 * OnResult stands for Java's answer on that name. Answers wait until nextFrame() delivers them to
 * the callbacks. What is sent out is read back from mJava.
 */
#include "client/bridge/BridgeFixture.h"

#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "SDK/ExQiyu.h"
#include "SDK/ExTrack.h"
#include "SDK/ThirdSDK.h"

using namespace testing;
using Zorv::Callbacks::OnResult;

class SdkChannel : public BridgeFixture {
protected:
    ThirdSDK& mSdk = *ThirdSDK::Get();
};

TEST_F(SdkChannel, NewestCallTakesOneResultAndTheKeptCallbackTheRest)
{
    mSdk.setKeptCallbacks("uc-login", noting("kept "));
    mSdk.call("uc-login", "", noting("old "));
    mSdk.call("uc-login", "", noting("new "));
    // The second call has replaced "old", so "1" goes to "new" and uses it up; "2" then falls to
    // the kept callback.
    OnResult("uc-login", "1");
    OnResult("uc-login", "2");
    mSdk.call("uc-login", "");
    OnResult("uc-login", "3");
    mSdk.setKeptCallbacks("uc-login", nullptr);
    OnResult("uc-login", "4");
    // Too late for the results that have already arrived.
    mSdk.call("uc-login", "", noting("late "));

    EXPECT_THAT(mHeard, IsEmpty());
    nextFrame();
    EXPECT_THAT(mHeard, ElementsAre("new 1", "kept 2", "kept 3"));
}

TEST_F(SdkChannel, ErrorShowsAnAlertAndLeavesTheCallbacks)
{
    mSdk.call("hw-pay", "", noting("pay "));
    OnResult("error", "x");
    OnResult("hw-pay", "ok");
    nextFrame();
    EXPECT_EQ(mJava.alerts(), (Calls{{"Error", "x"}}));
    EXPECT_THAT(mHeard, ElementsAre("pay ok"));
}

TEST_F(SdkChannel, ArgumentsReachJavaButNotTheLog)
{
    ExQiyu::Get()->init("app-key", "Hall");
    ExQiyu::Get()->connect();
    EXPECT_EQ(mJava.sdkCalls(), (Calls{{"qiyu-init", "app-key\nHall"}, {"qiyu-open", ""}}));
    EXPECT_THAT(mLog, Not(HasSubstr("app-key")));
}

TEST_F(SdkChannel, PlayerReportHasSixFields)
{
    CPlayerDetailInfo& self = *DataMng::Get()->self;
    self.uid = 123;
    self.setName("A");
    // Above 4294967295, so a score squeezed into 32 bits would show in the report.
    self.score = 5'000'000'000;
    self.vipLevel = 2;
    self.level = 7;
    Qh360LogUserInfo(0);
    EXPECT_EQ(mJava.sdkCalls(), (Calls{{"qh-log", "5000000000\n0\n123\n" + self.getName() + "\n2\n7"}}));
}
