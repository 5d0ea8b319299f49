// Paints the games' own recipes: pictures that a player has to tell apart at a glance.
#include "picture/Picture.h"
#include "recipe/RecipeFile.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace

TEST(GameArt, TheGoldSharksTwoSharkAreasShowTheirMetals)
{
    // Both stand on tiles of gold, and the same shark swims on each.
    const RecipeFile areas(sourceFolder() + "/assets/art/shark-areas.yaml");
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
