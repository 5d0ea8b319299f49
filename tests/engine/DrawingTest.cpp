#include "Pictures.h"
#include "engine/Actions.h"
#include "engine/Shapes.h"
#include "support/Screen.h"
#include "texture/TextureData.h"

#include <functional>

using namespace engine;

namespace {

class Drawing : public testing::Test {
protected:
    /// A sprite of 60 x 60 that is clear outside a disc.
    static Sprite* disc()
    {
        return new Sprite(Frame::of(
            paintTexture(60, 60, [](int x, int y) { return std::hypot(x - 30, y - 30) < 30 ? kWhite : kClear; })));
    }

    static ColorLayer* flood(Color color)
    {
        auto* layer = new ColorLayer(color, {1000, 1000});
        layer->setPosition({-500, -500});
        return layer;
    }

    Screen screen{{200, 200}};
};

TEST_F(Drawing, BlendsAndLeavesTheScreenOpaque)
{
    const struct {
        const char* name;
        Color picture;
        uint8_t opacity;
        Blend blend;
        Color expected;
    } cases[] = {
        {"opaque", kRed, 255, kNormalBlend, kRed},
        {"half-clear picture", {255, 0, 0, 128}, 255, kNormalBlend, {128, 0, 100}},
        {"half-faded node", kRed, 128, kNormalBlend, {128, 0, 100}},
        {"faded out", kRed, 0, kNormalBlend, {0, 0, 200}},
        {"additive", kRed, 255, kAdditiveBlend, {255, 0, 200}},
        {"destination alpha", {255, 0, 0, 128}, 255, {BlendFactor::One, BlendFactor::DestinationAlpha}, {128, 0, 200}},
        {"multiply", {128, 128, 128}, 255, {BlendFactor::DestinationColor, BlendFactor::Zero}, {0, 0, 100}},
    };
    screen.add(new ColorLayer({0, 0, 200}));
    for (const auto& c : cases) {
        Sprite* sprite = screen.add(square(c.picture), {100, 100});
        sprite->setOpacity(c.opacity);
        sprite->setBlend(c.blend);
        EXPECT_THAT(screen.shot().at(100, 100), LooksLike(c.expected)) << c.name;
        sprite->removeFromParent();
    }
}

TEST_F(Drawing, GreyTintAndOpacityStayWithOneNodeUnlessTheyCascade)
{
    Sprite* parent = screen.add(square(kGreen), {50, 50});
    parent->addChild(square({255, 255, 0}))->setPosition({60, 10});
    parent->setGrey(true);
    EXPECT_THAT(screen.shot().at(50, 50), LooksLike(Color{150, 150, 150}));

    parent->setColor(kRed);
    parent->setOpacity(128);
    EXPECT_THAT(screen.shot().at(100, 50), LooksLike(Color{255, 255, 0}));

    parent->setCascadeColor(true);
    parent->setCascadeOpacity(true);
    EXPECT_THAT(screen.shot().at(100, 50), LooksLike(Color{128, 0, 0}));
}

TEST_F(Drawing, TextureRectanglesCountFromTheTopLeft)
{
    // The colours of the sprite's own top-left and bottom-right quarters.
    const struct {
        Rect rect;
        bool flipX, flipY;
        Color topLeft, bottomRight;
    } cases[] = {
        {{0, 0, 20, 20}, false, false, kRed, kWhite},     {{0, 0, 20, 20}, true, false, kGreen, kBlue},
        {{0, 0, 20, 20}, false, true, kBlue, kGreen},     {{0, 10, 19.5f, 10}, false, false, kBlue, kWhite},
        {{10, 10, 20, 20}, false, false, kWhite, kBlack}, {{10, 10, 20, 20}, true, true, kBlack, kWhite},
        {{0, 0, 0, 20}, false, false, kBlack, kBlack},
    };
    Sprite* sprite = screen.add(new Sprite(Frame::of(quarters())), {100, 100});
    for (const auto& c : cases) {
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        sprite->setTextureRect(c.rect);
        const Screenshot shot = screen.shot();
        EXPECT_EQ(sprite->size(), c.rect.size());
        EXPECT_THAT(shot.at(96, 103), LooksLike(c.topLeft)) << c.rect;
        EXPECT_THAT(shot.at(103, 96), LooksLike(c.bottomRight)) << c.rect;
    }
}

TEST_F(Drawing, APictureAtItsOwnSizeIsExactUnderBothProjections)
{
    const auto colorAt = [](int x, int y) {
        return x < 7 || y > 150 ? kClear : Color{uint8_t(x * 37), uint8_t(y * 91), 9};
    };
    screen.add(new Sprite(Frame::of(paintTexture(200, 200, colorAt))), {100, 100});
    for (const Projection projection : {Projection::Flat, Projection::Perspective}) {
        stage().setProjection(projection);
        const Screenshot shot = screen.shot();
        for (int i = 0; i < 200 * 200; ++i) {
            const Color expected = colorAt(i % 200, i / 200);
            ASSERT_EQ(shot.at(i % 200, 199 - i / 200), expected.a ? expected : kBlack) << i;
        }
    }
}

TEST_F(Drawing, APictureAtItsOwnSizeCentredOnAHalfPixelKeepsItsTexelsWhole)
{
    // One pixel wider than the screen, so that its edges fall on half pixels: filtered, each pixel would be the mean
    // of two texels, and no texel is the mean of its neighbours here.
    const auto colorAt = [](int x, int y) {
        return Color{uint8_t(x * 53), uint8_t(y * 29), uint8_t((x + y) % 2 * 255)};
    };
    screen.add(new Sprite(Frame::of(paintTexture(201, 200, colorAt))), {100, 100});
    const Screenshot shot = screen.shot();

    const int offset = shot.at(0, 199) == colorAt(0, 0) ? 0 : 1;
    for (int i = 0; i < 200 * 200; ++i)
        ASSERT_EQ(shot.at(i % 200, 199 - i / 200), colorAt(i % 200 + offset, i / 200)) << i;
}

TEST_F(Drawing, TheFlatProjectionDrawsDepthsOfAThousandAtTheirSize)
{
    stage().setProjection(Projection::Flat);
    for (const float depth : {-1000.0f, 1000.0f}) {
        Sprite* sprite = screen.add(square(kRed, 40), {100, 100});
        sprite->setDepth(depth);
        const Screenshot shot = screen.shot();
        EXPECT_EQ(shot.at(80, 100), kRed) << depth;
        EXPECT_EQ(shot.at(79, 100), kBlack) << depth;
        sprite->removeFromParent();
    }
}

TEST_F(Drawing, ZOrderDecidesWhatLiesOnTop)
{
    const auto topColor = [this] { return screen.shot().at(100, 100); };
    Sprite* red = screen.add(square(kRed), {100, 100});
    Sprite* green = square(kGreen);
    green->setZOrder(-1);
    screen.add(green, {100, 100});
    EXPECT_EQ(topColor(), kRed) << "a child added without a z keeps its own";

    Sprite* blue = screen.add(square(kBlue), {100, 100});
    EXPECT_EQ(topColor(), kBlue) << "equal z draws in the order of adding";
    blue->setZOrder(-2);
    EXPECT_EQ(topColor(), kRed);

    red->addChild(square(kWhite), -1)->setPosition({10, 10});
    EXPECT_EQ(topColor(), kRed) << "a negative z is behind the parent";
    red->addChild(square(kWhite))->setPosition({10, 10});
    EXPECT_EQ(topColor(), kWhite);
}

TEST_F(Drawing, WhateverMovesANodeMovesItsWholeSubtree)
{
    // A subtree that stands still is drawn with what its last visit worked out, so each way that a place can change
    // must reach every node below it.
    Node* outer = screen.add(new Node, {20, 20});
    Node* middle = outer->addChild(new Node);
    Sprite* picture = middle->addChild(square(kRed, 10));
    Node* other = screen.add(new Node, {100, 100});
    const struct {
        const char* change;
        std::function<void()> make;
        Vec2 red;
    } steps[] = {
        {"as added", [] {}, {20, 20}},
        {"the top node moves",
         [&] {
             outer->setPosition({40, 20});
         },
         {40, 20}},
        {"the middle one scales", [&] { middle->setScale(3); }, {52, 20}},
        {"the top node moves while hidden",
         [&] {
             outer->setVisible(false);
             screen.step();
             outer->setPosition({60, 60});
             screen.step();
             outer->setVisible(true);
         },
         {72, 60}},
        {"the picture goes to another parent",
         [&] {
             picture->detach();
             other->addChild(picture);
         },
         {100, 100}},
        {"that parent is put where it is, then moved",
         [&] {
             other->setPosition({100, 100});
             screen.step();
             other->setPosition({150, 100});
         },
         {150, 100}},
        {"the picture moves and its parent turns",
         [&] {
             picture->setPosition({20, 0});
             other->setRotation(90);
         },
         {150, 80}},
    };
    for (const auto& step : steps) {
        step.make();
        screen.step();
        const Screenshot shot = screen.shot();
        EXPECT_EQ(shot.at(int(step.red.x), int(step.red.y)), kRed) << step.change;
        EXPECT_EQ(shot.at(int(step.red.x) + 8, int(step.red.y) + 8), kBlack) << step.change;
    }
}

TEST_F(Drawing, ANodeDrawnAsTheStencilOfItsOwnClipKeepsItsPlaceForItsLaterChildren)
{
    Sprite* holder = screen.add(square(kRed), {100, 100});
    Node* clip = holder->addChild(new ClipNode(holder, 0.5f));
    clip->setPosition({-60, -60});
    holder->addChild(square(kGreen, 4))->setPosition({10, 10});
    screen.step();

    EXPECT_EQ(screen.shot().at(100, 100), kGreen);
    clip->removeFromParent();
}

TEST_F(Drawing, ClipsNestAndEndWithTheirSubtree)
{
    Node* outer = screen.add(new ClipNode(disc(), 0.5f), {80, 100});
    outer->addChild(flood(kRed));
    Node* inner = outer->addChild(new ClipNode(disc(), 0.5f));
    inner->setPosition({40, 0});
    inner->addChild(flood(kGreen));
    outer->addChild(new ColorLayer(kBlue, {100, 4}))->setPosition({-50, 10});
    screen.add(new ClipNode(square(kWhite, 4), 0.5f), {10, 10})->addChild(flood(kWhite));
    screen.add(square(kBlue), {180, 180});

    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(70, 100), kRed);
    EXPECT_EQ(shot.at(100, 100), kGreen);
    EXPECT_EQ(shot.at(130, 100), kBlack) << "inside the inner stencil only";
    EXPECT_EQ(shot.at(53, 73), kBlack) << "a clear corner of the stencil";
    EXPECT_EQ(shot.at(70, 112), kBlue);
    EXPECT_EQ(shot.at(100, 112), kBlue) << "where the inner clip had been";
    EXPECT_EQ(shot.at(120, 112), kBlack);
    EXPECT_EQ(shot.at(10, 10), kWhite);
    EXPECT_EQ(shot.at(180, 180), kBlue);
}

