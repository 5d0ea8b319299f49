/*
 * Draws text and judges it by the size a label reports and by the pixels of a screenshot. The
 * fixture's add puts labels at the middle of one screen, where they stay until the test ends, so a
 * later shot shows the earlier labels too. Black counts as background: inkOf boxes what is not
 * black, and countOf counts one exact colour. Expected sizes come mostly from other labels or from
 * ideographs, which are as wide as their font size, so that little rests on the font's own
 * measures.
 */
#include "engine/Label.h"
#include "Pictures.h"
#include "support/Screen.h"

using namespace engine;

namespace {

// Only exact matches count, so the blended pixels along a glyph's edge are left out.
int countOf(const Screenshot& shot, Color color)
{
    return int(std::ranges::count(shot.pixels, color));
}

/// The box round everything that is not black.
Rect inkOf(const Screenshot& shot)
{
    // The bounds start inside out so that the first inked pixel sets them all. A blank 200 by 200
    // shot therefore gives a width of -200, which fails a check for a width above 0.
    int left = shot.width, right = 0, bottom = shot.height, top = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (shot.at(x, y) == kBlack)
                continue;
            left = std::min(left, x);
            // One past the pixel, so that the difference counts columns: ink in column 5 alone
            // gives 6 - 5 = 1.
            right = std::max(right, x + 1);
            bottom = std::min(bottom, y);
            // Rows are visited in rising order, so the last inked one wins without a max. Row 0 is
            // the bottom of the picture.
            top = y + 1;
        }
    }
    return {left, bottom, right - left, top - bottom};
}

class Labels : public testing::Test {
protected:
    Label* add(const std::string& text, float fontSize = 20)
    {
        return screen.add(new Label(text, fontSize), {100, 100});
    }

    Screen screen{{200, 200}};
};

TEST_F(Labels, DrawChineseGlyphs)
{
    // One level stroke, then a cross: no box that stands in for a missing glyph looks like either.
    Label* label = add("一", 100);
    // Taken before the text changes, since the same label is then reused for the cross.
    const Rect stroke = inkOf(screen.shot());
    EXPECT_GT(stroke.width, 80);
    EXPECT_LT(stroke.height, 15);
    EXPECT_NEAR(stroke.centre().x, 100, 3);

    label->setText("十");
    const Screenshot cross = screen.shot();
    // Below the centre, a cross has ink on its upright and none 30 pixels to the left.
    EXPECT_EQ(cross.at(100, 75), kWhite);
    EXPECT_EQ(cross.at(70, 75), kBlack);
    EXPECT_GT(inkOf(cross).height, 80);
}

TEST_F(Labels, WrapBetweenWordsAndIdeographs)
{
    // Row heights are compared with this one-line label, so the test holds whatever line height
    // the font has.
    const float lineHeight = add("x")->size().height;
    const struct {
        const char* text;
        float width;
        bool anywhere;
        int lines;
    } cases[] = {
        {"", 0, false, 0},
        {"one\r\n\ntwo", 0, false, 3},
        {"一二三四五六", 60, false, 2},
        {"一二三四五。", 60, false, 2},
        {"一二三。四五", 60, false, 3},
        {"00 00000 00", 70, false, 3},
        {"00 00000 00", 70, true, 2},
        {"0000000000", 50, false, 3},
        {"000", 1, false, 3},
    };
    // Ideographs are 20 wide here, so three fit in 60. A full stop may not begin a line: "一二三。四五"
    // breaks as 一二, 三。四, 五, three lines where plain filling would need two. A pair of \r\n is one
    // break, a wrap width of 0 sets no limit, and a width of 1 still takes one character a line.
    for (const auto& c : cases) {
        Label* label = add(c.text);
        label->setBreakAnywhere(c.anywhere);
        label->setWrapWidth(c.width);
        EXPECT_NEAR(label->size().height, lineHeight * float(c.lines), 0.01) << c.text;
    }

    Label* exact = add("Fits its own width");
    // A width that fits exactly must not wrap, which a rounding error in the comparison could
    // cause.
    exact->setWrapWidth(exact->size().width);
    EXPECT_FLOAT_EQ(exact->size().height, lineHeight);
}

