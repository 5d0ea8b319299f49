// Paints the games' own recipes: pictures that a player has to tell apart at a glance.
#include "picture/Picture.h"
#include "recipe/CaptionLanguage.h"
#include "recipe/RecipeFile.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

using namespace painter;

namespace {

/// How much redder than blue a picture is on average, over the pixels that it paints: gold is, silver is not.
double warmth(const Image& image)
{
    double sum = 0;
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Cairo keeps each pixel as blue, green, red and alpha.
            const unsigned char* pixel = image.row(y) + 4 * x;
            if (pixel[3] == 0)
                continue;
            sum += pixel[2] - pixel[0];
            ++painted;
        }
    return painted ? sum / painted : 0;
}

Image paintArea(const RecipeFile& file, const std::string& name)
{
    const auto& assets = file.assets();
    const auto asset = std::ranges::find(assets, name, &Asset::name);
    if (asset == assets.end())
        throw std::runtime_error("no recipe for " + name);
    return paintPicture(*asset);
}

Image paintIn(std::string_view language, const RecipeFile& file, const std::string& name)
{
    const CaptionLanguage captions(language);
    return paintArea(file, name);
}

/// Whether the two pictures of one size have the same pixels in the box.
bool sameWithin(const Image& one, const Image& other, PixelBox box)
{
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, one.height()); ++y) {
        const int left = std::max(box.x, 0);
        const int right = std::min(box.x + box.width, one.width());
        if (right > left && !std::equal(one.row(y) + 4 * left, one.row(y) + 4 * right, other.row(y) + 4 * left))
            return false;
    }
    return true;
}

} // namespace

TEST(GameArt, TheSlotRoomCardsWriteTheirNamesClearOfTheBadgesOverTheirCorner)
{
    // Where the lobby's room list puts the tickets badge (64 square) and the VIP bonus (116 x 32) on a card, by their
    // middles from the card's middle, y up. A name is the only lettering that stands so high: where the card's
    // pictures in two languages differ there, a badge would cover some of the name.
    struct Badge {
        int x, y, width, height;
    };
    constexpr Badge kBadges[] = {{112, 145, 64, 64}, {112, 128, 116, 32}};
    const RecipeFile rooms(sourceFolder() + "/assets/art/rooms.yaml");
    for (const std::string prefix : {"image_game_shuihu_casino_shuihu_", "yzm_casino_yzm_"})
        for (int room = 0; room <= 3; ++room) {
            const std::string name = prefix + std::to_string(room) + ".png";
            const Image english = paintIn("en", rooms, name);
            const Image chinese = paintIn("zh", rooms, name);
            for (const Badge& badge : kBadges) {
                const PixelBox box{english.width() / 2 + badge.x - badge.width / 2,
                                   english.height() / 2 - badge.y - badge.height / 2, badge.width, badge.height};
                EXPECT_TRUE(sameWithin(english, chinese, box)) << name << " under the badge at y " << badge.y;
            }
        }
}

TEST(GameArt, TheGoldSharksTwoSharkAreasShowTheirMetals)
{
    // Both stand on tiles of gold, and the same shark swims on each.
    const RecipeFile areas(sourceFolder() + "/assets/art/cars-kit.yaml");
    constexpr double kGoldAboveSilver = 40;
    EXPECT_GT(warmth(paintArea(areas, "image_gs_bet_gs.png")),
              warmth(paintArea(areas, "image_gs_bet_ss.png")) + kGoldAboveSilver);
}

TEST(GameArt, EveryCardOfTheBonusGamesInnerTableIsPainted)
{
    // The table lists the symbols' landings, the wild's, and a tenth card; its stills are a window 140 high, 52 below
    // the top of each.
    const struct {
        const char* recipes;
        const char* prefix;
    } machines[] = {{"slots-margin.yaml", "image_game_shuihu_card_stop_"}, {"slots-dream.yaml", "yzm_card_stop_"}};
    constexpr int kStillBottom = 52 + 140;
    for (const auto& machine : machines) {
        const RecipeFile file(sourceFolder() + "/assets/art/" + machine.recipes);
        for (const int card : {1, 2, 3, 4, 5, 6, 7, 8, 0, 9}) {
            const std::string name = machine.prefix + std::to_string(card) + ".png";
            EXPECT_GE(paintArea(file, name).height(), kStillBottom) << name;
        }
    }
}

TEST(GameArt, EachVipPageNamesNoVipLevelButItsOwn)
{
    const RecipeFile store(sourceFolder() + "/assets/art/store.yaml");
    const std::regex kLevel(R"(VIP ?(\d+))");
    for (int level = 1; level <= 10; ++level) {
        const std::string name = "image_menu_vip_page" + std::to_string(level) + ".png";
        const auto& assets = store.assets();
        const auto page = std::ranges::find(assets, name, &Asset::name);
        ASSERT_NE(page, assets.end()) << name;
        for (const std::string_view language : {"en", "zh"}) {
            const CaptionLanguage captions(language);
            std::string text;
            for (const Value& layer : page->recipe["draw"].items())
                text += layer["page"].text("");
            EXPECT_FALSE(text.empty()) << name;
            for (std::sregex_iterator found(text.begin(), text.end(), kLevel), end; found != end; ++found)
                EXPECT_EQ((*found)[1], std::to_string(level)) << name << " in " << language << ": " << text;
        }
    }
}