TEST_F(Drawing, AStencilMayBeShownElsewhereOrHoldItsOwnClip)
{
    Sprite* shown = screen.add(square(kRed), {20, 20});
    screen.add(new ClipNode(shown, 0.5f), {100, 0})->addChild(flood(kGreen));

    Sprite* holder = screen.add(square(kRed), {20, 100});
    Node* clip = holder->addChild(new ClipNode(holder, 0.5f));
    clip->addChild(flood(kBlue));

    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(20, 20), kRed);
    EXPECT_EQ(shot.at(120, 20), kGreen);
    EXPECT_EQ(shot.at(30, 190), kBlue);
    EXPECT_EQ(shot.at(70, 20), kBlack);
    clip->removeFromParent();
}

TEST_F(Drawing, ViewportsNestAndFollowAScaledAncestor)
{
    Node* holder = screen.add(new Node, {100, 20});
    holder->setScale(-2, 2);
    Node* outer = holder->addChild(new Viewport({40, 40}));
    outer->addChild(flood(kRed));
    Node* inner = outer->addChild(new Viewport({40, 10}));
    inner->setPosition({20, 0});
    inner->addChild(flood(kGreen));

    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(99, 99), kRed);
    EXPECT_EQ(shot.at(100, 99), kBlack);
    EXPECT_EQ(shot.at(99, 100), kBlack);
    EXPECT_EQ(shot.at(20, 30), kGreen);
    EXPECT_EQ(shot.at(19, 30), kBlack);
}

