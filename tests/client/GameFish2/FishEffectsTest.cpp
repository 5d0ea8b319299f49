/*
 * Shows the fish game's score, lightning, ring and boss effects in a scene and steps frames to
 * check when they appear, what they draw and when they remove themselves. The timing tests rely on
 * the clock moving only through wait, so a time given in seconds becomes a number of frames. The
 * geometry tests read the lightning's child nodes and its static angle function directly, without
 * letting time pass.
 */
#include "GameFish2/FishLightning.h"
#include "GameFish2/FishScore.h"
#include "GameFish2/FishWinBoss.h"
#include "GameFish2/FishWinRing.h"
#include "engine/Label.h"
#include "support/SceneFixture.h"

using namespace testing;
using engine::Vec2;

namespace {

class FishEffectsTest : public SceneFixture {
protected:
    /// Seconds until the node is gone, counted in frames; the limit when it stays.
    float lifetime(const engine::WeakRef<engine::Node>& node, float limit)
    {
        // The weak reference doesn't keep the node alive, so it turns false once the scene lets go
        // of it. A node that never leaves returns at least the limit, which fails the comparison
        // instead of looping forever.
        float seconds = 0;
        while (node && seconds < limit) {
            wait(Screen::kFrameSeconds);
            seconds += Screen::kFrameSeconds;
        }
        return seconds;
    }

    static std::vector<std::string> shownImages()
    {
        std::vector<std::string> names;
        // Sprites without a texture have no name to report and are skipped.
        for (const engine::Sprite* sprite : shown<engine::Sprite>())
            if (sprite->frame().texture)
                names.push_back(sprite->frame().texture->name());
        return names;
    }
};

TEST_F(FishEffectsTest, EachShowEndsByRemovingItself)
{
    const struct {
        const char* effect;
        std::function<engine::Node*()> make;
        float seconds;
    } cases[] = {
        {"score", [] { return new FishScore(120); }, 3.34f},
        {"lightning",
         [] {
             return new FishLightning({{100, 100}, {300, 200}}, 1.3f);
         },
         1.3f},
        {"ring", [] { return new FishWinRing(3, "Orca", 18, 5000, {}); }, 5},
        {"boss", [] { return new FishWinBoss(90000); }, 6.8f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(lifetime(show(c.make()), 10), c.seconds, 0.05f) << c.effect;
}

TEST_F(FishEffectsTest, TheScoreAppearsOnlyOnceTheCoinsHaveFlown)
{
    show(new FishScore(120));
    wait(0.9f);
    EXPECT_FALSE(showsText("120"));
    wait(0.2f);
    EXPECT_TRUE(showsText("120"));
}

TEST_F(FishEffectsTest, ABoltRunsFromTheBombToEachFishItTook)
{
    auto lone = show(new FishLightning({{400, 300}}, 1.3f));
    EXPECT_EQ(lone->childCount(), 0u);

    auto chain = show(new FishLightning({{400, 300}, {600, 300}, {400, 500}, {100, 50}}, 1.3f));
    ASSERT_EQ(chain->childCount(), 3u);
    // The bomb is the first point, so four points give three lines. The first runs from (400, 300)
    // to (600, 300): its bolt sits at the midpoint (500, 300) and is stretched along its height to
    // the distance of 200.
    const auto* bolt = chain->children()[0]->children()[0];
    EXPECT_EQ(bolt->position(), Vec2(500, 300));
    EXPECT_FLOAT_EQ(bolt->scaleY() * bolt->size().height, 200);
}

TEST_F(FishEffectsTest, ABoltIsTurnedOntoItsLine)
{
    const struct {
        Vec2 from, to;
        // The angle is measured from the y axis towards x and is the same for a line and its
        // reverse: up and down both give 0, left and right both 90. A line to (100, -100)
        // therefore gives 135.
        float degrees;
    } cases[] = {{{0, 0}, {0, 100}, 0},   {{0, 0}, {0, -100}, 0},   {{0, 0}, {100, 0}, 90},
                 {{0, 0}, {-100, 0}, 90}, {{0, 0}, {100, 100}, 45}, {{0, 0}, {100, -100}, 135}};
    for (const auto& c : cases)
        EXPECT_NEAR(SingleLightning::rotationBetween(c.from, c.to), c.degrees, 1e-3) << c.to;
}

TEST_F(FishEffectsTest, TheRingNamesItsFishAsItsTypeSays)
{
    const struct {
        int type, kind;
        const char* picture; ///< Or null.
        bool writesName;
    } cases[] = {
        {1, 17, nullptr, false},
        {2, 14, nullptr, true},
        {2, 17, "image_game_fish_win_f17.png", false},
        {3, 17, "image_game_fish_win_ribbon.png", false},
    };
    for (const auto& c : cases) {
        auto ring = show(new FishWinRing(c.type, "Swordfish", c.kind, 700, {}));
        wait(1.1f);
        EXPECT_EQ(showsText("Swordfish"), c.writesName) << c.type << " " << c.kind;
        if (c.picture) {
            EXPECT_THAT(shownImages(), Contains(HasSubstr(c.picture))) << c.type << " " << c.kind;
        }
        EXPECT_TRUE(showsText("700"));
        // Taken away before its time is up, so that the next case can't find this ring's pictures
        // or its 700.
        ring->removeFromParent();
        wait(Screen::kFrameSeconds);
    }
}

TEST_F(FishEffectsTest, TheRingsCallbackRunsOnceAsItGoes)
{
    show(new FishWinRing(2, "Orca", 18, 5000, note("gone")));
    wait(4.9f);
    EXPECT_THAT(mEvents, IsEmpty());
    // This passes the ring's five seconds with 0.9 to spare, so a second call in that time would
    // show up as a second event.
    wait(1);
    EXPECT_THAT(mEvents, ElementsAre("gone"));
}

} // namespace
