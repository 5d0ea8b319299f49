/*
 * Loads pictures that are packed into a shared page and checks that they act as if each had a file
 * of its own. The file "atlases" in an assets folder lists each picture with its page and
 * rectangle, and textures::load() finds it by the picture's name. The fixture writes page and
 * listing to a temporary folder, shows sprites at four times their size and gathers the reported
 * faults. The texture cache and the hooks are global, so the destructor clears them for the next
 * test.
 */
#include "Pictures.h"
#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "support/Screen.h"
#include "support/TempFolder.h"
#include "texture/ImageFile.h"

using namespace engine;

namespace {

constexpr int kPageWidth = 24;
constexpr int kPageHeight = 12;
/// "half.png" is red on the left and white on the right, "blue.png" blue; green lies all round them.
constexpr const char* kListing = "half.png page.png 2 2 8 8\nblue.png page.png 14 2 8 8\n";

class Atlases : public testing::Test {
protected:
    Atlases()
    {
        files::setAssetsFolder(folder.path());
        setLogSink([](const std::string&) {});
        setFaultObserver([this](Fault, const std::string& text) { faults.push_back(text); });
    }
    ~Atlases() override
    {
        textures::removeAll();
        setFaultObserver(nullptr);
        setLogSink(nullptr);
        textures::setDecodingHook(nullptr);
        files::setSearchPaths({});
    }

    static std::vector<Color> page()
    {
        std::vector<Color> pixels;
        for (int y = 0; y < kPageHeight; ++y) {
            for (int x = 0; x < kPageWidth; ++x) {
                const bool inHalf = x >= 2 && x < 10 && y >= 2 && y < 10;
                const bool inBlue = x >= 14 && x < 22 && y >= 2 && y < 10;
                pixels.push_back(inHalf ? (x < 6 ? kRed : kWhite) : inBlue ? kBlue : kGreen);
            }
        }
        return pixels;
    }

    void writePacked(const std::string& subfolder = "", const std::string& listing = kListing)
    {
        image::writePng(folder.write(subfolder + "page.png", ""), kPageWidth, page());
        folder.write(subfolder + "atlases", listing);
    }

    void writeLoose(const std::string& path, Color color)
    {
        image::writePng(folder.write(path, ""), 8, std::vector<Color>(64, color));
    }

    Sprite* show(const std::string& name, Vec2 at = {40, 40})
    {
        auto* sprite = screen.add(new Sprite(name), at);
        sprite->setScale(4);
        return sprite;
    }

    TempFolder folder;
    std::vector<std::string> faults;
    Screen screen{{100, 80}};
};

} // namespace

TEST_F(Atlases, PackedPicturesLoadByTheirNamesAndDrawTogether)
{
    writePacked();
    const TexturePtr half = textures::load("half.png");
    ASSERT_TRUE(half);
    EXPECT_EQ(half->name(), "half.png");
    EXPECT_EQ(half->size(), Size(8, 8));
    EXPECT_EQ(textures::load("half.png"), half);

    show("half.png", {20, 40});
    show("blue.png", {60, 40});
    // Two sprites in one draw call prove that both use the page's one texture.
    EXPECT_EQ(screen.drawFrame().drawCalls, 1);
    // half.png covers 4 to 36 and blue.png 44 to 76, so 12 and 28 lie in the two halves of the
    // first, and the columns in the loop below just inside the edges.
    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(20 - 8, 40), kRed);
    EXPECT_EQ(shot.at(20 + 8, 40), kWhite);
    EXPECT_EQ(shot.at(60, 40), kBlue);
    // Nothing of the green around them shows at the edges.
    for (const int x : {5, 34, 45, 74})
        EXPECT_THAT(shot.at(x, 40), testing::Not(LooksLike(kGreen))) << x;
    EXPECT_TRUE(faults.empty());
}

