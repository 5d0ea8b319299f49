/*
 * These tests check how the kit turns descriptions of images into sprites, buttons, animations and
 * labels, using one generated sheet whose size makes each cut easy to work out. They compare frame
 * rectangles and their order, not pixels, except for the dim layer, which is judged by a
 * screenshot.
 */
#include "Part/AnimationHelper.h"
#include "engine/Files.h"
#include "support/Screen.h"
#include "support/TempFolder.h"
#include "velk/Exception.h"
#include "velk_engine2dx/Kit.h"
#include "velk_engine2dx/MyNode3D.h"

using testing::ElementsAre;

namespace {

/// "sheet_Z1.png" is 200 x 160.
struct NodeKit : testing::Test {
    TempFolder folder;
    Screen screen{{200, 160}};

    NodeKit()
    {
        // The folder has to be set first, because the next line builds the sheet's path from it.
        // The sign Z1 then makes "sheet_*p.png" lead to that file.
        files::setAssetsFolder(folder.path());
        screen.application().saveScreenshot(files::assetsFolder() + "sheet_Z1.png");
        SetPlatformSign("Z1");
    }

    static Rect rectOf(Node* image) { return static_cast<Sprite*>(image)->frame().rect; }

    static std::vector<Vec2> corners(const Animation& animation)
    {
        std::vector<Vec2> result;
        for (const Frame& frame : animation.frames)
            result.push_back(frame.rect.origin());
        return result;
    }
};

// The mark is "*p" as a pair: the lone star before it stays, and so does the second mark.
TEST_F(NodeKit, OnlyTheFirstMarkBecomesThePlatformSign)
{
    EXPECT_EQ(FixPath("a*_*p_*p.png"), "a*_Z1_*p.png");
}

TEST_F(NodeKit, CutsSpritesAndButtons)
{
    // A negative figure is a share of the sheet and a positive one counts pixels: y is 0.5 * 160 =
    // 80 and the width 0.5 * 200 = 100.
    EXPECT_EQ(rectOf(LoadSprite(SpriteInfo{.image = "sheet_*p.png", .rect = {20, -0.5f, -0.5f, -0.5f}})),
              Rect(20, 80, 100, 80));

    ImageItem* button =
        LoadButton(ButtonInfo3{.image = "sheet_*p.png", .frames = 3, .sideBySide = true, .rect = {20, 0, 180, -1}});
    // Three frames share a width of 180, so each is 60 wide and the third starts at 20 + 2 * 60 =
    // 140.
    EXPECT_EQ(rectOf(button->disabledImage()), Rect(140, 0, 60, 160));
    ResetButton(button, ButtonInfo3{"sheet_*p.png", 2});
    EXPECT_EQ(rectOf(button->selectedImage()), Rect(0, 80, 200, 80));
    // Two frames leave nothing for the disabled state, and the image from the earlier three must
    // not linger.
    EXPECT_EQ(button->disabledImage(), nullptr);
}

TEST_F(NodeKit, OrdersTheFramesOfASheet)
{
    const Vec2 a{0, 0}, b{100, 0}, c{0, 80}, d{100, 80};
    // The way back repeats d but leaves out a, with which the next round begins: 2 * 4 - 1 = 7
    // frames.
    EXPECT_THAT(corners(LoadAnimation(AnimationInfo{"sheet_*p.png", 2, 2, 0.1f, true})),
                ElementsAre(a, b, c, d, d, c, b));
    EXPECT_THAT(corners(LoadAnimation(AnimationInfo{"sheet_*p.png", 2, 2, 0.1f, false, false})),
                ElementsAre(a, c, b, d));
    // Only number 1 has a file, and the numbers without one are skipped.
    EXPECT_EQ(LoadAnimation(AnimationMFInfo{"sheet_Z%d.png", 0, 3, 0.1f, true}).frames.size(), 1u);

    const AnimationInfo2 spread{"sheet_Z1.png", 3, 1, 60, 160, 0.1f};
    const Vec2 middle{70, 0}, right{140, 0};
    // Frames 60 wide are spread over 200, so they start at 0, 70 and 140. The start index rotates
    // the order, and in reverse it counts from the right end. Index 3 is already out of range.
    EXPECT_THAT(corners(LoadAnimation2(spread, 1, false)), ElementsAre(middle, right, a));
    EXPECT_THAT(corners(LoadAnimation2(spread, 1, true)), ElementsAre(middle, a, right));
    EXPECT_THAT(corners(LoadAnimation2(spread, 0, true)), ElementsAre(right, middle, a));
    EXPECT_THROW(LoadAnimation2(spread, 3, false), velk::Exception);
}

TEST_F(NodeKit, AMissingFileThrowsOrLeavesAGap)
{
    EXPECT_THROW(LoadSprite(SpriteInfo{"none.png"}), velk::Exception);
    EXPECT_THROW(LoadButton(ButtonInfo3{"none.png"}), velk::Exception);
    EXPECT_THROW(new velk::MyNode3D("none.c3b", kStageCamera), velk::Exception);
    EXPECT_EQ(LoadButton(ButtonInfo{"sheet_*p.png", "none.png"})->selectedImage(), nullptr);

    StripLabel* label = LoadLabel(LabelAtlasInfo{"sheet_*p.png", '/', 11}, "/12");
    ResetLabel(label, LabelAtlasInfo{"none.png"});
    // Eleven characters across 200 pixels get 18 whole pixels each, so three take 54. The failed
    // reset left the label as it was.
    EXPECT_EQ(label->size(), Size(54, 160));
}

TEST_F(NodeKit, TheDimLayerCoversTheScreenUnderAnyParent)
{
    screen.add(new ColorLayer(kWhite));
    Node* dialog = screen.add(new velk::MyNode, {150, 100});
    // A scale of 0 would shrink an ordinary child to nothing. The layer still darkens the corner:
    // 255 * (1 - 153 / 255) = 102.
    dialog->setScale(0);
    dialog->addChild(new velk::MyLayerColor({0, 0, 0, 153}));
    EXPECT_THAT(screen.shot().at(1, 1), LooksLike(Color{102, 102, 102}));
}

} // namespace