TEST_F(Labels, AlignInTheirBoxAndShrinkToAWidth)
{
    Label* label = add("国");
    // Centred on the label's position, the box covers the whole screen. A glyph 20 wide then has
    // its centre at 10 when set left and at 190 when set right.
    label->setBox({200, 200});
    const struct {
        HAlign horizontal;
        VAlign vertical;
        Vec2 centre;
    } cases[] = {{HAlign::Left, VAlign::Top, {10, 188}},
                 {HAlign::Centre, VAlign::Centre, {100, 100}},
                 {HAlign::Right, VAlign::Bottom, {190, 12}}};
    for (const auto& c : cases) {
        label->setAlignment(c.horizontal, c.vertical);
        EXPECT_LT(inkOf(screen.shot()).centre().distanceTo(c.centre), 3) << c.centre;
    }

    // The box goes first, so that the size measured below is that of the text. Eight glyphs of 20
    // make 160, which a shrink width of 80 halves.
    label->setBox({});
    label->setText("国国国国国国国国");
    label->setShrinkWidth(80);
    EXPECT_FLOAT_EQ(label->size().width, 80);
    EXPECT_NEAR(inkOf(screen.shot()).width, 80, 3);
}

TEST_F(Labels, HaveWeightOutlineAndShadow)
{
    Label* label = add("H", 100);
    const int regular = countOf(screen.shot(), kWhite);
    label->setBold(true);
    const Screenshot bold = screen.shot();
    EXPECT_GT(countOf(bold, kWhite), regular * 5 / 4);

    label->setOutline(kRed, 5);
    const Screenshot outlined = screen.shot();
    // An outline of 5 adds 5 on either side. It lies beneath the letter, so the white area stays
    // nearly the same.
    EXPECT_NEAR(inkOf(outlined).width, inkOf(bold).width + 10, 1);
    EXPECT_GT(countOf(outlined, kRed), 1000);
    EXPECT_NEAR(countOf(outlined, kWhite), countOf(bold, kWhite), 150);

    label->setShadow(kBlue, {8, -8});
    const Screenshot shadowed = screen.shot();
    // Rows count upwards, so a shadow offset of -8 lowers the bottom edge of the ink by 8.
    EXPECT_NEAR(inkOf(shadowed).y, inkOf(outlined).y - 8, 1);
    EXPECT_GT(countOf(shadowed, kBlue), 500);
}

TEST_F(Labels, DrawEmojiInTheirOwnColoursInOneBatch)
{
    // Green text, a red heart: a box, or a heart tinted by the label, would be green.
    Label* label = add("I \xE2\x9D\xA4\xEF\xB8\x8F it", 40);
    label->setTextColor(kGreen);
    label->setOutline(kBlue, 2);
    label->setShadow(kBlue, {3, -3});
    // The label is centred on 100. The two labels added next measure where the heart starts and
    // ends; they are drawn as well, so the label is raised above them, and the single draw call
    // covers all three.
    const float left = 100 - label->size().width / 2;
    const float heartStart = left + add("I ", 40)->size().width;
    const float heartEnd = left + add("I \xE2\x9D\xA4", 40)->size().width;
    label->setZOrder(1);

    EXPECT_EQ(screen.drawFrame().drawCalls, 1);
    const Screenshot shot = screen.shot();
    int red = 0, green = 0, blue = 0;
    for (int y = 0; y < shot.height; ++y) {
        // Three pixels are left off at each end to keep the neighbouring letters' edges out of the
        // count.
        for (int x = int(heartStart) + 3; x < int(heartEnd) - 3; ++x) {
            const Color pixel = shot.at(x, y);
            red += pixel.r > 180 && pixel.g < 80 && pixel.b < 80;
            green += pixel.g > 180 && pixel.r < 80;
            blue += pixel.b > 180 && pixel.r < 80;
        }
    }
    EXPECT_GT(red, 300);
    EXPECT_EQ(green, 0);
    // Outline and shadow are both blue, so a heart that had been given them would show far more.
    EXPECT_LT(blue, 20);
}

