/*
 * Paints small pictures from recipes held in strings and checks single pixels, or the box that the
 * ink fills. A recipe is written into a file, read back as assets, and its first asset is painted,
 * so that parsing, variables, templates and drawing are tried together. The first test works out
 * expressions without a picture, and the last wants bad recipes refused with the file and line at
 * fault.
 */
#include "picture/Picture.h"
#include "Makers.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstring>

using namespace painter;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr uint32_t kNothing = 0;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

class Pictures : public testing::Test {
protected:
    /// The recipes start on line 4.
    std::vector<Asset> read(const std::string& recipes, const std::string& templates = "")
    {
        // The definitions and the templates keep to one line each, as the line numbers expected of
        // bad recipes count on it. both is a list, so both(0) is red and both(1) is blue.
        return RecipeFile(mFolder.write("area.yaml", "define: {red: '#ff0000', blue: '#0000ff', both: [red, blue]}\n"
                                                     "templates: {" +
                                                         templates + "}\nres_image:\n" + recipes))
            .assets();
    }

    Image paint(const std::string& recipe, const std::string& templates = "")
    {
        return paintPicture(read("  a.png: " + recipe, templates).at(0));
    }

    static uint32_t pixel(const Image& image, int x, int y)
    {
        uint32_t value = 0;
        std::memcpy(&value, image.row(y) + 4 * x, sizeof value);
        return value;
    }

    TempFolder mFolder;
};

} // namespace

TEST_F(Pictures, ExpressionsFollowPrecedenceAndSeeVariables)
{
    const struct {
        const char* expression;
        // With n at 3, -(1+n)*2 is -8. A remainder is not negative here, so -1%4 is 3. List places
        // start at 0 and wrap, so sizes(4) is sizes(1), which is 20. sum(sizes; 2) adds the first
        // two, 10+20, and count brings it to 33. A null such as none counts as absent.
        double value;
    } cases[] = {{"1+2*3-4/2", 5},
                 {"10-3-2", 5},
                 {"-(1+n)*2", -8},
                 {"-1%4", 3},
                 {"sin(30)+cos(180)", -0.5},
                 {"n>2 && n<=3 || 0", 1},
                 {"if(n==3; 7; 9)", 7},
                 {"sizes(n+1)", 20},
                 {"sum(sizes; 2)+count(sizes)", 33},
                 {"has(none)+2*has(n)", 2},
                 {"word=='fish'", 1},
                 {"clamp(n, 4, 6)", 4}};
    const Value context = Value::load(mFolder.write("v.yaml", "{n: 3, sizes: [10, 20, 30], none: ~, word: fish}"));
    const Value scoped = context.with(context.entries());
    for (const auto& c : cases)
        EXPECT_NEAR(scoped.rewritten(c.expression).number(), c.value, 1e-9) << c.expression;
    // The name in $word_ ends before the underscore, :3 pads to three digits, $$ gives a plain
    // dollar, and $5 is left alone.
    EXPECT_EQ(scoped.rewritten("$word_$n $(n/2) $(n:3) $$n $5").text(), "fish_3 1.5 003 $n $5");
    for (const auto& [written, read] :
         {std::pair{"sizes(1)", "20"}, {"n+1", "4"}, {"1/2", "1/2"}, {"Top-up", "Top-up"}, {"n", "n"}})
        EXPECT_EQ(scoped.rewritten(written).text(), read);
}

TEST_F(Pictures, FamiliesMultiplyRangesAndTables)
{
    std::vector<std::string> names;
    // last comes from the same table row as kind, so a runs to 2 and b to 1, while index counts on
    // through the whole family.
    for (const Asset& asset : read("  $kind_$(n:2)_$index.png: {for: {kind last: [[a, 2], [b, 1]], n: 1..last}}"))
        names.push_back(asset.name);
    EXPECT_THAT(names, ElementsAre("a_01_0.png", "a_02_1.png", "b_01_2.png"));
}

TEST_F(Pictures, FramesStackOrRunAlongRowsAndDoNotSpill)
{
    const Image stacked = paint("{size: [6, 4], frames: 2, draw: {rect: both(frame), size: 100, if: frame==1}}");
    EXPECT_EQ(std::pair(stacked.width(), stacked.height()), std::pair(6, 8));
    EXPECT_EQ(pixel(stacked, 3, 3), kNothing);
    EXPECT_EQ(pixel(stacked, 3, 4), kBlue);

    const Image grid = paint("{size: 4, frames: [2, 2], rect: both(frame==1)}");
    EXPECT_EQ(pixel(grid, 6, 1), kBlue);
    EXPECT_EQ(pixel(grid, 1, 6), kRed);
}

