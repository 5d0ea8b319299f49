#include "package/Atlas.h"
#include "package/Area.h"
#include "package/Package.h"
#include "picture/Encoding.h"
#include "support/TempFolder.h"
#include "velk/Keystream.h"

#include <gmock/gmock.h>

#include <random>

using namespace painter;
using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

namespace {

bool overlap(const PixelBox& a, const PixelBox& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<AtlasPicture> manyPictures()
{
    std::vector<AtlasPicture> pictures;
    std::mt19937 chance(7);
    for (int i = 0; i < 300; ++i)
        pictures.push_back({"p" + std::to_string(i), int(chance() % 250) + 1, int(chance() % 200) + 1});
    pictures.push_back({"wide", 500, 20});
    pictures.push_back({"tall", 30, 500});
    return pictures;
}

} // namespace

TEST(AtlasLayout, KeepsEveryPictureApartOnItsPageWhateverTheOrderAndNeighboursInNameTogether)
{
    std::vector<AtlasPicture> pictures = manyPictures();
    const std::vector<AtlasPage> pages = layOutAtlas(pictures);
    EXPECT_GT(pages.size(), 1u);

    size_t placed = 0;
    std::string lastName;
    for (const AtlasPage& page : pages) {
        const auto [first, last] = std::ranges::minmax(page.pictures, {}, &PlacedPicture::name);
        EXPECT_LT(lastName, first.name) << "pages overlap in name";
        lastName = last.name;
        EXPECT_LE(page.width, kLargestAtlasSide);
        EXPECT_LE(page.height, kLargestAtlasSide);
        for (size_t i = 0; i < page.pictures.size(); ++i) {
            const PixelBox padded = page.pictures[i].place.grown(kAtlasPadding);
            EXPECT_GE(padded.x, 0);
            EXPECT_GE(padded.y, 0);
            EXPECT_LE(padded.x + padded.width, page.width);
            EXPECT_LE(padded.y + padded.height, page.height);
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(padded, page.pictures[j].place.grown(kAtlasPadding)))
                    << page.pictures[i].name << " " << page.pictures[j].name;
        }
        placed += page.pictures.size();
    }
    EXPECT_EQ(placed, pictures.size());