TEST_F(Labels, GiveTabsRoomAndJoinersNone)
{
    const struct {
        const char* text;
        const char* looksAsWide;
    } cases[] = {
        {"a\tb", "a    b"},
        {"\xE2\x9D\xA4\xEF\xB8\x8F", "\xE2\x9D\xA4"},
        // A family, drawn as one picture.
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", "\xF0\x9F\x91\xA8"},
        // The flag of Scotland: a black flag and the tags that spell its region.
        {"\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xB3\xF3\xA0\x81\xA3\xF3\xA0\x81\xB4"
         "\xF3\xA0\x81\xBF",
         "\xF0\x9F\x8F\xB4"},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(add(c.text)->size().width, add(c.looksAsWide)->size().width) << c.text;
    // The tab's match with four spaces would also hold if spaces had no width; this rules that
    // out.
    EXPECT_GT(add("a\tb")->size().width, add("a  b")->size().width);
}

TEST_F(Labels, DrawWhatTheyCanOfBrokenText)
{
    // A replacement character for each start of a sequence that could still have become a character, else for each
    // byte, and the characters after it whole.
    const struct {
        // Some literals are split because a \x escape takes in each hex digit that follows, and b
        // is one.
        const char* text;
        const char* looksAsWide;
    } cases[] = {
        {"a\xFF"
         "b",
         "a\uFFFDb"},
        {"a\xE4\xB8"
         "b",
         "a\uFFFDb"},
        {"ab\xF0\x9F", "ab\uFFFD"},
        {"\x80"
         "ab",
         "\uFFFDab"},
        {"a\xF7\xBF\xBF\xBF"
         "b",
         "a\uFFFD\uFFFD\uFFFD\uFFFDb"},
        {"a\xC0\xAF"
         "b",
         "a\uFFFD\uFFFDb"},
        {"a\xED\xA0\x80"
         "b",
         "a\uFFFD\uFFFD\uFFFDb"},
    };
    const float sound = add("ab")->size().width;
    for (const auto& c : cases) {
        const float width = add(c.text)->size().width;
        // Equal widths alone would also pass if both texts lost their replacement characters.
        EXPECT_GT(width, sound) << c.text;
        EXPECT_FLOAT_EQ(width, add(c.looksAsWide)->size().width) << c.text;
    }
    add("huge", 5000);
    add("none", 0);
    EXPECT_GT(inkOf(screen.shot()).width, 0);
}

TEST_F(Labels, KeepTheirLookWhenTheAtlasOverflows)
{
    add("稳");
    const Screenshot before = screen.shot();

    // The flood is drawn in black, beneath the label.
    for (int size = 200; size < 256; ++size) {
        Label* flood = add("一二三四五六七八九十国", float(size));
        flood->setZOrder(-1);
        flood->setTextColor(kBlack);
        flood->setWrapWidth(1);
    }
    EXPECT_TRUE(screen.shot().pixels == before.pixels);
}

TEST(ScaledLabel, StaysCrispInALargerWindow)
{
    // 350 pixels for 100 units make 3.5 to a unit, and 50.3 falls at pixel 176.05, off the grid.
    Screen screen({100, 100}, {350, 350});
    screen.add(new Label("十", 40), {50.3f, 50.3f});
    const Screenshot shot = screen.shot();

    // A column 20 pixels in from the left tip crosses the level bar only, as the glyph is about
    // 140 wide. Its two edges may blur by one pixel each.
    const int x = int(inkOf(shot).x) + 20;
    int blurred = 0, solid = 0;
    for (int y = 0; y < shot.height; ++y) {
        solid += shot.at(x, y) == kWhite;
        blurred += shot.at(x, y) != kWhite && shot.at(x, y) != kBlack;
    }
    EXPECT_GE(solid, 7);
    EXPECT_LE(blurred, 2);
}

TEST_F(Labels, AStripSkipsWhatItLacks)
{
    const TexturePtr digits = paintTexture(30, 10, [](int x, int) { return x < 10 ? kRed : x < 20 ? kGreen : kBlue; });
    // Three cells stand for 0, 1 and 2. The slash comes before the first, 3 lies past the last and
    // \xE4 is a cut sequence, so just 2 and 0 remain: 20 wide, from 90 to 110, blue then red.
    StripLabel* label = screen.add(new StripLabel({digits, {10, 10}, '0'}), {100, 100});
    label->setText("2/3\xE4"
                   "0");
    EXPECT_EQ(label->size(), Size(20, 10));
    EXPECT_EQ(screen.shot().at(95, 100), kBlue);
    EXPECT_EQ(screen.shot().at(105, 100), kRed);
}

TEST_F(Labels, RichTextSetsRunsSideBySide)
{
    RichText* text = screen.add(new RichText, {100, 100});
    text->append("一", kRed, 40);
    text->append("一\n一", kGreen, 60);
    EXPECT_FLOAT_EQ(text->size().width, 100);
    // The first line mixes sizes 40 and 60 and takes the height of the taller, so both lines are
    // as high as one of size 60.
    EXPECT_FLOAT_EQ(text->size().height, 2 * (new Label("一", 60))->size().height);
    EXPECT_GT(countOf(screen.shot(), kRed), 30);
    EXPECT_GT(countOf(screen.shot(), kGreen), 200);

    text->clear();
    EXPECT_EQ(text->size(), Size());
    EXPECT_EQ(countOf(screen.shot(), kRed), 0);
}

} // namespace
