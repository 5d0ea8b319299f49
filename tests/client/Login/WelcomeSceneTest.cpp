#include "Login/WelcomeScene.h"
#include "Config/Channel.h"
#include "Config/RemoteConfig.h"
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

TEST_F(Welcome, ThePagesWordsStandInsideTheirPanelWhateverTheirLength)
{
    const auto panels = [] {
        std::vector<engine::Rect> boxes;
        for (engine::Sprite* sprite : shown<engine::Sprite>())
            if (sprite->frame().texture->name() == "image_login_wait_panel.png")
                boxes.push_back(sprite->worldBox());
        return boxes;
    };
    RemoteConfig::Reset();
    RemoteConfig::Get()->k_server_fix = true;
    std::string longText;
    for (int sentence = 0; sentence < 12; ++sentence)
        longText += "The hall is closed for its weekly care and opens again shortly. ";
    for (const std::string& text : {std::string("Back soon."), longText}) {
        RemoteConfig::Get()->k_server_update_tips = text;
        auto* page = scene().addChild(new WaitPage(false));
        wait(0.1f);
        const std::vector<engine::Rect> boxes = panels();
        ASSERT_EQ(boxes.size(), 1u) << text;
        int labels = 0;
        for (const engine::TextNode* label : shown<engine::TextNode>(page)) {
            if (label->text() != text)
                continue;
            ++labels;
            const engine::Rect words = label->worldBox();
            EXPECT_TRUE(boxes[0].contains(words.origin()) && boxes[0].contains({words.maxX(), words.maxY()}))
                << text.size();
        }
        EXPECT_EQ(labels, 1) << text.size();
        page->removeFromParent();
        wait(0.1f);
    }
    RemoteConfig::Get()->k_server_update_tips.clear();
    scene().addChild(new WaitPage(false));
    wait(0.1f);
    EXPECT_TRUE(panels().empty());
}

} // namespace
