#include "host/HostFixture.h"

#include "SDK/ThirdSDK.h"

using namespace testing;

class SdkAnswers : public HostFixture {
protected:
    void call(const std::string& command, const std::string& argument = "")
    {
        mHeard.clear();
        ThirdSDK::Get()->call(command, argument, noting(""));
        EXPECT_THAT(mHeard, IsEmpty()) << "answered inside the call";
        settle();
    }
};

TEST_F(SdkAnswers, LoginsHaveTheFormThatTheirChannelReadsAndStayTheSame)
{
    const std::pair<std::vector<std::string>, std::string> forms[] = {
        {{"bd", "fb", "htc", "hw", "kexo", "oppo", "qh", "qv", "tt"}, "\\w+"},
        {{"mz", "uc", "zp"}, "\\w+\n\\w+"},
        {{"mi", "sg"}, "\\w+\n\\w+\n\\w+"},
        {{"nubia"}, "\\w+\n\\w+\n\\w+\n\\w+"},
        {{"tencent"}, "Y\n\\w+\n\\w+"}};
    std::set<std::string> accounts;
    size_t stores = 0;
    for (const auto& [prefixes, form] : forms) {
        for (const std::string& prefix : prefixes) {
            ++stores;
            for (int attempt = 0; attempt < 2; ++attempt) {
                call(prefix + "-login");
                ASSERT_THAT(mHeard, ElementsAre(MatchesRegex(form))) << prefix;
                accounts.insert(mHeard[0]);
            }
        }
    }
    EXPECT_EQ(accounts.size(), stores);
}

TEST_F(SdkAnswers, PaymentAsksFirstAndCanBeCancelled)
{
    const std::string cases[][3] = {{"kexo-buy-wx", "ok", "cancel"},
                                    {"hw-pay", "ok", "cancel"},
                                    {"vivo-pay", "", "cancel"},
                                    {"tencent-pay", "Y", "N:cancel"}};
    mHost->sdk().setPaymentObserver(noting("store "));
    for (const auto& [command, paid, cancelled] : cases) {
        call(command, " 6");
        ASSERT_TRUE(mHost->alert());
        EXPECT_THAT(mHost->alert()->message(), HasSubstr("test purchase, no money is charged"));
        press(0);
        EXPECT_THAT(mHeard, ElementsAre("store " + command + " 6", paid));

        call(command);
        press(1);
        EXPECT_THAT(mHeard, ElementsAre(cancelled));
    }
}

TEST_F(SdkAnswers, PlayStoreHandsOverAFreshReceiptBeforeItsResult)
{
    ThirdSDK::Get()->setKeptCallbacks("gp-save-receipt", noting("receipt "));
    ThirdSDK::Get()->setKeptCallbacks("gp-result", noting("result "));
    std::set<std::string> receipts;
    for (const char* order : {"pack\n1", "pack\n2"}) {
        call("gp-pay", order);
        press(0);
        ASSERT_THAT(mHeard, ElementsAre(MatchesRegex("receipt \\w+"), "result "));
        receipts.insert(mHeard[0]);
    }
    EXPECT_THAT(receipts, SizeIs(2));

    call("gp-pay", "pack\n3");
    press(1);
    EXPECT_THAT(mHeard, ElementsAre("result cancelled"));
}

TEST_F(SdkAnswers, ExitIsLeftToTheClientOrDoneByTheStore)
{
    call("uc-exit");
    press(0);
    EXPECT_THAT(mHeard, ElementsAre("exit"));
    EXPECT_FALSE(mApplication.isQuitting());
    call("qh-exit");
    press(0);
    EXPECT_TRUE(mApplication.isQuitting());
}

TEST_F(SdkAnswers, ChosenAnswerTakesThePlaceOfTheUsualOne)
{
    mHost->sdk().setAnswer("hw-pay", "time_out");
    call("hw-pay");
    EXPECT_THAT(mHeard, ElementsAre("time_out"));
    mHost->sdk().setAnswer("hw-login", std::nullopt);
    call("hw-login");
    EXPECT_THAT(mHeard, IsEmpty());
}
