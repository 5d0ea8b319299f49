/*
 * Drives the panel that offers the next bet, and the list of bets to come, by changing the
 * player's level and tapping the screen. The level and experience sit in the shared player data,
 * so a test sets them before it builds a panel, or changes them under a panel on show to see it
 * catch up. Taps go to two fixed points, one on the icon and one well away from it, and a callback
 * leaves its name in the event list.
 */
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/Rooms.h"
#include "GameFish2/FishUnlockBet.h"
#include "GameFish2/FishUnlockPop.h"
#include "Protocol/GameLib.h"
#include "engine/ScrollView.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

class FishUnlockTest : public SceneFixture {
protected:
    // Puts the shared player back to level 1 with no experience, so that no test starts from the
    // level another one left.
    FishUnlockTest() { setPlayer(1, 0); }

    static void setPlayer(int level, int64_t exp)
    {
        DataMng::Get()->self->level = level;
        DataMng::Get()->self->exp = exp;
    }

    engine::WeakRef<FishUnlockBet> showPanel(int prevLevel, int nextLevel)
    {
        auto panel = show(new FishUnlockBet(prevLevel, nextLevel, 500, 20'000, note("unlock"), true));
        wait(0.1f);
        return panel;
    }

    static size_t readySigns(engine::Node& panel)
    {
        // Looks at the panel's direct children only, and knows the sign by part of its texture's
        // name.
        return size_t(std::ranges::count_if(panel.children(), [](engine::Node* child) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            return sprite && sprite->frame().texture->name().find("fish_unlock_text") != std::string::npos;
        }));
    }

    static constexpr engine::Vec2 kIcon{53, 142};
    static constexpr engine::Vec2 kElsewhere{900, 500};
};

TEST_F(FishUnlockTest, TheBarFillsLevelByLevelEachInProportionToItsExperience)
{
    // The five levels from 10 to 15 each fill a fifth of the bar: level 12 with half its
    // experience gives (2 + 0.5) / 5 = 0.5, and level 14 with three quarters gives 4.75 / 5 =
    // 0.95. Levels below 10 stay at 0 and those from 15 on at 1.
    const struct {
        int level;
        double levelShare;
        float shown;
    } cases[] = {{9, 0.9, 0}, {10, 0, 0}, {12, 0.5, 0.5f}, {14, 0.75, 0.95f}, {15, 0, 1}, {20, 0, 1}};
    for (const auto& c : cases) {
        setPlayer(c.level, int64_t(double(getExpNeedForLevel(c.level)) * c.levelShare));
        auto panel = showPanel(10, 15);
        EXPECT_NEAR(panel->progressShown(), c.shown, 1e-3) << c.level;
        panel->removeFromParent();
    }
}

TEST_F(FishUnlockTest, TheReadySignComesOnceTheLevelIsReached)
{
    setPlayer(14, 0);
    auto panel = showPanel(10, 15);
    EXPECT_EQ(readySigns(*panel), 0u);
    setPlayer(15, 0);
    // Nothing tells the panel of the new level; it has to notice by itself within this time. The
    // longer wait after it shows that a second sign is not added.
    wait(3.1f);
    EXPECT_EQ(readySigns(*panel), 1u);
    wait(6.1f);
    EXPECT_EQ(readySigns(*panel), 1u);
}

TEST_F(FishUnlockTest, ATouchPushesThePanelAwayUntilTheScreenIsLeftAlone)
{
    auto panel = showPanel(10, 15);
    ASSERT_TRUE(panel->isShown());

    engine::stage().press(kElsewhere);
    mScreen.step();
    EXPECT_FALSE(panel->isShown());
    wait(6.1f);
    EXPECT_FALSE(panel->isShown()) << "the finger is still down";

    engine::stage().release(kElsewhere);
    // The time counts from the release, not from the press: the panel is still away after 2.9
    // seconds and back by 6.1.
    wait(2.9f);
    EXPECT_FALSE(panel->isShown());
    wait(3.2f);
    EXPECT_TRUE(panel->isShown());
}

TEST_F(FishUnlockTest, TheIconBringsAHiddenPanelOutBeforeItAsksToUnlock)
{
    auto panel = showPanel(10, 15);
    tap(kElsewhere);
    ASSERT_FALSE(panel->isShown());

    tap(kIcon);
    EXPECT_TRUE(panel->isShown());
    // The first tap is spent on bringing the panel out, so the callback must not have run yet.
    EXPECT_THAT(mEvents, IsEmpty());
    wait(0.6f);
    tap(kIcon);
    EXPECT_THAT(mEvents, ElementsAre("unlock"));
}

TEST_F(FishUnlockTest, TheIconAloneHasNoPanel)
{
    auto icon = show(new FishUnlockBet(note("list"), true));
    tap(kElsewhere);
    EXPECT_TRUE(icon->isShown());
    tap(kIcon);
    EXPECT_THAT(mEvents, ElementsAre("list"));
}

TEST_F(FishUnlockTest, TheListHasACardForEachBetThatALevelOpens)
{
    CFishRoom room;
    room.bets = {10, 20, 50, 100, 200};
    // A level of 0 gives no card, which leaves three of the five bets. The player's level 10 opens
    // the bets of levels 5 and 10, as an equal level is enough, and leaves that of 20 locked.
    room.unlockLevels = {0, 0, 5, 10, 20};
    room.unlockRewards.resize(5);
    setPlayer(10, 0);

    auto list = show(new FishUnlockPop(room));
    ASSERT_EQ(list->cards()->childCount(), 3u);
    std::vector<bool> locked;
    for (engine::Node* card : list->cards()->children())
        locked.push_back(static_cast<FishUnlockPopNode*>(card)->isLocked());
    EXPECT_THAT(locked, ElementsAre(false, false, true));
    EXPECT_EQ(list->cards()->children()[2]->position(), engine::Vec2(530, 20));
    // Cards stand 250 apart after a margin of 30: the third is at 30 + 2 * 250 = 530 and the width
    // is 30 + 3 * 250 = 780. Without cards the margin alone remains.
    EXPECT_EQ(list->cards()->size(), engine::Size(780, 460));

    room.unlockLevels = {0, 0, 0, 0, 0};
    auto empty = show(new FishUnlockPop(room));
    EXPECT_EQ(empty->cards()->childCount(), 0u);
    EXPECT_EQ(empty->cards()->size().width, 30);
}

} // namespace
