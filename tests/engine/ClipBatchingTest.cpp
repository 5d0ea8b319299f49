#include "Pictures.h"
#include "engine/Shapes.h"
#include "support/Screen.h"

#include <functional>

using namespace engine;

namespace {

constexpr float kThreshold = 0.5f;

/// Buttons with a band of light across each, clipped to a disc on the button, as the hall's glowing buttons have it.
class ClipBatching : public testing::Test {
protected:
    static constexpr int kDisc = 40;

    /// Clear outside a disc.
    Sprite* disc() const { return new Sprite(Frame::of(mDisc)); }

    /// A quarter of the page, from its top-left corner, four times its size.
    Sprite* piece(Vec2 corner) const
    {
        auto* sprite = new Sprite(Frame{mPage, {corner.x, corner.y, 10, 10}});
        sprite->setScale(4);
        return sprite;
    }

    /// A clip at that place, holding a quarter of the page.
    void clipped(Vec2 at, Vec2 corner, Vec2 scale = {4, 4})
    {
        screen.add(new ClipNode(disc(), kThreshold), at)->addChild(piece(corner))->setScale(scale.x, scale.y);
    }

    /// A clip at that place, holding a band of the page's green.
    Node* glow(Vec2 at)
    {
        Node* clip = screen.add(new ClipNode(disc(), kThreshold), at);
        clip->addChild(piece({10, 0}))->setScale(1, 6);
        return clip;
    }

    static TexturePtr paintDisc()
    {
        return paintTexture(kDisc, kDisc, [](int x, int y) {
            return std::hypot(x - kDisc / 2, y - kDisc / 2) < kDisc / 2 ? kWhite : kClear;
        });
    }

    const TexturePtr mPage = quarters();
    const TexturePtr mDisc = paintDisc();
    Screen screen{{300, 200}};
};

TEST_F(ClipBatching, PicturesOfAPageJoinPastAClipThatTheyMiss)
{
    Sprite* before = screen.add(new Sprite(Frame::of(mPage)), {30, 30});
    glow({150, 100});
    screen.add(new Sprite(Frame::of(mPage)), {270, 170});
    // One call for both pictures, one for the stencil, one for the band.
    EXPECT_EQ(screen.drawFrame().drawCalls, 3);

    // A picture over the clip draws after it.
    screen.add(new Sprite(Frame::of(mPage)), {150, 112})->setScale(0.5f);
    EXPECT_EQ(screen.drawFrame().drawCalls, 4);
    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(147, 115), kRed) << "the picture over the band";
    EXPECT_EQ(shot.at(150, 95), kGreen) << "the band";
    EXPECT_EQ(shot.at(150, 125), kBlack) << "outside the disc";
    EXPECT_EQ(shot.at(25, 35), kRed);
    before->removeFromParent();
}

TEST_F(ClipBatching, ClipsThatLieApartShareTheirCalls)
{
    // Drawn in turn: a button, then the glow over it.
    for (const float x : {50.f, 150.f, 250.f}) {
        screen.add(piece({10, 10}), {x, 100})->setScale(6);
        glow({x, 100});
    }
    EXPECT_EQ(screen.drawFrame().drawCalls, 3);
    const Screenshot shot = screen.shot();
    for (const int x : {50, 150, 250}) {
        EXPECT_EQ(shot.at(x, 100), kGreen) << x;
        EXPECT_EQ(shot.at(x + 15, 100), kWhite) << "the button beside the band " << x;
        EXPECT_EQ(shot.at(x, 125), kWhite) << "the button outside the disc " << x;
    }
}

TEST_F(ClipBatching, AClipStaysApartWhereItWouldShowOrHideOther)
{
    const struct {
        const char* name;
        /// What is seen at (100, 100), in the stencil of the first clip, and at a place in that of the second.
        std::function<void()> make;
        int drawCalls;
        Color first;
        Vec2 secondAt;
        Color second;
    } cases[] = {
        {"each clip's content floods the other's stencil",
         [&] {
             for (const auto& [x, color] : {std::pair{100.f, kRed}, std::pair{200.f, kGreen}}) {
                 auto* layer = new ColorLayer(color, {400, 400});
                 layer->setPosition({-200, -200});
                 screen.add(new ClipNode(disc(), kThreshold), {x, 100})->addChild(layer);
             }
         },
         4,
         kRed,
         {200, 100},
         kGreen},
        {"a picture between them covers the first clip's content",
         [&] {
             clipped({100, 100}, {0, 0});
             screen.add(square(kBlue, 10), {100, 100});
             clipped({200, 100}, {10, 0});
         },
         5,
         kBlue,
         {200, 100},
         kGreen},
        {"a picture after the second clip covers the first clip's content, which draws with the second",
         [&] {
             clipped({100, 100}, {0, 0});
             clipped({200, 100}, {10, 0});
             screen.add(square(kBlue, 10), {100, 100});
             clipped({260, 100}, {10, 0});
         },
         5,
         kBlue,
         {200, 100},
         kGreen},
        {"the first clip's content reaches into the second's stencil, where the second's content leaves it clear",
         [&] {
             clipped({100, 100}, {0, 0}, {12, 4});
             clipped({170, 100}, {10, 0}, {1.5f, 1.5f});
         },
         4,
         kRed,
         {155, 100},
         kBlack},
        {"the second clip's content reaches into the first's stencil, where the first's content leaves it clear",
         [&] {
             clipped({110, 100}, {10, 0}, {1.5f, 1.5f});
             clipped({180, 100}, {0, 0}, {20, 4});
         },
         4,
         kBlack,
         {180, 100},
         kRed},
        {"the stencils overlap, where the second clip's content shows",
         [&] {
             clipped({100, 100}, {0, 0});
             clipped({130, 100}, {10, 0});
         },
         4,
         kRed,
         {115, 100},
         kGreen},
    };
    for (const auto& c : cases) {
        engine::stage().replaceScene(new Scene);
        screen.step();
        c.make();
        EXPECT_EQ(screen.drawFrame().drawCalls, c.drawCalls) << c.name;
        const Screenshot shot = screen.shot();
        EXPECT_EQ(shot.at(100, 100), c.first) << c.name;
        EXPECT_EQ(shot.at(int(c.secondAt.x), int(c.secondAt.y)), c.second) << c.name;
    }
}

