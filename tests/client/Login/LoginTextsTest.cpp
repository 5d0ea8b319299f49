#include "Config/RemoteConfig.h"
#include "Config/TextMng.h"
#include "Login/LoginSceneBG.h"
#include "Login/LoginSceneBase.h"
#include "Login/MorvinPage.h"
#include "Login/OurLoginScene.h"
#include "Login/WaitPage.h"
#include "support/ClientFixture.h"

namespace {

using LoginTexts = ClientFixture;

TEST_F(LoginTexts, ARefusedLoginSaysWhy)
{
    const struct {
        int result;
        std::string text;
    } cases[] = {
        {1, TextMng::get("AccEVersionError")},
        {2, TextMng::get("AccEWordLength")},
        {3, TextMng::get("AccEType")},
        {4, TextMng::getFmt("AccEAccountLimit_S", "device-9")},
        {5, TextMng::get("AccEAccountOrCode")},
        {7, TextMng::get("AccEAccountOrCode")},
        {8, TextMng::getFmt("AccELoginOther_D", 8)},
        {9, TextMng::getFmt("AccELoginOther_D", 9)},
        {255, TextMng::getFmt("AccELoginOther_D", 255)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoginSceneBase::loginResultText(c.result, "device-9"), c.text) << c.result;
    EXPECT_NE(TextMng::getFmt("AccELoginOther_D", 9).find('9'), std::string::npos);
}

TEST_F(LoginTexts, ARefusedRegistrationSaysWhy)
{
    const struct {
        int result;
        std::string text;
    } cases[] = {
        {1, TextMng::getFmt("AccERegOther_D", 1)},
        {2, TextMng::get("AccEWordLength")},
        {3, TextMng::get("AccEExist")},
        {4, TextMng::getFmt("AccEAccountLimit_S", "device-9")},
        {5, TextMng::getFmt("AccERegOther_D", 5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OurLoginScene::registerResultText(c.result, "device-9"), c.text) << c.result;
}

TEST_F(LoginTexts, TheUpdatePageTakesTheNewerKeyThenTheOlderThenOurs)
{
    RemoteConfig::Reset();
    RemoteConfig::Get()->read(R"({"client_update_tips": "new words", "k_client_update_tips": "old words"})");
    EXPECT_EQ(WaitPage::updateTips(), "new words");

    RemoteConfig::Reset();
    RemoteConfig::Get()->read(R"({"k_client_update_tips": "old words"})");
    EXPECT_EQ(WaitPage::updateTips(), "old words");

    RemoteConfig::Reset();
    EXPECT_EQ(WaitPage::updateTips(), TextMng::get("ClinetUpdate"));
}

TEST_F(LoginTexts, NoNetworkComesFirstThenTheUpdateThenMaintenance)
{
    using Mode = WaitPage::Mode;
    RemoteConfig::Reset();
    RemoteConfig& config = *RemoteConfig::Get();
    EXPECT_EQ(WaitPage::modeOf(false), Mode::None);
    config.k_server_fix = true;
    EXPECT_EQ(WaitPage::modeOf(false), Mode::Maintenance);
    config.k_client_new = true;
    EXPECT_EQ(WaitPage::modeOf(false), Mode::ClientUpdate);
    EXPECT_EQ(WaitPage::modeOf(true), Mode::NoNetwork);
}

TEST_F(LoginTexts, FourImageSetsHaveANoticeAndTwoABlankLine)
{
    for (const int imageSet : {0, 1, 6, 7})
        EXPECT_GT(MorvinPage::noticeText(imageSet).size(), 1u) << imageSet;
    EXPECT_EQ(MorvinPage::noticeText(8), " ");
    EXPECT_EQ(MorvinPage::noticeText(9), " ");
    EXPECT_EQ(MorvinPage::noticeText(2), "");
}

TEST_F(LoginTexts, TheVersionShowsTheConfiguredClientVersionOrNothing)
{
    RemoteConfig::Reset();
    RemoteConfig::Get()->k_client_version = "2.4.1";
    EXPECT_EQ(LoginSceneBG::versionText(), TextMng::get("Version") + "2.4.1");
    RemoteConfig::Get()->k_client_version.clear();
    EXPECT_EQ(LoginSceneBG::versionText(), "");
}

} // namespace
