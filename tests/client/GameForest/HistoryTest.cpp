/*
 * Checks the icons of past results and the two strips that line them up, one along the screen and
 * one upwards. A result is packed in one byte, which an icon unpacks into discs, beasts and a
 * text. The strips fill from the model's history when built and take later results through
 * addItem, which slides them in over some frames. The fixture empties that history, so a test
 * starts with the results it adds itself.
 */
#include "GameForest/FPHistory.h"
#include "GameForest/FPHistoryItem.h"
#include "client/GameForest/ForestRoomFixture.h"

using namespace engine;
using namespace testing;

namespace {

class HistoryTest : public ForestRoomFixture {
protected:
    template <typename T>
    T* build(T* node)
    {
        scene().addChild(node);
        // One frame has to run before the node's sprites, texts and positions are read.
        mScreen.step();
        return node;
    }

    static Texts pictures(Node* root)
    {
        Texts names;
        // The names come in the order the sprites are found, and the test compares that order too:
        // a disc, then the beast on it.
        for (const Sprite* sprite : shown<Sprite>(root))
            names.push_back(sprite->frame().texture->name());
        return names;
    }

    static Texts texts(Node* root)
    {
        Texts found;
        for (const TextNode* label : shown<TextNode>(root))
            found.push_back(label->text());
        return found;
    }

    // Kind takes bits 0 and 1, beast bits 2 and 3, colour bits 4 and 5: code(3, 2, 1) is 3 + 8 +
    // 16 = 27. Larger values would run into the next field.
    static uint8_t code(int kind, int beast, int colour) { return uint8_t(kind | beast << 2 | colour << 4); }
};

TEST_F(HistoryTest, EachKindDrawsItsBeastsOnTheDiscsOfItsColours)
{
    // Colours 0, 1 and 2 use the discs numbered 2, 1 and 3. 0x36 holds kind 2, beast 1 and colour
    // 3, which wraps to colour 0 and so to disc 2; its beast is ignored, as all four are drawn.
    const struct {
        uint8_t code;
        Texts pictures;
        Texts texts;
    } cases[] = {
        {code(0, 1, 0), {"image_game_forest_his_2.png", "image_gs_bet_s1.png"}, {}},
        // The beast on every colour's disc, in a triangle.
        {code(1, 3, 2),
         {"image_game_forest_his_2.png", "image_gs_bet_s3.png", "image_game_forest_his_1.png", "image_gs_bet_s3.png",
          "image_game_forest_his_3.png", "image_gs_bet_s3.png"},
         {}},
        // Every beast on the colour's disc, in a square; a colour past the three counts round them.
        {0x36,
         {"image_game_forest_his_2.png", "image_gs_bet_s0.png", "image_game_forest_his_2.png", "image_gs_bet_s1.png",
          "image_game_forest_his_2.png", "image_gs_bet_s2.png", "image_game_forest_his_2.png", "image_gs_bet_s3.png"},
         {}},
        {0x1F, {"image_game_forest_his_1.png", "image_gs_bet_s3.png"}, {"/2"}},
    };
    for (const auto& c : cases) {
        auto* item = build(new FPHistoryItem(c.code));
        EXPECT_THAT(pictures(item), ElementsAreArray(c.pictures)) << int(c.code);
        EXPECT_THAT(texts(item), ElementsAreArray(c.texts)) << int(c.code);
        item->removeFromParent();
    }
}

TEST_F(HistoryTest, BothStripsShowTheNewestThatFitOldestFirstAndSlideANewOneIn)
{
    // Of the 20 results the strip of 15 shows rounds 5 to 19 and the strip of 9 rounds 11 to 19.
    // Round 5 is of kind 5 % 4 = 1, round 7 of kind 3.
    for (int round = 0; round < 20; ++round)
        mModel.histories.push_back(code(round % 4, round % 4, round % 3));

    FPHistory& along = *build(new FPHistory(true, 15));
    ASSERT_EQ(along.items().size(), 15u);
    EXPECT_EQ(along.items().front()->position(), (Vec2{400, 453}));
    EXPECT_FLOAT_EQ(along.items().front()->scaleX(), 0.74f);
    EXPECT_THAT(texts(along.items().front()), IsEmpty()) << "the sixth result, of kind 1";
    EXPECT_THAT(texts(along.items()[2]), ElementsAre("/2")) << "the eighth, of kind 3";

    FPHistory& up = *build(new FPHistory(false, 9));
    ASSERT_EQ(up.items().size(), 9u);
    EXPECT_EQ(up.items().back()->position(), (Vec2{76, 46 + 8 * 82}));

    // Full: the oldest goes at once, and the others move up a slot as the new one comes in from past the end.
    along.addItem(code(3, 2, 1));
    up.addItem(code(3, 2, 1));
    // Read before any frame has run, so the icon is still at slot 15, one past the last: 400 + 15
    // * 62 = 1330. It ends at slot 14, at 1268.
    EXPECT_EQ(along.items().back()->position(), (Vec2{400 + 15 * 62, 453}));
    wait(0.6f);
    ASSERT_EQ(along.items().size(), 15u);
    EXPECT_EQ(along.items().back()->position(), (Vec2{400 + 14 * 62, 453}));
    EXPECT_THAT(texts(along.items().back()), ElementsAre("/2"));
    ASSERT_EQ(up.items().size(), 9u);
    EXPECT_EQ(up.items().back()->position(), (Vec2{76, 46 + 8 * 82}));
}

TEST_F(HistoryTest, AnEmptyStripTakesItsFirstIconFromPastItsEnd)
{
    FPHistory& along = *build(new FPHistory(true, 15));
    along.addItem(code(0, 0, 0));
    EXPECT_EQ(along.items().back()->position(), (Vec2{400 + 15 * 62, 453}));
    // The icon crosses all 15 slots here instead of one, from 1330 to 400, so it is given longer
    // than in the full strip.
    wait(0.9f);
    EXPECT_EQ(along.items().back()->position(), (Vec2{400, 453}));
}

} // namespace