TEST_F(Drawing, ShapesAreFilledAndCanBeCleared)
{
    auto* shapes = screen.add(new ShapeNode);
    const Vec2 triangle[] = {{0, 0}, {50, 0}, {0, 50}};
    shapes->addPolygon(triangle, kRed);
    shapes->addLine({100, 0}, {150, 50}, 6, kGreen);
    shapes->addRoundedRect({0, 100, 200, 100}, 50, kWhite, kBlue);

    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(10, 10), kRed);
    EXPECT_EQ(shot.at(30, 30), kBlack);
    EXPECT_EQ(shot.at(125, 25), kGreen);
    EXPECT_EQ(shot.at(135, 25), kBlack);
    EXPECT_THAT(shot.at(100, 150), LooksLike(Color{128, 128, 255}));
    EXPECT_EQ(shot.at(5, 105), kBlack);

    shapes->clear();
    EXPECT_EQ(screen.shot().at(10, 10), kBlack);
}

TEST_F(Drawing, SpendsCallsOnlyOnWhatCanBeSeen)
{
    const Frame frame = Frame::of(quarters());
    for (int i = 0; i < 100; ++i) {
        screen.add(new Sprite(frame), {i, i});
        screen.add(square(kRed), {-50, i});
        screen.add(square(kRed), {i, i})->setOpacity(0);
    }
    const FrameStats sprites = screen.drawFrame();
    EXPECT_EQ(sprites.drawCalls, 1);
    EXPECT_EQ(sprites.triangles, 2 * 100);

    Sprite* cover = screen.add(square(kGreen, 200), {100, 100});
    EXPECT_EQ(screen.drawFrame().triangles, 2);
    cover->setX(101);
    const FrameStats uncovered = screen.drawFrame();
    EXPECT_EQ(uncovered.drawCalls, 2);
    EXPECT_EQ(uncovered.triangles, 2 * 100 + 2);
    EXPECT_EQ(screen.shot().at(0, 150), kBlack);
}

