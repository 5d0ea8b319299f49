/*
 * Packs small painted areas into an output folder and reads back what would be shipped: the
 * scrambling, the indexes, which file wins and how errors are worded. Most tests write recipes
 * with square(), paint them with area() and hand the result to pack(), often twice over the same
 * output to see what a second run changes. The last test makes a real area again and compares it
 * with the assets that are already packaged.
 */
#include "PackagingFixture.h"

#include "package/Files.h"
#include "recipe/Value.h"
#include "support/Folders.h"
#include "velk/Keystream.h"
#include "velk/MD5Util.h"

#include <gmock/gmock.h>

using namespace painter;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

namespace {

class Packaging : public PackagingFixture {
protected:
    Packaging() : PackagingFixture(true) {}

    // The picture's entry stands on the second line of the text, and texts can be joined to give
    // one area several folders.
    static std::string square(const std::string& folder, const std::string& name, int size = 4)
    {
        return folder + ":\n  " + name + ": {size: " + std::to_string(size) + ", rect: '#ff0000'}\n";
    }

    // Fits only files packed while init.json has scrambling on; bytes shipped plain would be
    // garbled by it.
    std::string descrambled(const std::string& path)
    {
        std::string bytes = mFolder.read("out/" + path);
        velk::applyKeystream(bytes.data(), bytes.size());
        return bytes;
    }
};

} // namespace

TEST_F(Packaging, ScramblesPicturesAsTheStartUpFileSays)
{
    const fs::path made = area("a", square("res_image", "a.png") + square("res_cars", "b.jpg"));
    pack({made});
    EXPECT_THAT(descrambled("res_image/a.png"), StartsWith("\x89PNG"));
    EXPECT_THAT(descrambled("res_cars/b.jpg"), StartsWith("\xFF\xD8"));
    // The start-up file is shipped as it is, since it says whether the pictures are scrambled.
    EXPECT_EQ(mFolder.read("out/init.json"), mFolder.read("in/init.json"));
    EXPECT_FALSE(fs::exists(mFolder.path("out/art")));

    // Only the setting changes, not the recipes, and the picture already in the output still has
    // to be replaced.
    mFolder.write("in/init.json", R"({"image": false})");
    pack({made});
    EXPECT_THAT(mFolder.read("out/res_image/a.png"), StartsWith("\x89PNG"));
}

TEST_F(Packaging, IndexesListTheShippedBytesUnderAVersionThatFollowsThem)
{
    pack({area("a", square("res_cars", "a.png"))});
    velk::MD5Util md5;
    // The sum is taken over the file as shipped, after scrambling.
    md5.update(mFolder.read("out/res_cars/a.png"));
    const std::string index = mFolder.read("out/res_cars/index");
    EXPECT_THAT(index, MatchesRegex("[1-9][0-9]*\na.png " + md5.finish(false) + "\n"));
    // A folder without files still gets an index, with nothing but its version.
    EXPECT_THAT(mFolder.read("out/res_ticket/index"), MatchesRegex("[1-9][0-9]*\n"));

    pack({area("a", square("res_cars", "a.png", 5))});
    // std::stoi stops at the line break and so reads the version alone, which has to fit an int.
    EXPECT_NE(std::stoi(mFolder.read("out/res_cars/index")), std::stoi(index));
}

TEST_F(Packaging, ReadyMadeFilesWinAndDroppedRecipesLeaveNothing)
{
    pack({area("a", square("res_image", "old.png"))});
    // The same name now comes from a recipe and from a ready-made file, which wins but is
    // scrambled like the rest. The recipe for old.png is gone, and its picture from the first run
    // has to go too.
    mFolder.write("in/res_image/new.png", "by hand");
    pack({area("a", square("res_image", "new.png"))});
    EXPECT_EQ(descrambled("res_image/new.png"), "by hand");
    EXPECT_FALSE(fs::exists(mFolder.path("out/res_image/old.png")));
}

TEST_F(Packaging, ANameMadeTwiceNamesBothRecipes)
{
    const std::vector areas = {area("a", square("res_image", "x.png")), area("b", "\n" + square("res_fish", "x.png"))};
    EXPECT_THAT([&] { pack(areas); },
                ThrowsMessage<RecipeError>(AllOf(HasSubstr("b.yaml:3: x.png"), HasSubstr("a.yaml:2"))));
}

TEST_F(Packaging, PaintingAgainGivesTheBytesThatTheBuildGot)
{
    makeArea(sourceFolder() + "/assets/art/shared-players.yaml", mFolder.path("again"));
    const auto assets = readManifest(mFolder.path("again"));
    // Without assets the loop below would check nothing and pass.
    ASSERT_FALSE(assets.empty());
    package(sourceFolder() + "/assets", {mFolder.path("again")}, mFolder.path("out"));
    for (const MadeAsset& asset : assets) {
        const fs::path path = fs::path(asset.folder) / asset.name;
        // A picture with a file of its own is compared byte by byte. One that was packed onto a
        // shared page has no such file, and only its entry in the folder's listing is checked.
        if (fs::exists(mFolder.path("out") / path))
            EXPECT_TRUE(readFile(mFolder.path("out") / path) == readFile(packagedAssetsFolder() / path)) << path;
        else
            EXPECT_THAT(readFile(fs::path(packagedAssetsFolder()) / asset.folder / "atlases"),
                        HasSubstr(asset.name + " "));
    }
}
