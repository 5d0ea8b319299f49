#include "Part/HyperLink.h"
#include "Part/LittleStar.h"
#include "Part/MyRichText.h"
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
        text->cleanText();
        text->setData(c.document);
        std::vector<Piece> pieces;
        for (const engine::Label* label : shown<engine::Label>(text))
            pieces.emplace_back(label->text(), label->textColor(), label->fontSize());
        EXPECT_EQ(pieces, c.pieces) << c.document;
    }
}

TEST_F(TextWidgetsTest, ButtonsAndLinksFireWhereTheyStand)
{
    const auto button = show(new TextButton({"image_menu_shared_bt_big.png", 3, {300, 200}}, "Go", 24, note("button")));
    show(new HyperLink("A long link", 30, engine::kWhite, note("link"), {0, 0}))->setPosition({600, 200});
    tap({300, 200});
    button->setEnabled(false);
    tap({300, 200});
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
    const auto still = shown<engine::Sprite>(button);
    button->startGlow();
    button->startGlow();
    wait(3.2f);
    EXPECT_THAT(shown<LittleStar>(button), SizeIs(6));

    button->stopGlow();
    wait(2.6f);
    EXPECT_EQ(shown<engine::Sprite>(button), still);
}