TEST_F(Atlases, RectanglesCountFromThePictureAndStopAtItsEdge)
{
    writePacked();
    // Drawn at scale 4 about x = 40, the rectangle {4, 0, 8, 8} covers 24 to 56. x = 28 is its
    // column 1, the picture's column 5, which is white; x = 52 is the picture's column 11, past
    // the eight there are, so the black background shows.
    const struct {
        Rect rect;
        bool flipped;
        int x;
        Color color;
    } cases[] = {
        {{4, 0, 8, 8}, false, 40 - 12, kWhite}, // half of it lies past the picture, which shows nothing there
        {{4, 0, 8, 8}, false, 40 + 12, kBlack}, {{-4, 0, 8, 8}, false, 40 - 12, kBlack},
        {{-4, 0, 8, 8}, false, 40 + 12, kRed},  {{0, 0, 8, 8}, true, 40 - 8, kWhite},
        {{0.5f, 0, 3, 8}, false, 40, kRed},     {{0, 0, 0, 8}, false, 40, kBlack},
    };
    for (const auto& c : cases) {
        Sprite* sprite = show("half.png");
        sprite->setTextureRect(c.rect);
        sprite->setFlippedX(c.flipped);
        EXPECT_EQ(sprite->size(), c.rect.size());
        EXPECT_THAT(screen.shot().at(c.x, 40), LooksLike(c.color)) << c.rect.x << " " << c.rect.width << c.flipped;
        sprite->removeFromParent();
    }
}

TEST_F(Atlases, AFileWinsOverAPackedCopyInItsFolderOrAnEarlierOne)
{
    // Folders are searched in this order, so the loose half.png beats the packed one in the later
    // folder. Within packaged/ the loose blue.png beats the packed one.
    files::setSearchPaths({"downloaded/", "packaged/"});
    writePacked("packaged/");
    writeLoose("downloaded/half.png", kGreen);
    writeLoose("packaged/blue.png", kRed);

    show("half.png", {20, 40});
    show("blue.png", {60, 40});
    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(20, 40), kGreen);
    EXPECT_EQ(shot.at(60, 40), kRed);
}

TEST_F(Atlases, APageThatArrivesLateIsFoundAndDecodedThroughTheHook)
{
    // Nothing is there yet. This failure is the one fault counted at the end, and it must not be
    // remembered.
    EXPECT_FALSE(textures::load("blue.png"));
    const auto flip = [](unsigned char* bytes, size_t count) {
        // XOR undoes itself, so one function both encodes the file and serves as the hook.
        std::for_each_n(bytes, count, [](auto& b) { b ^= 0x5A; });
    };
    writePacked();
    std::string bytes = folder.read("page.png");
    flip(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
    folder.write("page.png", bytes);
    textures::setDecodingHook(flip);

    show("blue.png");
    EXPECT_EQ(screen.shot().at(40, 40), kBlue);
    EXPECT_EQ(faults.size(), 1u);
}

TEST_F(Atlases, DroppedPicturesKeepTheirPageAndAnUnusedPageGoes)
{
    writePacked();
    Sprite* shown = show("half.png");
    // A weak pointer, as a strong one would count as a use and keep the texture from being
    // removed.
    const std::weak_ptr<Texture> other = textures::load("blue.png");
    EXPECT_EQ(screen.shot().at(40 - 8, 40), kRed);

    textures::removeUnused();
    EXPECT_TRUE(other.expired());
    textures::removeAll();
    std::filesystem::remove(folder.path("page.png"));
    // The cache and the file are gone, but the sprite's texture still holds its page.
    EXPECT_EQ(screen.shot().at(40 - 8, 40), kRed);

    // The last user lets go, so the page goes too and loading needs the deleted file.
    shown->setTexture(nullptr);
    EXPECT_FALSE(textures::load("half.png"));
}

TEST_F(Atlases, BrokenListingsAndPagesAreReported)
{
    const struct {
        const char* listing;
        bool writesPage;
    } cases[] = {
        {"half.png page.png 20 2 8 8\n", true},   // reaches past the page
        {"half.png page.png 2 2 8\n", true},      // a number short
        {"half.png missing.png 2 2 8 8\n", true}, // no such page
        {"half.png page.png 2 2 8 8\n", false},
    };
    for (const auto& c : cases) {
        // Each case starts without a cached page, or an earlier one could answer for a missing
        // file.
        textures::removeAll();
        std::filesystem::remove(folder.path("page.png"));
        writePacked("", c.listing);
        if (!c.writesPage)
            std::filesystem::remove(folder.path("page.png"));
        faults.clear();
        EXPECT_FALSE(textures::load("half.png")) << c.listing;
        EXPECT_FALSE(faults.empty()) << c.listing;
    }
}