TEST_F(Drawing, APictureAtItsOwnSizeStaysUnfilteredBesideScaledOnesOfItsPage)
{
    // Drawn filtered, each of its pixels would cost the mixing of four texels: it keeps a call of its own.
    const auto colorAt = [](int x, int y) {
        return Color{uint8_t((x + y) % 2 * 255), uint8_t(x * 53), uint8_t(y * 29)};
    };
    const TexturePtr page = paintTexture(150, 150, colorAt);
    Sprite* small = screen.add(new Sprite(Frame::of(page)), {20, 20});
    small->setScale(0.2f);
    // On a fraction of a pixel, which it is moved off.
    screen.add(new Sprite(Frame::of(page)), {120.3f, 100});
    // A small one at its own size looks the same either way, and joins either call.
    screen.add(new Sprite(Frame{page, {0, 0, 20, 20}}), {10, 190});
    EXPECT_EQ(screen.drawFrame().drawCalls, 2);
    EXPECT_FALSE(page->data().gpu.filtered);

    const Screenshot shot = screen.shot();
    for (int i = 0; i < 150 * 150; ++i)
        ASSERT_EQ(shot.at(45 + i % 150, 174 - i / 150), colorAt(i % 150, i / 150)) << i;
    for (int i = 0; i < 20 * 20; ++i)
        ASSERT_EQ(shot.at(i % 20, 199 - i / 20), colorAt(i % 20, i / 20)) << i;
}

TEST_F(Drawing, AClipCostsACallForItsStencilAndNoneWhenItHoldsNothing)
{
    Node* clip = screen.add(new ClipNode(disc(), 0.5f), {100, 100});
    clip->addChild(flood(kRed));
    screen.add(new ClipNode(disc(), 0.5f), {30, 30});
    // Drawn after the clip, over all of it: the stencil is down again.
    screen.add(square(kBlue, 10), {100, 100});
    EXPECT_EQ(screen.drawFrame().drawCalls, 3);

    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(100, 100), kBlue);
    EXPECT_EQ(shot.at(80, 100), kRed);
    EXPECT_EQ(shot.at(73, 73), kBlack) << "a clear corner of the stencil";
    EXPECT_EQ(shot.at(30, 30), kBlack);
}

TEST_F(Drawing, QuadsOfOneTextureJoinPastOthersThatTheyMiss)
{
    // Cells of a plate with a badge on it, as a bet panel has them.
    const Frame plate = Frame::of(quarters());
    const Frame badge = Frame::of(paintTexture(8, 8, [](int, int) { return kBlue; }));
    for (const int x : {20, 60, 100, 140}) {
        screen.add(new Sprite(plate), {x, 100});
        screen.add(new Sprite(badge), {x, 100});
    }
    EXPECT_EQ(screen.drawFrame().drawCalls, 2);
    Screenshot shot = screen.shot();
    for (const int x : {20, 60, 100, 140}) {
        EXPECT_EQ(shot.at(x, 100), kBlue) << x;
        EXPECT_EQ(shot.at(x - 6, 106), kRed) << x;
    }

    // A plate over the last badge draws after it.
    screen.add(new Sprite(plate), {144, 100});
    EXPECT_EQ(screen.drawFrame().drawCalls, 3);
    shot = screen.shot();
    EXPECT_EQ(shot.at(141, 102), kRed);
    EXPECT_EQ(shot.at(100, 100), kBlue);
}

