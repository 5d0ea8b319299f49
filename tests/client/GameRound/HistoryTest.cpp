/*
 * Tests the strip of past results and the icons it is made of. A new strip fills itself from the
 * model's history, while addItem() brings in one result with a slide and drops the oldest when the
 * strip is full. Both ways leave out a result that has no place on the ring.
 */
#include "GameCars/GCHistory.h"
#include "GameCars/GCHistoryItem.h"
#include "client/GameRound/CarRoomFixture.h"

using namespace engine;
using namespace testing;

namespace {

class HistoryTest : public CarRoomFixture {
protected:
    static Texts pictures(Node* root)
    {
        Texts names;
        for (const Sprite* sprite : shown<Sprite>(root))
            names.push_back(sprite->frame().texture->name());
        return names;
    }
};

TEST_F(HistoryTest, ShowsTheNewestFourteenOldestFirst)
{
    for (int i = 0; i < 30; ++i)
        mModel.history.push_back({.kind = 0, .value = uint8_t(i), .position = uint8_t(i % 24)});
    // Off the ring: left out, and the strip takes an older result in its place.
    mModel.history.push_back({.kind = 0, .value = 0, .position = 24});
    // Values 16 to 29 fill the fourteen places, as the checks for "/16" and "/15" show, so this
    // train takes none of them either.
    mModel.history.push_back({.kind = CarPlaying::kTrain, .value = 25, .position = 1});

    GCHistory& strip = *build(new GCHistory);
    ASSERT_EQ(strip.items().size(), 14u);
    for (size_t i = 0; i < 14; ++i)
        EXPECT_EQ(strip.items()[i]->position(), (Vec2{395 + 67 * float(i), 453})) << i;
    EXPECT_THAT(showsText("/16"), IsTrue());
    EXPECT_THAT(showsText("/15"), IsFalse());
}

TEST_F(HistoryTest, ANewResultSlidesInAndAFullStripLetsTheOldestGo)
{
    GCHistory& strip = *build(new GCHistory);
    strip.addItem(CarPlaying::kSingle, 0, 3);
    // Enters one step beyond the last place: 395 + 67 * 14 = 1333. Being alone, it then slides all
    // the way to the first place.
    EXPECT_EQ(strip.items().back()->position(), (Vec2{1333, 453}));
    wait(0.9f);
    EXPECT_EQ(strip.items().back()->position(), (Vec2{395, 453}));

    // Position 24 is one past the ring's last, 23, so the call must leave the strip as it was.
    strip.addItem(CarPlaying::kSingle, 0, 24);
    EXPECT_EQ(strip.items().size(), 1u);

    // Fourteen more make fifteen, so the first one has to go. They come without waits between
    // them, and the strip must still end up evenly placed from 395 to 1266.
    for (int i = 1; i < 15; ++i)
        strip.addItem(CarPlaying::kSingle, i, 0);
    wait(0.6f);
    ASSERT_EQ(strip.items().size(), 14u);
    EXPECT_EQ(strip.items().front()->position(), (Vec2{395, 453}));
    EXPECT_EQ(strip.items().back()->position(), (Vec2{1266, 453}));
    EXPECT_TRUE(showsText("/1") && showsText("/14"));
}

TEST_F(HistoryTest, EachKindHasItsIcon)
{
    // Position 9 is make 0 in yellow, position 4 make 1 in red.
    const struct {
        // For kind 0 the value decides the icon: 0 shows the car and its colour, 25 a different
        // pair of pictures with the number. Kind 7 has no icon and must draw nothing instead of
        // failing.
        int kind, value, position;
        Texts pictures;
        Texts texts;
    } cases[] = {
        {0, 0, 9, {"image_game_cars_his_h0.png", "image_game_forest_his_3.png"}, {}},
        {0, 25, 9, {"image_game_cars_his_c.png", "image_game_cars_his_s1.png"}, {"/25"}},
        {1,
         0,
         4,
         {"image_game_cars_his_h1.png", "image_game_forest_his_2.png", "image_game_cars_his_h1.png",
          "image_game_forest_his_1.png", "image_game_cars_his_h1.png", "image_game_forest_his_3.png"},
         {}},
        {5, 7, 4, {"image_game_cars_his_c.png", "image_game_cars_his_s4.png"}, {"/7"}},
        {6, 0, 0, {"image_game_cars_his_c.png", "image_game_cars_his_s5.png"}, {}},
        {7, 0, 0, {}, {}},
    };
    for (const auto& c : cases) {
        auto* item = build(new GCHistoryItem(c.kind, c.value, c.position));
        // Pictures are compared in the order of drawing, so a ground that moved in front of its
        // colour or car would be noticed.
        EXPECT_THAT(pictures(item), ElementsAreArray(c.pictures)) << c.kind;
        Texts texts;
        for (const TextNode* label : shown<TextNode>(item))
            texts.push_back(label->text());
        EXPECT_THAT(texts, ElementsAreArray(c.texts)) << c.kind;
        item->removeFromParent();
    }

    auto* four = build(new GCHistoryItem(CarPlaying::kOneColor, 0, 4));
    EXPECT_THAT(pictures(four), Contains("image_game_forest_his_2.png").Times(4));
    auto* centred = build(new GCHistoryItem(CarPlaying::kAllAtPay, 0, 0));
    EXPECT_EQ(shown<Sprite>(centred).back()->position(), (Vec2{0, 0}));
}

} // namespace
