/*
 * Drives a live scene and checks how its game, dialog, wait and notice layers replace, outlast and
 * hold back one another. Input goes in through taps, presses and drags, the hub's queued texts and
 * GameScene's static calls. Each test then lets time pass with wait and reads what is drawn
 * through shownTexts, showsText and shown. Where a RecordingLayer is the game layer, mEvents holds
 * what reached it, in order.
 */
#include "GameScene.h"

#include "Data/CPlayerDetailInfo.h"
#include "Data/ChatMng.h"
#include "Menu/MenuNotice.h"
#include "Menu/MenuTips.h"
#include "NoticeLayer.h"
#include "Part/ButtonChat.h"
#include "Part/NoticeNode.h"
#include "WaitLayer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/RecordingLayer.h"
#include "support/SceneFixture.h"

using namespace testing;

using GameSceneTest = SceneFixture;

TEST_F(GameSceneTest, TheNewestSceneIsCurrentUntilItIsGone)
{
    auto* second = new GameScene(nullptr);
    engine::stage().replaceScene(second);
    wait(0.1f);
    EXPECT_EQ(GameScene::Get(), second);

    // A plain engine scene takes the stage, so no GameScene is current and the static calls below
    // have nowhere to go.
    engine::stage().replaceScene(new engine::Scene);
    wait(0.1f);
    EXPECT_EQ(GameScene::Get(), nullptr);
    EXPECT_FALSE(GameScene::ShowMenu(new engine::Node));
    EXPECT_FALSE(MenuTips::ShowTips("Nobody sees this"));
    // There is no result to check: the call only has to return when no scene is current.
    GameScene::notify(&GameLayerBase::onLeave);
}

TEST_F(GameSceneTest, ReplacingTheLayerFreesItAndKeepsTheDialogs)
{
    // A weak reference does not keep the layer alive, so it reads as empty below only if the
    // replacement really freed it.
    const engine::WeakRef<GameLayerBase> first = new GameLayerBase;
    scene().replaceGame(first);
    MenuTips::ShowTips("Still here");
    scene().replaceGame(new RecordingLayer(mEvents), engine::Projection::Perspective);
    // The tip is up when the tap lands, so an empty mEvents shows that the new layer beneath it
    // got nothing.
    tap({10, 10});

    EXPECT_FALSE(first);
    EXPECT_TRUE(showsText("Still here"));
    EXPECT_THAT(mEvents, IsEmpty());
    EXPECT_EQ(engine::stage().projection(), engine::Projection::Perspective);
}

TEST_F(GameSceneTest, ThePicturesOfALayerOrDialogLeftBehindAreLetGo)
{
    // Hands back only a weak pointer, so the test never keeps the picture itself; expired() then
    // means that every owner has let go.
    const auto pictureOf = [](engine::Node* parent, const char* file) {
        const auto* sprite = parent->addChild(new engine::Sprite(file));
        return std::weak_ptr<engine::Texture>(sprite->frame().texture);
    };
    auto* room = new GameLayerBase;
    const auto roomPicture = pictureOf(room, "image_game_fish_net_n0_0_1.png");
    // The notice layer stays when the game layer is replaced, so its picture has to survive the
    // same clean-up.
    const auto kept = pictureOf(scene().noticeLayer(), "image_menu_shared_bt_back_big.png");
    scene().replaceGame(room);
    wait(0.1f);
    scene().replaceGame(new RecordingLayer(mEvents));
    wait(0.1f);
    EXPECT_TRUE(roomPicture.expired());
    EXPECT_FALSE(kept.expired()) << "still shown elsewhere";

    auto* dialog = new MenuTips("Gone soon", 1, {});
    const auto dialogPicture = pictureOf(dialog, "image_game_fish_net_n0_1_3.png");
    show(dialog);
    wait(0.6f);
    dialog->removeFromParent();
    wait(0.6f);
    EXPECT_TRUE(dialogPicture.expired());
}

TEST_F(GameSceneTest, TheLayerKeepsTheScoreVariationUntilItIsSettledAndAnnouncesKeys)
{
    scene().replaceGame(new RecordingLayer(mEvents));
    // The first sync ends in 0 and leaves the variation pending: 500 - 30 = 470. The second ends
    // in 1 and settles it, so 600 shows in full.
    mSelf.setScoreVar(-30);
    GameScene::notify(&GameLayerBase::onSelfScoreSync, 0, 500, 0);
    EXPECT_EQ(mSelf.getScoreShow(), 470);
    GameScene::notify(&GameLayerBase::onSelfScoreSync, 0, 600, 1);
    EXPECT_EQ(mSelf.getScoreShow(), 600);

    GameScene::notify(&GameLayerBase::onGameEvent, "got-key", 1);
    EXPECT_TRUE(showsText(TextMng::get("KeyGotMsg")));
    EXPECT_THAT(mEvents, ElementsAre("score", "score", "got-key", "check_unlock_tip"));
}