TEST_F(Drawing, CellsInTwoRowsJoinWhateverTheOrderOfTheirColumns)
{
    // The badges drawn so far lie apart: the box round them all would cover the next column's upper cell.
    const Frame plate = Frame::of(quarters());
    const Frame badge = Frame::of(paintTexture(8, 8, [](int, int) { return kBlue; }));
    for (const int x : {20, 60, 100, 140})
        for (const int y : {40, 160}) {
            screen.add(new Sprite(plate), {x, y});
            screen.add(new Sprite(badge), {x, y});
        }
    EXPECT_EQ(screen.drawFrame().drawCalls, 2);
    const Screenshot shot = screen.shot();
    for (const int x : {20, 60, 100, 140})
        for (const int y : {40, 160}) {
            EXPECT_EQ(shot.at(x, y), kBlue) << x << " " << y;
            EXPECT_EQ(shot.at(x - 6, y + 6), kRed) << x << " " << y;
        }
}

TEST_F(Drawing, CellsWhoseLastPartSharesAPageWithTheFirstJoinPartByPart)
{
    // A plate, a badge on it and a veil over both, the veil a see-through corner of the plate's page: each veil is
    // followed by the next cell's plate, yet the plates, the badges and the veils each draw at once.
    const TexturePtr page = paintTexture(20, 20, [](int x, int y) {
        return y < 10 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : Color{255, 255, 255, 128});
    });
    const Frame plate{page, {0, 0, 20, 10}};
    const Frame veil{page, {10, 10, 10, 10}};
    const Frame badge = Frame::of(paintTexture(8, 8, [](int, int) { return kBlue; }));
    for (const int x : {20, 60, 100, 140}) {
        screen.add(new Sprite(plate), {x, 100});
        screen.add(new Sprite(badge), {x, 100});
        screen.add(new Sprite(veil), {x + 3, 100});
    }
    EXPECT_EQ(screen.drawFrame().drawCalls, 3);
    const Screenshot shot = screen.shot();
    for (const int x : {20, 60, 100, 140}) {
        EXPECT_THAT(shot.at(x + 2, 100), LooksLike(Color{128, 128, 255})) << x;
        EXPECT_EQ(shot.at(x - 3, 100), kBlue) << x;
        EXPECT_EQ(shot.at(x - 6, 102), kRed) << x;
        EXPECT_EQ(shot.at(x + 9, 102), kGreen) << x;
    }
}

TEST_F(Drawing, MoreQuadsThanOneCallHolds)
{
    auto* shapes = screen.add(new ShapeNode);
    for (int i = 0; i < 200 * 100; ++i)
        shapes->addRect({i % 200, i / 200, 1, 1}, kRed);
    EXPECT_EQ(screen.shot().at(199, 99), kRed);
}

TEST_F(Drawing, OneAnimationPlaysOnManySpritesAndLeavesItsLastFrame)
{
    const TexturePtr texture = quarters();
    const Animation animation{{{texture, {0, 0, 10, 10}}, {texture, {10, 0, 8, 8}}, {texture, {0, 10, 6, 6}}}, 0.2f};
    const Action action = animate(animation);
    Sprite* early = screen.add(new Sprite, {20, 20});
    Sprite* late = screen.add(new Sprite, {60, 20});
    Sprite* backward = screen.add(new Sprite, {100, 20});

    early->run(action);
    backward->run(animate(animation.reversed()));
    screen.wait(0.2f);
    late->run(action);
    screen.wait(0.1f);
    EXPECT_EQ(early->size(), Size(8, 8));
    EXPECT_EQ(late->size(), Size(10, 10));

    screen.wait(1);
    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(20, 20), kBlue);
    EXPECT_EQ(shot.at(60, 20), kBlue);
    EXPECT_EQ(shot.at(100, 20), kRed);
}

} // namespace
