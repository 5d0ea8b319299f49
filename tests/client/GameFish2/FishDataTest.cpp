/*
 * Builds FishData from short comma-separated tables written in the tests and checks the weighted
 * draw, the reading of cells and the animations made from them. Most tables come from row(), which
 * varies only the cells a test cares about. The last two tests use the shared packaged table
 * instead and compare it with the pay rules and the pictures.
 */
#include "GameFish2/FishData.h"
#include "Config/TextMng.h"
#include "Rules/FishPlaying.h"
#include "engine/Texture.h"
#include "support/SceneFixture.h"
#include "velk/Exception.h"

#include <map>

namespace {

/// A row of the given weight, frames and speed of animation; the other cells are plain numbers.
std::string row(int id, int weight, int swim = 8, int die = 4, int fps = 0, std::string first = {})
{
    const std::string idCell = first.empty() ? std::to_string(id) : first;
    return idCell + ",Fish " + std::to_string(id) + ",2,0,1,0,0," + std::to_string(swim) + "," + std::to_string(die) +
           ",50,60,1,0,0,0," + std::to_string(weight) + "," + std::to_string(fps) + ",5,20.5\n";
}

const std::string kHeader = "ID,Name,PayBase,PayRange,GroupBase,GroupExtra,PathType,SwimFrames,DieFrames,SpeedMin,"
                            "SpeedMax,SilverCoins,GoldCoins,BlastType,WinRing,Weight,Fps,MaxAlive,Size\n";

} // namespace

TEST(FishData, DrawsKindsByWeightAndNeverOneOfWeightZero)
{
    const FishData table(kHeader + row(0, 5) + row(1, 0) + row(2, 5));
    // Two generators with the same seed give the same numbers. The mirror stays in step only if
    // nextType() draws exactly once a call.
    velk::Random random(7);
    velk::Random mirror(7);
    std::map<int, int> drawn;
    for (int i = 0; i < 400; ++i) {
        const int kind = table.nextType(random);
        // The weights add up to 10: remainders 0 to 4 give kind 0 and 5 to 9 give kind 2. Kind 1
        // has no remainder of its own.
        EXPECT_EQ(kind, mirror.next() % 10 < 5 ? 0 : 2);
        ++drawn[kind];
    }
    EXPECT_EQ(drawn.count(1), 0u);
    // About 200 of the 400 draws are expected for each; the seed is fixed, so the counts repeat on
    // every run.
    EXPECT_GT(drawn[0], 150);
    EXPECT_GT(drawn[2], 150);
}

TEST(FishData, ATableOfTotalWeightBelowTwoGivesKindZeroWithoutADraw)
{
    // Totals of 1 and 0, and a table without rows.
    for (const std::string& rows : {row(0, 1), row(0, 0) + row(1, 0), std::string()}) {
        const FishData table(rows);
        velk::Random random(3);
        const auto before = random.state();
        EXPECT_EQ(table.nextType(random), 0);
        EXPECT_EQ(random.state(), before);
    }
}

TEST(FishData, SkipsHeaderRowsAnywhereAndReadsTheCells)
{
    const FishData table(kHeader + row(0, 1) + kHeader + row(1, 1, 8, 4, 0, "IDX"));
    ASSERT_EQ(table.getKindCount(), 2);
    // Kinds are found by their place among the data rows and not by the id cell: this row is kind
    // 1 although "IDX" reads as id 0.
    EXPECT_EQ(table.getInfo(1)->id, 0) << "a first cell that only begins with ID is no header";
    EXPECT_EQ(table.getInfo(0)->name, "Fish 0");
    EXPECT_EQ(table.getInfo(0)->weight, 1);
    EXPECT_FLOAT_EQ(table.getInfo(0)->size, 20.5f);
    EXPECT_EQ(table.getInfo(2), nullptr);
    EXPECT_EQ(table.getInfo(-1), nullptr);
}

TEST(FishData, NamesAKindInThePlayersLanguageWhereTheTextTableHasItsName)
{
    TextMng& texts = *TextMng::getShared();
    // The text table is shared across tests, so the language is kept here and put back below.
    const int language = texts.getLangIndex();
    texts.init("Golden Frog,金蛙,Golden Frog\n");
    texts.setLangIndex(TextMng::kChinese);
    const FishData table("0,Golden Frog,2,0,1,0,0,8,4,50,60,1,0,0,0,5,0,5,20\n" + row(1, 1));
    // Put back before the names are read, which shows that a name is fixed when the table is
    // built.
    texts.setLangIndex(language);
    EXPECT_EQ(table.getInfo(0)->name, "金蛙");
    EXPECT_EQ(table.getInfo(1)->name, "Fish 1") << "a name without an entry stands as the table gives it";
}

TEST(FishData, ACellThatIsNoNumberReadsAsZero)
{
    const FishData table("0,Odd,two,0,1,0,0,8,4,50,60,1,0,0,0,5,0,5,big\n");
    EXPECT_EQ(table.getInfo(0)->payBase, 0);
    EXPECT_FLOAT_EQ(table.getInfo(0)->size, 0);
    // The cells after a bad one keep their places and values.
    EXPECT_EQ(table.getInfo(0)->weight, 5);
}