TEST_F(ClipBatching, ABandPastTheEdgeOfItsClipKeepsNoCellApart)
{
    // Cells in a row: a plate, a band of light clipped to a disc on it and reaching towards the next cell's plate, and
    // a mark on the plate. What the band shows lies in its disc, so the cells' plates and marks still join.
    const struct {
        const char* name;
        float bandX;
        float bandWidth;
        int drawCalls;
    } cases[] = {
        {"the band waits beside its disc, over the next plate", 74, 1, 1},
        {"the band sweeps out of its disc, over the next plate", 44, 6.8f, 3},
    };
    for (const auto& c : cases) {
        engine::stage().replaceScene(new Scene);
        screen.step();
        for (const float x : {50.f, 150.f, 250.f}) {
            screen.add(piece({10, 10}), {x, 100})->setScale(6);
            Node* band = screen.add(new ClipNode(disc(), kThreshold), {x, 100})->addChild(piece({10, 0}));
            band->setPosition({c.bandX, 0});
            band->setScale(c.bandWidth, 6);
            screen.add(piece({0, 0}), {x - 20, 120})->setScale(1);
        }
        EXPECT_EQ(screen.drawFrame().drawCalls, c.drawCalls) << c.name;
        const Screenshot shot = screen.shot();
        for (const int x : {50, 150}) {
            EXPECT_EQ(shot.at(x + 75, 100), kWhite) << "the next plate, outside the disc: " << c.name << x;
            EXPECT_EQ(shot.at(x - 20, 120), kRed) << "the mark: " << c.name << x;
            EXPECT_EQ(shot.at(x + 15, 100), c.bandWidth > 1 ? kGreen : kWhite)
                << "the band in its disc: " << c.name << x;
        }
    }
}

TEST_F(ClipBatching, AClipDrawnWithALaterOneKeepsItsFiltering)
{
    // A page with black and white texels in turn in its corner, a large picture and a small one.
    constexpr int kChecks = 10;
    const TexturePtr page = paintTexture(
        160, 130, [](int x, int y) { return x < kChecks && y < kChecks && (x + y) % 2 ? kWhite : kBlack; });
    // The first clip's picture, scaled, is filtered. The second's large picture at its own size is not, and its small
    // one at its own size joins it, past one from another page.
    const auto first = [&] {
        Node* clip = screen.add(new ClipNode(disc(), kThreshold), {50, 100});
        clip->addChild(new Sprite(Frame{page, {0, 0, kChecks, kChecks}}))->setScale(3.3f);
    };
    const auto second = [&](const TexturePtr& stencil) {
        Node* clip = screen.add(new ClipNode(new Sprite(Frame::of(stencil)), kThreshold), {200, 100});
        clip->addChild(new Sprite(Frame{page, {20, 0, 130, 130}}));
        clip->addChild(square(kBlue, 10))->setPosition({-12, 0});
        clip->addChild(new Sprite(Frame{page, {150, 0, 10, 10}}))->setPosition({12, 0});
    };
    const auto greyPixels = [&] {
        const Screenshot shot = screen.shot();
        int grey = 0;
        for (int x = 0; x < 100; ++x) {
            for (int y = 0; y < 200; ++y)
                grey += shot.at(x, y) != kBlack && shot.at(x, y) != kWhite;
        }
        return grey;
    };
    const TexturePtr otherDisc = paintDisc();
    const struct {
        const char* name;
        /// The second clip's, if there is one.
        const TexturePtr* stencil;
        int drawCalls;
    } cases[] = {
        {"alone", nullptr, 2},
        {"beside a clip of the same stencil", &mDisc, 5},
        {"beside a clip of another stencil", &otherDisc, 5},
    };
    int filtered = 0;
    for (const auto& c : cases) {
        engine::stage().replaceScene(new Scene);
        screen.step();
        first();
        if (c.stencil)
            second(*c.stencil);
        EXPECT_EQ(screen.drawFrame().drawCalls, c.drawCalls) << c.name;
        if (filtered == 0) {
            filtered = greyPixels();
            ASSERT_GT(filtered, 0) << "drawn alone, it is filtered";
        }
        EXPECT_EQ(greyPixels(), filtered) << c.name;
    }
}

TEST_F(ClipBatching, AClipWhoseStencilShowsNothingCostsNothing)
{
    screen.add(new Sprite(Frame::of(mPage)), {30, 30});
    Node* clip = screen.add(new ClipNode(disc(), kThreshold), {-100, 100});
    auto* flood = new ColorLayer(kRed, {1000, 1000});
    flood->setPosition({-500, -500});
    clip->addChild(flood);
    screen.add(new Sprite(Frame::of(mPage)), {270, 170});
    EXPECT_EQ(screen.drawFrame().drawCalls, 1);
    EXPECT_EQ(screen.shot().at(150, 100), kBlack);
}

} // namespace