TEST_F(GameSceneTest, PendingDialogsShowOneAtATimeNewestFirst)
{
    scene().menuLayer()->addChildWhenIdle(new MenuTips("older", 2, {}));
    scene().menuLayer()->addChildWhenIdle(new MenuTips("newer", 2, {}));
    wait(2);
    EXPECT_THAT(shownTexts(), AllOf(Contains("newer"), Not(Contains("older"))));
    // At 3.5 s in all, the newer tip has had its time and the older one has taken its place.
    wait(1.5f);
    EXPECT_THAT(shownTexts(), AllOf(Contains("older"), Not(Contains("newer"))));
}

TEST_F(GameSceneTest, ANoticeWaitsForTheBusyOverlayAndThenStandsOverTheDialogs)
{
    GameScene::ShowNotice(new MenuNotice("Left", 2));
    // The wait is begun and ended by the same number; until then the notice is held back although
    // it was asked for first.
    scene().waitLayer()->beginWait(351);
    MenuTips::ShowTips("Opened after");
    wait(1);
    EXPECT_FALSE(showsText("Left")) << "under the spinner";

    scene().waitLayer()->endWait(351);
    wait(0.1f);
    const Texts texts = shownTexts();
    EXPECT_THAT(texts, Contains("Left"));
    // The check for "Left" above is needed: find gives the end for a missing text, and this
    // comparison would then pass.
    EXPECT_LT(std::ranges::find(texts, "Opened after"), std::ranges::find(texts, "Left")) << "drawn first";
}

TEST_F(GameSceneTest, TopNoticesTakeTurnsInTheMarquee)
{
    mHub.topTexts = {R"({"d":[{"t":"one"}]})", R"({"d":[{"t":"two"}]})"};
    // The first text is up at 5.5 s and gone at 9.5 s, the second is up at 10.5 s, and at 15.5 s
    // the marquee itself has been removed.
    wait(5.5f);
    EXPECT_THAT(shownTexts(), ElementsAre("one"));
    EXPECT_EQ(shown<NoticeNode>().at(0)->position(), engine::Vec2(667, 718));
    wait(4);
    EXPECT_THAT(shownTexts(), IsEmpty());
    wait(1);
    EXPECT_THAT(shownTexts(), ElementsAre("two"));
    wait(5);
    EXPECT_THAT(shown<NoticeNode>(), IsEmpty());
}

TEST_F(GameSceneTest, TheChatButtonRestsWhereAScreenAsksUntilThePlayerDragsIt)
{
    NoticeLayer& notices = *scene().noticeLayer();
    notices.loadChatNode();
    // Past the button's first bounces.
    wait(5);
    ButtonChat& button = *shown<ButtonChat>().at(0);
    const engine::Vec2 usual = button.position();
    const engine::Vec2 asked{518, 700};
    const engine::Vec2 dragged{600, 500};

    notices.showChat(true, asked);
    EXPECT_EQ(button.position(), asked);
    notices.loadChatNode();
    EXPECT_EQ(button.position(), usual) << "the lobby has it back";
    notices.showChat(true, asked);
    notices.showChat(true);
    EXPECT_EQ(button.position(), usual) << "a screen that asks for no place";

    notices.showChat(true, asked);
    // The finger moves one unit each way between press and release, too little to count as a drag,
    // so the button must not stay where it was let go.
    engine::stage().press(asked + engine::Vec2{1, 1});
    engine::stage().drag(asked + engine::Vec2{2, 2});
    engine::stage().release(asked + engine::Vec2{2, 2});
    // The tap opened the chat.
    notices.hideChatMenu();
    notices.showChat(true);
    EXPECT_EQ(button.position(), usual) << "a finger that slipped is still a tap";
    engine::stage().press(usual);
    engine::stage().drag(dragged);
    engine::stage().release(dragged);
    // After a real drag the player's place wins over both the place a screen asks for and the
    // return to the usual one.
    notices.showChat(true, asked);
    notices.loadChatNode();
    EXPECT_EQ(button.position(), dragged);
}

TEST_F(GameSceneTest, OnceLoadedTheChatButtonShowsNewLinesAndItsGuideOnce)
{
    NoticeLayer& notices = *scene().noticeLayer();
    // Before loadChatNode these calls draw nothing, and the guide asked for here must not use up
    // its single showing.
    notices.showChat(true);
    notices.showChatGuide();
    notices.updateChatMsg(ChatMng::kWorld);
    EXPECT_THAT(shownTexts(), IsEmpty());

    notices.loadChatNode();
    notices.showChatGuide();
    wait(1);
    tapText(TextMng::get("Okay"));
    notices.showChatGuide();
    EXPECT_FALSE(showsText(TextMng::get("BeginnerGuidChat")));

    const auto line = mHub.chat().caches[ChatMng::kLocal].addNew();
    line->sender = kSelfUid;
    line->text = "Hi";
    // Only the local channel has been given a line, so the text looked for below comes from the
    // second update.
    notices.updateChatMsg(ChatMng::kWorld);
    notices.updateChatMsg(ChatMng::kLocal);
    EXPECT_THAT(shownTexts(), Contains(HasSubstr("Hi")));
    notices.showChat(false);
    EXPECT_THAT(shownTexts(), IsEmpty());
}