TEST(FishData, ARowOfTheWrongWidthStopsTheLoading)
{
    std::string shortRow = row(0, 1);
    // Cuts the last cell together with the line's end, which is added again below, leaving 18
    // cells.
    shortRow.erase(shortRow.rfind(','));
    EXPECT_THROW(FishData(shortRow + "\n"), velk::Exception);
    std::string longRow = row(0, 1);
    // Inserts before the closing line break, so the row itself grows to 20 cells.
    longRow.insert(longRow.size() - 1, ",1");
    EXPECT_THROW(FishData(kHeader + longRow), velk::Exception);
}

TEST(FishData, BuildsOneSwimmingAndOneDyingAnimationPerKind)
{
    // Kind 0 has no swimming frames, kind 1 no dying ones, kind 2 has both at the default speeds,
    // and kind 3 sets 10 frames a second.
    const FishData table(row(0, 1, 0, 4) + row(1, 1, 8, 0) + row(2, 1, 6, 4) + row(3, 1, 6, 4, 10));
    const auto& swim = table.getNormalAnis();
    const auto& dying = table.getDyingAnis();
    ASSERT_EQ(swim.size(), 4u);
    ASSERT_EQ(dying.size(), 4u);

    EXPECT_EQ(swim[0].image, "image_game_fish_kind_fish_0.png") << "no sheet: the fallback, also for dying";
    EXPECT_EQ(swim[0].columns, 6u);
    // Kind 0 names 4 dying frames, yet the fallback's 6 columns count, since its picture is used
    // for both.
    EXPECT_EQ(dying[0].columns, 6u);

    EXPECT_EQ(dying[1].image, "image_game_fish_kind_fish_1.png") << "no dying frames reuse the swimming ones";

    EXPECT_EQ(swim[2].image, "image_game_fish_kind_fish_2.png");
    EXPECT_EQ(dying[2].image, "image_game_fish_kind_dfish_2.png");
    EXPECT_EQ(dying[2].columns, 4u);
    // A speed of 0 selects the defaults, which differ: 20 frames a second for swimming and 12 for
    // dying. A given speed, as in kind 3, holds for both.
    EXPECT_FLOAT_EQ(swim[2].delay, 0.05f);
    EXPECT_FLOAT_EQ(dying[2].delay, 1.0f / 12);

    EXPECT_FLOAT_EQ(swim[3].delay, 0.1f);
    EXPECT_FLOAT_EQ(dying[3].delay, 0.1f);
}

class PackagedFishTable : public SceneFixture {};

TEST_F(PackagedFishTable, HasTheTwentyEightKindsWithTheServersPays)
{
    const FishData& table = *FishData::GetShared();
    // Stops here on a wrong count, because the loop dereferences getInfo() for each paying kind.
    ASSERT_EQ(table.getKindCount(), Fish2::kKindCount);
    for (const auto& pay : Fish2Playing::FishInfo) {
        const FishData::Data& kind = *table.getInfo(pay.kind);
        EXPECT_EQ(kind.id, pay.kind);
        EXPECT_EQ(kind.payBase, pay.basePay) << kind.name;
        // A range of 0 or 1 offers no choice and stands as 0 in the table; from 2 on the numbers
        // must agree.
        EXPECT_EQ(kind.payRange, pay.range < 2 ? 0 : pay.range) << kind.name;
        EXPECT_GE(kind.speedMin, 1) << kind.name;
        EXPECT_GT(kind.maxAlive, 0) << kind.name;
    }
}

TEST_F(PackagedFishTable, EverySheetHoldsItsFramesAndTheFishGrowWithTheirPay)
{
    const FishData& table = *FishData::GetShared();
    // Starting values beyond any real area, so the first kind compared replaces them.
    float smallestBig = 1e9f;
    float largestSmall = 0;
    for (int kind = 0; kind < table.getKindCount(); ++kind) {
        for (const auto* list : {&table.getNormalAnis(), &table.getDyingAnis()}) {
            const auto& sheet = (*list)[size_t(kind)];
            const auto texture = engine::textures::load(sheet.image);
            ASSERT_TRUE(texture) << sheet.image;
            // A remainder would put the borders between frames inside a pixel.
            EXPECT_EQ(int(texture->size().width) % int(sheet.columns), 0) << sheet.image;
        }
        const auto texture = engine::textures::load(table.getNormalAnis()[size_t(kind)].image);
        const engine::Size sheet = texture->size();
        // The area of one frame, not of the sheet: 800 by 50 with 8 frames would give 100 * 50 =
        // 5000. Without the division, kinds with more frames would seem larger.
        const float area = sheet.width / float(table.getInfo(kind)->swimFrames) * sheet.height;
        // Only kinds 0 to 9 and 19 to 23 are compared; the sizes of the others are left free.
        if (kind <= 9)
            largestSmall = std::max(largestSmall, area);
        else if (kind >= 19 && kind <= 23)
            smallestBig = std::min(smallestBig, area);
    }
    EXPECT_LT(largestSmall * 4, smallestBig) << "a boss is several times the size of a small fish";
}
