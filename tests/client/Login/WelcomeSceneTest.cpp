#include "Login/WelcomeScene.h"
#include "Config/Channel.h"
#include "Login/WaitPage.h"
#include "support/SceneFixture.h"

namespace {

using Welcome = SceneFixture;

TEST_F(Welcome, OurOwnChannelsSignInWithOurAccounts)
{
    const struct {
        int channel;
        bool own;
    } cases[] = {{1, true},   {2, true},  {3, false},  {4, true},   {16, true}, {17, true},
                 {18, false}, {20, true}, {26, false}, {27, true},  {39, true}, {40, false},
                 {49, true},  {61, true}, {62, true},  {63, false}, {0, false}, {73, false}};
    for (const auto& c : cases) {
        Version = c.channel;
        EXPECT_EQ(WelcomeScene::usesOwnAccounts(), c.own) << c.channel;
    }
    Version = 0;
}

TEST_F(Welcome, WithoutTheGateTheNoNetworkPageFollowsTheStartUpStep)
{
    engine::stage().replaceScene(new WelcomeScene(false));
    wait(2.0f);
    EXPECT_TRUE(shown<WaitPage>().empty());
    wait(1.5f);
    EXPECT_EQ(shown<WaitPage>().size(), 1u);
    EXPECT_TRUE(showsText(TextMng::get("NoNet")));
}

} // namespace