    std::ranges::reverse(pictures);
    const std::vector<AtlasPage> again = layOutAtlas(pictures);
    ASSERT_EQ(again.size(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i)
        for (size_t j = 0; j < pages[i].pictures.size(); ++j)
            EXPECT_EQ(again[i].pictures[j].place.x, pages[i].pictures[j].place.x);
}

TEST(AtlasLayout, LeavesOutWhatWouldCrowdAPage)
{
    const struct {
        int width;
        int height;
        bool packed;
    } cases[] = {{1, 1, true},     {1000, 131, true}, {1021, 10, false},  {10, 1021, false},
                 {362, 362, true}, {363, 362, false}, {1625, 750, false}, {0, 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(isWorthPacking(c.width, c.height), c.packed) << c.width << "x" << c.height;
    EXPECT_THROW(layOutAtlas({{"backdrop", 1625, 750}}), std::invalid_argument);
}

TEST(AtlasLayout, RepeatsEachEdgeIntoThePadding)
{
    // A 2 x 2 picture: red, green above; blue, white below.
    const unsigned char picture[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const std::vector<AtlasPage> pages = layOutAtlas({{"q", 2, 2}});
    ASSERT_EQ(pages.size(), 1u);
    const AtlasPage& page = pages[0];
    const std::vector<unsigned char> pixels = drawAtlasPage(page, {picture});
    const auto at = [&](int x, int y) {
        const PixelBox& box = page.pictures[0].place;
        const unsigned char* p = pixels.data() + 4 * (size_t(box.y + y) * size_t(page.width) + size_t(box.x + x));
        return std::vector<int>(p, p + 4);
    };
    using Pixel = std::vector<int>;
    EXPECT_EQ(at(-kAtlasPadding, -kAtlasPadding), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(at(1 + kAtlasPadding, -1), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(at(-1, 1 + kAtlasPadding), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(at(2, 1), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(at(1, 0), (Pixel{0, 255, 0, 255}));
}

class PackagedAtlases : public testing::Test {
protected:
    PackagedAtlases()
    {
        mFolder.write("in/settings.json", R"({"packagedDataSeeds": ["0x1234", "0x2345", "0x3456", "0x4567"]})");
        mFolder.write("in/init.json", R"({"image": true})");
        makeArea(mFolder.write("in/art/kit.yaml", "res_cars:\n"
                                                  "  a.png: {size: [6, 4], rect: '#ff0000'}\n"
                                                  "  b.png: {size: 5, rect: '#0000ff'}\n"
                                                  "  back.png: {size: [1625, 750], rect: '#00ff00'}\n"
                                                  "res_image:\n"
                                                  "  alone.png: {size: 5, rect: '#0000ff'}\n"),
                 mFolder.path("made/kit"));
    }

    void pack() { package(mFolder.path("in"), {mFolder.path("made/kit")}, mFolder.path("out")); }
    bool shipped(const std::string& path) { return fs::exists(mFolder.path("out/" + path)); }

    TempFolder mFolder;
};

TEST_F(PackagedAtlases, ShipPagesAndTheirListingInPlaceOfThePictures)
{
    pack();
    EXPECT_FALSE(shipped("res_cars/a.png"));
    EXPECT_FALSE(shipped("res_cars/b.png"));
    EXPECT_TRUE(shipped("res_cars/back.png"));
    EXPECT_TRUE(shipped("res_image/alone.png"));
    EXPECT_FALSE(shipped("res_image/atlases"));

    const std::string listing = mFolder.read("out/res_cars/atlases");
    // The tallest first.
    EXPECT_THAT(listing, HasSubstr("b.png atlas-kit-1.png 2 2 5 5\n"));
    EXPECT_THAT(listing, HasSubstr("a.png atlas-kit-1.png "));
    const std::string index = mFolder.read("out/res_cars/index");
    EXPECT_THAT(index, HasSubstr("\natlas-kit-1.png "));
    EXPECT_THAT(index, HasSubstr("\natlases "));
    EXPECT_THAT(index, Not(HasSubstr("\na.png")));

    std::string page = mFolder.read("out/res_cars/atlas-kit-1.png");
    velk::applyKeystream(page.data(), page.size());
    const RgbaPixels pixels = decodePng(page);
    const size_t blue = 4 * (size_t(2) * size_t(pixels.width) + 2);
    EXPECT_EQ(std::vector<int>(pixels.bytes.begin() + long(blue), pixels.bytes.begin() + long(blue) + 4),
              (std::vector<int>{0, 0, 255, 255}));
}

TEST_F(PackagedAtlases, APictureMarkedPackedSharesAPageThoughLarge)
{
    makeArea(mFolder.write("in/art/guide.yaml", "res_image:\n"
                                                "  box.png: {size: [500, 300], rect: '#ffffff', packed: 1}\n"
                                                "  button.png: {size: 5, rect: '#0000ff'}\n"
                                                "  large.png: {size: [500, 300], rect: '#ffffff'}\n"),
             mFolder.path("made/guide"));
    package(mFolder.path("in"), {mFolder.path("made/kit"), mFolder.path("made/guide")}, mFolder.path("out"));
    EXPECT_FALSE(shipped("res_image/box.png"));
    EXPECT_TRUE(shipped("res_image/large.png"));
    const std::string listing = mFolder.read("out/res_image/atlases");
    EXPECT_THAT(listing, HasSubstr("box.png atlas-guide-1.png 2 2 500 300\n"));
    EXPECT_THAT(listing, HasSubstr("button.png atlas-guide-1.png "));
}

TEST_F(PackagedAtlases, AReadyMadeFileIsShippedAloneAndLeavesTheListing)
{
    mFolder.write("in/res_cars/a.png", "by hand");
    pack();
    EXPECT_TRUE(shipped("res_cars/a.png"));
    EXPECT_THAT(mFolder.read("out/res_cars/atlases"), Not(HasSubstr("a.png")));
    EXPECT_THAT(mFolder.read("out/res_cars/atlases"), HasSubstr("b.png"));
}
