// The jackpot layer and its popups in a water-margin room: the wins that they take from the wire, the rockets' pictures
// and the bell that must never outlive a popup.

#include "GameSlots/SlotJP.h"

#include "Config/LocalSave.h"
#include "Config/TextMng.h"
#include "Data/GameMng.h"
#include "GameSlots/SHDataMng.h"
#include "GameSlots/SlotJPLabel.h"
#include "GameSlots/SlotJPScore.h"
#include "GameSlots/SlotMain.h"
#include "GameSlots/SlotRewardItem.h"
#include "Menu/MenuAlert.h"
#include "Menu/MenuTips.h"
#include "Part/ActiveNumber.h"
#include "Protocol/SlotMessages.h"
#include "support/SceneFixture.h"

#include <limits>

using namespace testing;

namespace {

// Delivers jackpot and reward messages to a running water-margin room and checks what reaches the
// model's queue, the pool labels and the popups. Amounts outside the accepted range are dropped
// one by one, without spoiling the good ones beside them. Other tests open popups directly and
// follow their sounds, which have to stop when the popup or the room goes. The last suite measures
// the rules dialog in both languages at two screen widths.
constexpr const char* kBell = "sound_bell.mp3";

class SlotJPTest : public SceneFixture {
protected:
    SlotJPTest()
    {
        mHub.games().initGame();
        CShuihuRoom room;
        room.bets = {72, 144, 360, 576, 720};
        room.maxScore = CRoomBase::kNoMaxScore;
        mHub.games().getShuihuGame()->rooms = {room, room};
        mModel.initGame(0);
        // Marks the rules as already shown, so that no dialog opens over the room. It has to come
        // before the room is built.
        LocalSave::Get()->setSHJPTips(1);
        scene().replaceGame(new SHMain(false));
        wait(0.2f);
    }

    void pushWin(uint8_t kind, int64_t amount)
    {
        ntf_shuihu_got_jackpot win;
        win.winner.playerId = kOtherPlayer;
        win.jackpotKind = kind;
        win.amount = amount;
        mServer.deliver(win);
    }

    // True while the bell is among the playing sounds, so a bell that outlives its popup is found
    // here.
    static bool ringing() { return std::ranges::count(sounds(), kBell) > 0; }

