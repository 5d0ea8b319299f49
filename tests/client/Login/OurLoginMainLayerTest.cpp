#include "Login/OurLoginMainLayer.h"
#include "Config/RemoteConfig.h"
#include "Login/OurCurrentUser.h"
#include "Part/TextButton.h"
#include "SDK/AdConfig.h"
#include "shared/android/JavaMethods.h"
#include "support/SceneFixture.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

class OurLoginMainLayerTest : public SceneFixture {
protected:
    void withFacebook()
    {
        RemoteConfig::Get()->read(R"({"ad": {"facebook": {"use": true}}})");
        AdConfig::Get()->init();
    }

    /// Each button's caption, or its picture where it has none, with its height.
    std::vector<std::pair<std::string, float>> buttons(engine::Node* panel)
    {
        std::vector<std::pair<std::string, float>> found;
        for (TextButton* button : shown<TextButton>(panel)) {
            const std::string caption = button->label()->text();
            found.emplace_back(caption.empty() ? "picture" : caption, button->position().y);
        }
        return found;
    }
};

TEST_F(OurLoginMainLayerTest, AFirstVisitOffersThreeWaysAndFacebookAtTheBottom)
{
    mJava.returns(Zorv::Java::kGetDeviceID, "device-1");
    withFacebook();
    const auto panel = show(new OurLoginMainLayer({}));
    EXPECT_THAT(buttons(panel.get()),
                ElementsAre(Pair("picture", 54), Pair(TextMng::get("QickLoginBtn"), 335.5f),
                            Pair(TextMng::get("LoginBtn"), 242), Pair(TextMng::get("RegisterBtn"), 148)));
}

TEST_F(OurLoginMainLayerTest, WithoutADeviceIdThereIsNoQuickLogin)
{
    mJava.returns(Zorv::Java::kGetDeviceID, "");
    const auto panel = show(new OurLoginMainLayer({}));
    EXPECT_THAT(buttons(panel.get()),
                ElementsAre(Pair(TextMng::get("LoginBtn"), 242), Pair(TextMng::get("RegisterBtn"), 148)));
}

TEST_F(OurLoginMainLayerTest, AStoredAccountStandsUnderItsLoginButton)
{
    withFacebook();
    mHub.getAccountsMng().addAccount({5, AccType::Other, "fb-user", "", ""});
    mHub.getAccountsMng().addAccount({4, AccType::Tourist, "device-1", "", ""});
    const auto panel = show(new OurLoginMainLayer({}));
    EXPECT_THAT(buttons(panel.get()), ElementsAre(Pair("picture", 148), Pair(TextMng::get("LoginBtn"), 336.5f)));
    ASSERT_EQ(shown<OurCurrentUser>(panel.get()).size(), 1u);
    EXPECT_FLOAT_EQ(shown<OurCurrentUser>(panel.get()).front()->position().y, 242);
    EXPECT_TRUE(showsText(TextMng::get("Tourist")));
    // A Facebook account is never kept past the next panel.
    EXPECT_EQ(mHub.getAccountsMng().getAccountsCount(), 1);
}

} // namespace
