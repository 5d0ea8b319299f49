/*
 * Shows text widgets in a test scene and checks what they put on screen: the labels made from a
 * rich text document, the line breaks of a scroll label, the taps a button or link answers, and
 * the sprites a glow leaves behind. Results are read from the widgets' child nodes or from the
 * shared event list that note() fills.
 */
#include "Part/HyperLink.h"
#include "Part/LittleStar.h"
#include "Part/MyRichText.h"
#include "Part/ScrollLabel.h"
#include "Part/TextButtonEx.h"
#include "support/SceneFixture.h"

using namespace testing;
using engine::Color;

using TextWidgetsTest = SceneFixture;

TEST_F(TextWidgetsTest, RichTextFallsBackToTheDocumentsStyleAndSkipsWhatIsMalformed)
{
    using Piece = std::tuple<std::string, Color, float>;
    const Color red{255, 0, 0};
    const struct {
        const char* document;
        std::vector<Piece> pieces;
    } cases[] = {
        {R"({"s":"30","c":7,"d":[{"t":"a"}]})", {{"a", engine::kWhite, 20}}},
        {R"({"s":30,"c":"ff000080","d":[{"t":"a","s":24.5},{"t":"b","s":24,"c":"FF0000"}]})",
         {{"a", red, 30}, {"b", Color{0, 255, 0}, 24}}},
        {R"({"d":[{"t":"a","c":"#FF0000FF"},{"t":"b","c":"12FF0000FF"}]})",
         {{"a", engine::kBlack, 20}, {"b", red, 20}}},
        {R"({"d":[5,{"t":5},{},{"t":"a"}]})", {{"a", engine::kWhite, 20}}},
        {R"({"d":{"t":"a"}})", {}},
        {"plain text", {}},
    };
    const auto text = show(new MyRichText);
    for (const auto& c : cases) {
        // The widget is reused, so the pieces of the last case must go first.
        text->cleanText();
        text->setData(c.document);
        std::vector<Piece> pieces;
        for (const engine::Label* label : shown<engine::Label>(text))
            pieces.emplace_back(label->text(), label->textColor(), label->fontSize());
        EXPECT_EQ(pieces, c.pieces) << c.document;
    }
}

TEST_F(TextWidgetsTest, ScrollLabelsBreakWordsAtSpacesAndIdeographsAnywhere)
{
    constexpr int kFontSize = 24;
    const auto widthOf = [](const char* text) { return show(new engine::Label(text, float(kFontSize)))->size().width; };
    const float lineHeight = show(new engine::Label("x", float(kFontSize)))->size().height;
    const struct {
        const char* text;
        const char* fitsOneLine;
        int lines;
    } cases[] = {
        {"of goods of", "of goo", 3},                 // a word that does not fit moves whole
        {"every round of goods", "every round o", 2}, // breaks after "round", not inside "of"
        {"每一轮都有金币", "每一轮", 3},              // ideographs break between any two
        {"收到goods", "收到goo", 2},                  // and between themselves and a word
        {"abcdefghij", "abcde", 2},                   // a word wider than the window breaks inside
    };
    for (const auto& c : cases) {
        // The window is measured from real text, with one unit to spare for rounding, so the cases
        // do not depend on the font's exact widths.
        const auto scroll = show(new ScrollLabel(c.text, kFontSize, {widthOf(c.fitsOneLine) + 1, lineHeight}));
        EXPECT_NEAR(scroll->label()->size().height, lineHeight * float(c.lines), 0.01) << c.text;
    }
}

TEST_F(TextWidgetsTest, ButtonsAndLinksFireWhereTheyStand)
{
    const auto button = show(new TextButton({"image_menu_shared_bt_big.png", 3, {300, 200}}, "Go", 24, note("button")));
    show(new HyperLink("A long link", 30, engine::kWhite, note("link"), {0, 0}))->setPosition({600, 200});
    tap({300, 200});
    button->setEnabled(false);
    tap({300, 200});
    // The link starts at x 600, so 590 misses it and 700 hits.
    tap({590, 210});
    tap({700, 210});
    EXPECT_THAT(mEvents, ElementsAre("button", "link"));

    for (const bool marked : {false, true, false}) {
        button->setMark(marked);
        EXPECT_EQ(button->hasMark(), marked);
    }
}

TEST_F(TextWidgetsTest, OneStopEndsEveryGlowCycle)
{
    const auto button = show(new TextButtonEx({"image_menu_shared_bt_big.png", 3}, "Go", 24, {}));
    // Taken before the glow starts, so that an equal list at the end proves no star or other
    // sprite stayed.
    const auto still = shown<engine::Sprite>(button);
    button->startGlow();
    button->startGlow();
    wait(3.2f);
    EXPECT_THAT(shown<LittleStar>(button), SizeIs(6));

    button->stopGlow();
    wait(2.6f);
    EXPECT_EQ(shown<engine::Sprite>(button), still);
}