TEST_F(Pictures, LayersLandWhereTheyArePlaced)
{
    const struct {
        const char* placing;
        // x, y, width and height. A layer is centred unless placed, so 20 by 10 starts at
        // (100-20)/2, (60-10)/2. up measures its centre from the bottom, polar at 90 degrees goes
        // right, mirror keeps the original as well as its reflection, and scale grows from the
        // pivot, here the layer's own corner.
        std::array<int, 4> ink;
    } cases[] = {{"size: [20, 10]", {40, 25, 20, 10}},
                 {"size: 10, up: [10, 10]", {5, 45, 10, 10}},
                 {"inset: [1, 2, 3, 4]", {1, 2, 96, 54}},
                 {"box: [0, 0, w/10, h/6], mirror: x", {0, 0, 100, 10}},
                 {"size: 10, polar: [20, 90]", {65, 25, 10, 10}},
                 {"size: 10, scale: 2, pivot: [45, 25]", {45, 25, 20, 20}},
                 {"view: 1", {20, 0, 60, 60}}};
    for (const auto& c : cases) {
        const PixelBox ink = paint(std::string("{size: [100, 60], draw: {rect: red, ") + c.placing + "}}").ink();
        EXPECT_EQ((std::array{ink.x, ink.y, ink.width, ink.height}), c.ink) << c.placing;
    }
}

TEST_F(Pictures, PathsWorkOutTheirVariables)
{
    // The path becomes M10 20 h20 v10 h-5 Z. Its h stays a command although h also names the
    // height.
    const PixelBox ink =
        paint("{size: 40, let: {x: 20/2, y: h/2, rest: v$x h-5 Z}, path: M$x $y h20 $rest, fill: red}").ink();
    EXPECT_EQ((std::array{ink.x, ink.y, ink.width, ink.height}), (std::array{10, 20, 20, 10}));
}

TEST_F(Pictures, CutsAndEffectsKeepToTheirOwnLayer)
{
    const Image cut = paint("{size: 30, draw: [{rect: blue}, {rect: red, cut: {rect: red, size: 10}}]}");
    EXPECT_EQ(pixel(cut, 15, 15), kBlue);
    EXPECT_EQ(pixel(cut, 2, 2), kRed);

    // The red square spans 15 to 25. The inner box is placed from its corner, so it spans 6 to 20
    // but shows only within the red: 17 is blue and 12 stays empty. Row 30 lies below the square,
    // so its blue is the shadow's.
    const Image shaded = paint(
        "{size: 40, draw: {rect: red, size: 10, shadow: [2, blue, 10], inside: {rect: blue, box: [-9, -9, 14, 14]}}}");
    EXPECT_EQ(pixel(shaded, 22, 22), kRed);
    EXPECT_EQ(pixel(shaded, 17, 17), kBlue);
    EXPECT_EQ(pixel(shaded, 20, 30), kBlue);
    EXPECT_EQ(pixel(shaded, 12, 12), kNothing);
}

TEST_F(Pictures, ArgumentsSeeTheCallerAndDefaultsSeeOtherParameters)
{
    // The argument is the caller's blue, not the parameter's default, and side finds half although
    // that is declared later: 5*2 is 10.
    const Image image =
        paint("{size: 20, let: {colour: blue}, block: colour}",
              "block: {params: {colour: red, side: half*2, half: 5}, draw: {rect: colour, size: side}}");
    EXPECT_EQ(pixel(image, 10, 10), kBlue);
    EXPECT_EQ(image.ink().width, 10);
}

TEST_F(Pictures, LongCaptionsShrinkIntoTheirBox)
{
    for (const std::string text : {"'A very long caption, jaggy'", "\"Two\\nlines\"", "Arched, arch: 90", "商店"}) {
        const PixelBox ink =
            paint("{size: [140, 80], draw: {text: " + text + ", font: 90, stroke: red, depth: 8, size: [100, 40]}}")
                .ink();
        // The box spans 20 to 120 and 20 to 60, with a pixel's slack. The next check catches a
        // caption that shrinks more than it must.
        EXPECT_TRUE(ink.x >= 19 && ink.y >= 19 && ink.x + ink.width <= 121 && ink.y + ink.height <= 61) << text;
        EXPECT_TRUE(ink.width > 90 || ink.height > 30) << text;
    }
}

TEST_F(Pictures, BadRecipesNameTheirFileAndLine)
{
    const struct {
        const char* layer;
        const char* complaint;
    } cases[] = {{"{blob: red}", "neither a primitive nor a template"},
                 {"{rect: red, raduis: 3}", "unknown key 'raduis'"},
                 {"{rect: mauve}", "unknown name 'mauve'"},
                 {"{rect: '#12'}", "not #rrggbb"},
                 {"{rect: red, size: 2*}", "a number is missing"},
                 {"{rect: red, size: 1/0}", "not a finite number"},
                 {"{rect: red, size: a, let: {a: a+1}}", "refers to itself"},
                 {"{rect: red, for: {a b: [[1]]}}", "a row of 2"},
                 {"{path: M0 0 L5, fill: red}", "cannot read the path"},
                 {"{page: Far too many words for so small a box}", "does not fit"},
                 {"{rect: red]", "illegal"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { make(read(std::string("  a.png:\n    size: 20\n    draw: ") + c.layer + "\n").at(0)); },
                    ThrowsMessage<RecipeError>(AllOf(HasSubstr("area.yaml:6: "), HasSubstr(c.complaint))))
            << c.layer;
    EXPECT_THAT([&] { paint("{size: 9, loop: ~}", "loop: {draw: {loop: ~}}"); },
                ThrowsMessage<RecipeError>(HasSubstr("area.yaml:2: this refers to itself")));
}
