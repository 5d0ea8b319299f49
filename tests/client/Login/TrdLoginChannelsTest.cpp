#include "Login/TrdLoginChannels.h"
#include "Config/Channel.h"

#include <gmock/gmock.h>

using namespace TrdLogin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Texts = std::vector<std::string>;

TEST(TrdLoginChannels, EachChannelReadsItsOwnForm)
{
    const struct {
        int channel;
        std::string answer;
        std::string imei;
        std::string sdkUser;
        Texts list;
    } cases[] = {
        {Channel::kQh360, "u360", "", "u360", {"360", "u360"}},
        {Channel::kMeizu, "A\nB", "", "B", {"A", "B"}},
        {Channel::kNubia, "a\nb\nc\nd", "", "b", {"a", "b", "c", "d"}},
        {Channel::kSg, "a\nb\nc", "", "b", {"a", "b", "c"}},
        {Channel::kHuawei, "hw", "", "hw", {"huawei", "hw"}},
        {Channel::kZpgameV1, "user\ntoken", "", "user", {"user", "token"}},
        {Channel::kYyb, "Y\nU\nT", "", "", {"ysdk", "U", "T"}},
        {Channel::kYyb, "Y", "", "", {"ysdk"}},
        {Channel::kBd, "bd-user", "", "bd-user", {}},
        {Channel::kKexo1, "wx-user", "111\n222", "wx-user", {"wx", "wx-user", "111", "222"}},
    };
    for (const auto& c : cases) {
        Credentials credentials;
        EXPECT_EQ(readAnswer(c.channel, c.answer, c.imei, credentials), Verdict::Accepted) << c.channel;
        EXPECT_EQ(credentials.sdkUser, c.sdkUser) << c.channel;
        EXPECT_EQ(credentials.list, c.list) << c.channel;
    }
}

TEST(TrdLoginChannels, AMalformedAnswerChangesNothingAndSaysHow)
{
    const struct {
        int channel;
        std::string answer;
        Verdict verdict;
    } cases[] = {
        // A last line feed makes an empty third part.
        {Channel::kMeizu, "A\nB\n", Verdict::Refused},
        {Channel::kNubia, "a\nb\nc", Verdict::Refused},
        {Channel::kNubia, "a\nb\nc\nd\ne", Verdict::Refused},
        {Channel::kQh360, "", Verdict::Refused},
        {Channel::kYyb, "N\nreason", Verdict::RefusedWithReason},
        {Channel::kYyb, "", Verdict::Refused},
        {Channel::kZpgameV1, "\ntoken", Verdict::RefusedQuietly},
        {Channel::kGplay1, "anything", Verdict::Refused},
    };
    for (const auto& c : cases) {
        Credentials credentials{"earlier", {"x", "y"}};
        EXPECT_EQ(readAnswer(c.channel, c.answer, "", credentials), c.verdict) << c.channel << " " << c.answer;
        EXPECT_EQ(credentials.sdkUser, "earlier");
        EXPECT_THAT(credentials.list, ElementsAre("x", "y"));
    }
}

TEST(TrdLoginChannels, AListOnlyAnswerKeepsTheEarlierUserText)
{
    Credentials credentials{"earlier", {}};
    ASSERT_EQ(readAnswer(Channel::kYyb, "Y\nU", "", credentials), Verdict::Accepted);
    EXPECT_EQ(credentials.sdkUser, "earlier");

    ASSERT_EQ(readAnswer(Channel::kBd, "fresh", "", credentials), Verdict::Accepted);
    EXPECT_THAT(credentials.list, IsEmpty());
}

TEST(TrdLoginChannels, ButtonTextsReachOnlyTheChannelsThatUseThem)
{
    ASSERT_NE(loginCommand(Channel::kYyb), nullptr);
    EXPECT_STREQ(loginCommand(Channel::kYyb)->name, "tencent-login");
    EXPECT_TRUE(loginCommand(Channel::kYyb)->passesText);
    EXPECT_FALSE(loginCommand(Channel::kHuawei)->passesText);
    EXPECT_STREQ(loginCommand(Channel::kWexplay)->name, "qv-login");
    EXPECT_EQ(loginCommand(Channel::kGplay1), nullptr);
    EXPECT_EQ(loginCommand(Channel::kVivo), nullptr);
}

} // namespace
