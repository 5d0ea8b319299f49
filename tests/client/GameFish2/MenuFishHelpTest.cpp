/*
 * Checks the help's fish cards, first one by one for their pay text and the way the fish lies,
 * then together as a scrolling grid. The grid's size comes from the client's fish table, which has
 * to agree with the count in the rules.
 */
#include "GameFish2/MenuFishHelp.h"
#include "GameFish2/FishData.h"
#include "Rules/FishPlaying.h"
#include "engine/Label.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

class MenuFishHelpTest : public SceneFixture {};

TEST_F(MenuFishHelpTest, ACardTellsWhatTheServerPays)
{
    // A kind with one pay shows a single number and one with a span shows both ends; kinds 24 and
    // 27, and 28 past the table, keep the bare name.
    const struct {
        int kind;
        const char* text;
    } cases[] = {
        {0, "Fish x 2"},        {14, "Fish x 20"}, {17, "Fish x 40-99"}, {18, "Fish x 100-199"}, {20, "Fish x 300"},
        {21, "Fish x 300-998"}, {24, "Fish"},      {26, "Fish x 2-998"}, {27, "Fish"},           {28, "Fish"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FishItem::payText("Fish", c.kind), c.text) << c.kind;
}

TEST_F(MenuFishHelpTest, EveryKindButTheTicketFishHasACardFourToARow)
{
    auto help = show(new MenuFishHelp);
    const int kinds = FishData::GetShared()->getKindCount();
    ASSERT_EQ(kinds, Fish2::kKindCount);
    const std::vector<engine::Node*> cards = help->cards()->children();
    ASSERT_EQ(cards.size(), size_t(kinds - 1));
    // Columns are 238 apart and rows 210, going down: card 5 is in column 1 of row 1, at 150 + 238
    // and 1410 - 210.
    EXPECT_EQ(cards[0]->position(), engine::Vec2(150, 1410));
    EXPECT_EQ(cards[5]->position(), engine::Vec2(388, 1200));
    EXPECT_EQ(cards.back()->position(), engine::Vec2(626, 150)) << "kind 26 ends the seventh row";
    EXPECT_EQ(help->view()->offset(), engine::Vec2(0, -990)) << "the list opens at its top";
}

TEST_F(MenuFishHelpTest, OnlyKind23SwimsSidewaysAndOnlyKind24Spins)
{
    const struct {
        int kind;
        float rotation;
        bool spins;
    } cases[] = {{0, 90, false}, {23, 0, false}, {24, 90, true}};
    for (const auto& c : cases) {
        auto card = show(new FishItem(c.kind));
        // The fish is found by its place among the card's children, so a change in the order they
        // are added breaks this lookup.
        engine::Node* fish = card->children()[2];
        EXPECT_FLOAT_EQ(fish->rotation(), c.rotation) << c.kind;
        wait(0.5f);
        EXPECT_EQ(fish->rotation() != c.rotation, c.spins) << c.kind;
        card->removeFromParent();
    }
}

TEST_F(MenuFishHelpTest, AKindOutsideTheTableGivesAnEmptyCard)
{
    EXPECT_EQ(show(new FishItem(Fish2::kKindCount))->childCount(), 0u);
    EXPECT_EQ(show(new FishItem(-1))->childCount(), 0u);
}

} // namespace