    static constexpr uint32_t kOtherPlayer = 4242;
    SHDataMng& mModel = *SHDataMng::Get();
};

TEST_F(SlotJPTest, AWinIsQueuedForItsPoolAndAKindThatNamesNoneIsLeftOut)
{
    // The queue is worked as the room runs: it is stopped here, so that the wins stay in it.
    shown<SlotJP>().at(0)->endCheck();
    const struct {
        uint8_t kind;
        int pool;
    } cases[] = {{kJackpotBig, SlotData::kBigPool},
                 {kJackpotFirstSmall, SlotData::kFirstSmallPool},
                 {kJackpotSecondSmall, SlotData::kSecondSmallPool}};
    for (const auto& c : cases) {
        // The queue is emptied for each kind, so that front() is the win just sent.
        mModel.jpWins.clear();
        pushWin(c.kind, 1000);
        ASSERT_EQ(mModel.jpWins.size(), 1u) << int(c.kind);
        EXPECT_EQ(mModel.jpWins.front().pool, c.pool) << int(c.kind);
        EXPECT_EQ(mModel.jpWins.front().uid, kOtherPlayer);
    }
    mModel.jpWins.clear();
    // The kinds that name a pool are the three above; these lie below, just past and far past
    // them.
    for (const uint8_t kind : {0, 4, 255})
        pushWin(kind, 1000);
    // An amount that no pool can hold spoils its win.
    for (const int64_t amount : {int64_t{-1}, std::numeric_limits<int64_t>::min(), CRoomBase::kNoMaxScore})
        pushWin(kJackpotBig, amount);
    EXPECT_THAT(mModel.jpWins, IsEmpty());
}

TEST_F(SlotJPTest, ASpoiltPoolKeepsTheFigureThatItShowedAndTheOthersAreTaken)
{
    ntf_shuihu_jackpot pools;
    pools.bigPool = 9'000'000;
    pools.firstSmallPool = 70'000;
    pools.secondSmallPool = 20'000;
    mServer.deliver(pools);
    // The first message set good figures for all three pools. Here the big pool is negative and
    // the second small one too large, so they keep 9,000,000 and 20,000, while the first small one
    // moves on to 71,000.
    pools.bigPool = -1'936'908'127'734'503'424;
    pools.firstSmallPool = 71'000;
    pools.secondSmallPool = std::numeric_limits<int64_t>::max();
    mServer.deliver(pools);
    // Gives the labels time to roll to their new figures before their values are compared with the
    // model.
    wait(6);
    EXPECT_THAT(mModel.jackpot, ElementsAre(71'000, 20'000, 9'000'000));
    for (int pool = 0; pool < SlotData::kPoolCount; ++pool)
        EXPECT_EQ(shown<SlotJP>().at(0)->label(pool)->number()->value(), mModel.jackpot[size_t(pool)]) << pool;
    // Looks through all the text on the screen, since a negative figure could show up outside the
    // labels too.
    EXPECT_THAT(shownTexts(), Not(Contains(HasSubstr("-"))));

    // The largest that passes stays, as the server is the authority, and is drawn within its plate.
    pools.bigPool = pools.secondSmallPool = CRoomBase::kNoMaxScore - 1;
    mServer.deliver(pools);
    wait(6);
    for (int pool = 0; pool < SlotData::kPoolCount; ++pool) {
        SlotJPLabel* label = shown<SlotJP>().at(0)->label(pool);
        // The plate is the first picture within the label. The number must start right of the
        // plate's left edge, and starting left of the plate's right edge less its own width means
        // that it ends inside as well.
        const engine::Rect plate = shown<engine::ImageItem>(label).at(0)->worldBox();
        const engine::Rect number = label->number()->label()->worldBox();
        EXPECT_THAT(number.x, AllOf(Gt(plate.x), Lt(plate.x + plate.width - number.width))) << pool;
    }
    EXPECT_EQ(mModel.jackpot[SlotData::kBigPool], CRoomBase::kNoMaxScore - 1);
}

TEST_F(SlotJPTest, ABigWinWhoseAmountIsSpoiltShowsNoCard)
{
    ntf_shuihu_got_rewards reward;
    reward.winner.playerId = kOtherPlayer;
    for (const int64_t amount : {int64_t{-1}, std::numeric_limits<int64_t>::min(), CRoomBase::kNoMaxScore}) {
        reward.amount = amount;
        mServer.deliver(reward);
    }
    wait(0.5f);
    EXPECT_THAT(shown<SlotRewardItem>(), IsEmpty());
    // The same message with a good amount does show a card, so the amount alone kept the earlier
    // ones away.
    reward.amount = 5'000;
    mServer.deliver(reward);
    wait(0.5f);
    EXPECT_THAT(shown<SlotRewardItem>(), SizeIs(1));
}

// Two levels share a picture above level 0: 1 and 2 take v1, 8 takes v4 and 10 takes v5. Level 11
// stays at v5 and -1 falls back to v0, so no level leads to a picture that does not exist.
TEST_F(SlotJPTest, RocketsGoByVipLevelAndALevelPastTheTopTakesTheTopOne)
{
    const struct {
        int vip;
        const char* image;
    } cases[] = {{0, "image_game_shuihu_jp_v0.png"},  {1, "image_game_shuihu_jp_v1.png"},
                 {2, "image_game_shuihu_jp_v1.png"},  {8, "image_game_shuihu_jp_v4.png"},
                 {10, "image_game_shuihu_jp_v5.png"}, {11, "image_game_shuihu_jp_v5.png"},
                 {-1, "image_game_shuihu_jp_v0.png"}};
    for (const auto& c : cases)
        EXPECT_STREQ(SlotJPBullet::rocketOf(kSHJPLook, c.vip), c.image) << c.vip;
}

// The count is part of the text for kind 1 alone; kind 2 names the whole set whatever its count.
TEST_F(SlotJPTest, TheRewardCardNamesEveryKindOfWinAndNothingForAnUnknownOne)
{
    const struct {
        int kind;
        int count;
        std::string text;
    } cases[] = {{1, 3, TextMng::getFmt("BonusTimes_D", 3)},
                 {2, 13, TextMng::get("PropAll")},
                 {3, 0, TextMng::get("HundredPeopleJP")},
                 {4, 0, TextMng::get("TenThousandPeopleJP")},
                 {5, 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SlotRewardItem::kindText(kYZMJPLook, c.kind, c.count), c.text) << c.kind;
}

TEST_F(SlotJPTest, ThePopupsBellStopsWithThePopupAndATouchBeforeTheRollLeavesNone)
{
    auto popup = show(new SHJPMyScore(5000, true, {}));
    wait(2);
    ASSERT_TRUE(ringing());
    popup->removeFromParent();
    wait(0.1f);
    EXPECT_FALSE(ringing());

    // Closed after 0.5 s, before the bell has begun. The 2 s wait that follows is as long as the
    // one that found it ringing above, so a start still pending would be heard.
    auto early = show(new SHJPMyScore(5000, false, {}));
    wait(0.5f);
    early->removeFromParent();
    wait(2);
    EXPECT_FALSE(ringing());
}

TEST_F(SlotJPTest, AWinnerMissingFromTheCacheShowsTheTipAndItsButtonClosesThePopup)
{
    int closed = 0;
    // No player with this id has been loaded, so the popup has no winner to show. The callback
    // must still run exactly once, and the popup must be gone.
    auto popup = show(new SHJPOtherScore(5000, true, 777'777, [&closed] { ++closed; }));
    wait(0.5f);
    ASSERT_THAT(shown<MenuTips>(), SizeIs(1));
    EXPECT_FALSE(ringing());
    tapText(TextMng::get("Okay"));
    wait(0.2f);
    // The jackpot layer's queue goes on behind it.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup.get(), nullptr);
}

TEST_F(SlotJPTest, ARocketsLoopStopsWhenTheRoomGoes)
{
    // The rocket's sound loops, so it would play on in the new room unless the old one stopped it
    // on leaving.
    shown<SlotJP>().at(0)->selfShoot({});
    wait(0.1f);
    ASSERT_THAT(sounds(), Contains("sound_sh_jp_rocket_rise.mp3"));
    scene().replaceGame(new SHMain(false));
    wait(0.2f);
    EXPECT_THAT(sounds(), Not(Contains("sound_sh_jp_rocket_rise.mp3")));
}

/// The rules of the jackpots, which both slot rooms show, on the narrowest and the widest screens.
class JackpotRulesTest : public SceneFixture, public WithParamInterface<float> {
protected:
    JackpotRulesTest() : SceneFixture(GetParam()) {}
    // The language belongs to the shared text manager, which outlives the test; left in Chinese,
    // it would change the texts that later tests expect.
    ~JackpotRulesTest() override { TextMng::getShared()->setLangIndex(TextMng::kEnglish); }
};

TEST_P(JackpotRulesTest, TheTextLiesWithinItsDialogInBothLanguages)
{
    const auto isFrame = [](const engine::Sprite* sprite) {
        // A sprite may have no texture, so that is checked before its name is read.
        return sprite->frame().texture &&
               sprite->frame().texture->name().starts_with("image_menu_shared_menu_bg_small");
    };
    for (const int language : {TextMng::kEnglish, TextMng::kChinese}) {
        TextMng::getShared()->setLangIndex(language);
        for (const SlotJPLook* look : {&kSHJPLook, &kYZMJPLook}) {
            SlotJP::ShowJPRules(*look, true);
            // Past the dialog's pop-in.
            wait(1);
            MenuAlert* alert = shown<MenuAlert>().at(0);
            // Makes sure that the box measured is the rules dialog and not some other alert.
            ASSERT_EQ(alert->label()->text(), TextMng::get("JPRules"));
            const std::vector<engine::Sprite*> frames = shown<engine::Sprite>(alert);
            const auto frame = std::ranges::find_if(frames, isFrame);
            ASSERT_NE(frame, frames.end());
            const engine::Rect box = (*frame)->worldBox();
            const engine::Rect text = alert->label()->worldBox();
            EXPECT_GT(text.x, box.x) << "language " << language;
            EXPECT_LT(text.maxX(), box.maxX()) << "language " << language;
            // Clears the dialog, so that at(0) finds the next one on the following pass.
            scene().menuLayer()->removeAllChildren();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, JackpotRulesTest, Values(kMinDesignWidth, kMaxDesignWidth));

} // namespace
