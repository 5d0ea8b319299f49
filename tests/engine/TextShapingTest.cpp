#include "engine/Label.h"
#include "text/Font.h"
#include "text/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TextLayout laidOut(const std::string& text, float wrapWidth = 0, bool anywhere = false)
{
    TextLayout layout;
    layout.style.fontSize = 20;
    layout.style.box.width = wrapWidth;
    layout.style.breaksAnywhere = anywhere;
    layout.arrange(text);
    return layout;
}

int linesOf(const TextLayout& layout)
{
    return int(std::lround(layout.size.height / (Font::system().lineHeight() * layout.style.fontSize)));
}

TEST(TextShaping, DrawsEmojiSequencesAsOnePictureEach)
{
    const char* sequences[] = {
        "🇨🇳",
        "🇯🇵",
        "🇧🇷",
        "👍🏽",
        "👨‍👩‍👧",
        "🏳️‍🌈",
        "1️⃣",
        "#️⃣",
        "✔️",
        "♥️",
        "™️",
        // The flag of Scotland: a black flag and the tags that spell its region.
        "🏴󠁧󠁢󠁳󠁣󠁴󠁿",
    };
    for (const char* sequence : sequences) {
        const TextLayout layout = laidOut(sequence);
        ASSERT_EQ(layout.glyphs.size(), 1u) << sequence;
        EXPECT_TRUE(layout.glyphs.front().colour) << sequence;
        EXPECT_NE(layout.glyphs.front().index, 0u) << sequence;
    }
    // Without the selector these are letters of the game's font, as they have always been.
    EXPECT_FALSE(laidOut("™").glyphs.front().colour);
    EXPECT_FALSE(laidOut("1").glyphs.front().colour);
}

TEST(TextShaping, FindsFontsForScriptsThatTheGameFontLacks)
{
    const size_t missing = Font::system().missingCount();
    for (const char* text : {"سلام دوست من، می‌خواهم بازی کنم", "नमस्ते दोस्त"}) {
        const TextLayout layout = laidOut(text);
        ASSERT_FALSE(layout.glyphs.empty());
        for (const PlacedGlyph& glyph : layout.glyphs) {
            EXPECT_NE(glyph.index, 0u) << text;
            EXPECT_NE(glyph.face, kGameFace) << text;
        }
    }
    EXPECT_EQ(Font::system().missingCount(), missing);

    // Nothing has a glyph for a code point that is not assigned: it is a box, counted once however often it shows.
    EXPECT_EQ(laidOut("a\u0378b").glyphs[1].index, 0u);
    const size_t counted = Font::system().missingCount();
    EXPECT_LE(counted, missing + 1);
    EXPECT_GE(counted, 1u);
    laidOut("\u0378\u0378");
    EXPECT_EQ(Font::system().missingCount(), counted);
    laidOut("\u0379");
    EXPECT_EQ(Font::system().missingCount(), counted + 1);
}

TEST(TextShaping, JoinsArabicLettersAndSetsThemRightToLeft)
{
    // A letter on its own and the same letter joined on both sides are different glyphs.
    const TextLayout alone = laidOut("ب");
    const TextLayout joined = laidOut("ببب");
    ASSERT_EQ(joined.glyphs.size(), 3u);
    EXPECT_NE(joined.glyphs[1].index, alone.glyphs[0].index);
    EXPECT_NE(joined.glyphs[0].index, joined.glyphs[2].index);

    // A paragraph that starts right to left sets a Latin word after its first word: to its left.
    const TextLayout mixed = laidOut("سلام abc");
    float latinRight = 0;
    float arabicLeft = INFINITY;
    for (const PlacedGlyph& glyph : mixed.glyphs) {
        if (glyph.face == kGameFace)
            latinRight = std::max(latinRight, glyph.pen.x);
        else
            arabicLeft = std::min(arabicLeft, glyph.pen.x);
    }
    EXPECT_LT(latinRight, arabicLeft);
    EXPECT_EQ(laidOut("abc سلام").glyphs.front().face, kGameFace);
}

TEST(TextShaping, BreaksLinesWhereTheUnicodeRulesAllow)
{
    const float em = 20;
    const struct {
        const char* text;
        float width;
        bool anywhere;
        int lines;
    } cases[] = {
        // A sequence is never cut, even where a line may end anywhere.
        {"👨‍👩‍👧👨‍👩‍👧", 1, true, 2},
        {"🇨🇳🇯🇵🇧🇷", 1, true, 3},
        {"नमस्ते दोस्त", 3 * em, false, 2},
        // Nor is a word of Persian, which breaks at its spaces.
        {"سلام دوست", 3 * em, false, 2},
        // Closing marks stay with what they close, opening ones with what they open.
        {"一二三」四五", 3 * em, false, 3},
        {"一二「三四五", 3 * em, false, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(laidOut(c.text, c.width, c.anywhere)), c.lines) << c.text;
}

TEST(TextShaping, SkipsEveryDefaultIgnorableCharacter)
{
    const struct {
        const char* text;
        const char* looksAsWide;
    } cases[] = {
        {"国\U000E0100", "国"},           {"国\U000E01EF国", "国国"}, {"a\u180Bb\u180Fc", "abc"},
        {"a\u2060b\u200Bc\uFEFF", "abc"}, {"a\u061Cb", "ab"},
    };
    for (const auto& c : cases) {
        const TextLayout layout = laidOut(c.text);
        const TextLayout plain = laidOut(c.looksAsWide);
        EXPECT_FLOAT_EQ(layout.size.width, plain.size.width) << c.text;
        EXPECT_EQ(layout.glyphs.size(), plain.glyphs.size()) << c.text;
        for (const PlacedGlyph& glyph : layout.glyphs)
            EXPECT_NE(glyph.index, 0u) << c.text;
    }
    EXPECT_EQ(laidOut("\u200B\u2060").size.height, 0);
}

} // namespace
