/*
 * Checks how pictures get from files to the screen and how long the cache keeps them. The tests
 * write files into a temporary folder, load them by name, and read a pixel back from a drawn
 * screen. Weak pointers watch whether a purge let a texture go without keeping it alive
 * themselves. Asynchronous loads take two steps: awaitAsyncLoads finishes the reading, and the
 * next step of the screen delivers the callbacks.
 */
#include "Pictures.h"
#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "support/Screen.h"
#include "support/TempFolder.h"
#include "texture/ImageFile.h"
#include "texture/TextureData.h"

#include <SDL_image.h>

#include <latch>
#include <thread>

using namespace engine;

namespace {

class Textures : public testing::Test {
protected:
    Textures()
    {
        files::setAssetsFolder(folder.path());
        setLogSink([](const std::string&) {});
        setFaultObserver([this](Fault, const std::string&) { ++faults; });
    }
    ~Textures() override
    {
        // These settings are global and outlive the test, and the observer points to this object.
        setFaultObserver(nullptr);
        setLogSink(nullptr);
        textures::setDecodingHook(nullptr);
        files::setSearchPaths({});
    }

    std::string png(Color color)
    {
        image::writePng(folder.path("scratch"), 16, std::vector<Color>(16 * 8, color));
        return folder.read("scratch");
    }

    std::string greenJpeg()
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 255, 0));
        IMG_SaveJPG(surface, folder.path("scratch").c_str(), 100);
        SDL_FreeSurface(surface);
        return folder.read("scratch");
    }

    // The new sprite covers those of earlier calls, so the pixel is its own. The sprites stay on
    // the screen and keep their textures in use.
    Color shown(TexturePtr texture)
    {
        screen.add(new Sprite(Frame::of(std::move(texture))), {10, 10});
        return screen.shot().at(10, 10);
    }

    TempFolder folder;
    std::atomic<int> faults = 0;
    Screen screen{{20, 20}};
};

TEST_F(Textures, LoadBothFormatsThroughTheHook)
{
    // Applying the same XOR twice gives the byte back, so one function both scrambles the file and
    // serves as the hook: 0x89 becomes 0xD3 and then 0x89 again.
    const auto flip = [](unsigned char* bytes, size_t count) {
        std::for_each_n(bytes, count, [](auto& b) { b ^= 0x5A; });
    };
    textures::setDecodingHook(flip);
    for (auto [bytes, color] : {std::pair{png(kRed), kRed}, {greenJpeg(), kGreen}}) {
        flip(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
        folder.write("picture", bytes);
        const TexturePtr texture = textures::load("picture");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->size(), Size(16, 8));
        EXPECT_THAT(shown(texture), LooksLike(color));
        // Both rounds use one name; without this the second would get the red picture from the
        // cache.
        textures::remove("picture");
    }
}

TEST_F(Textures, EveryTruncationIsAReportedFailure)
{
    for (const std::string& bytes : {png(kRed), greenJpeg(), std::string("GIF89a and other things")}) {
        faults = 0;
        // Lengths run from 0 to one less than the whole, so there is one fault for each, which
        // adds up to the size. A failure must not be cached, as the name stays the same.
        for (size_t length = 0; length < bytes.size(); ++length) {
            folder.write("cut", bytes.substr(0, length));
            ASSERT_FALSE(textures::load("cut")) << length;
        }
        EXPECT_EQ(size_t(faults), bytes.size());
    }
    EXPECT_EQ(screen.add(new Sprite("cut"))->size(), Size());
}

TEST_F(Textures, DamageInsideIsReportedWhenThePixelsAreDecoded)
{
    std::string bytes = png(kRed);
    // Overwrites the first bytes of pixel data just after the chunk's type. The header stays
    // whole, so the load succeeds and the damage shows up when the picture is first drawn. A
    // second frame must not report it again.
    bytes.replace(bytes.find("IDAT") + 4, 6, "broken");
    folder.write("damaged.png", bytes);

    EXPECT_EQ(shown(textures::load("damaged.png")), kBlack);
    screen.drawFrame();
    EXPECT_EQ(faults, 1);

    // Empties the cache, which would otherwise return the texture loaded above without decoding
    // anything.
    textures::removeAll();
    textures::setDecodingAtOnce(true);
    EXPECT_FALSE(textures::load("damaged.png"));

    // The width is the first field of the header, four bytes with the highest first: this makes it
    // 2147483647, which has to be refused and not allocated.
    bytes.replace(bytes.find("IHDR") + 4, 4, "\x7F\xFF\xFF\xFF");
    EXPECT_FALSE(Texture::decode("too wide", bytes));
}

TEST_F(Textures, AMissIsForgottenAndTheFirstSearchPathWins)
{
    files::setSearchPaths({"downloaded", "packaged"});
    EXPECT_FALSE(textures::load("late.png"));

    folder.write("packaged/late.png", png(kRed));
    EXPECT_EQ(shown(textures::load("late.png")), kRed);
    // The red picture of the same name is cached and on the screen, yet the file in the earlier
    // path must win.
    folder.write("downloaded/late.png", png(kBlue));
    EXPECT_EQ(shown(textures::load("late.png")), kBlue);
}

TEST_F(Textures, PurgingSparesWhatIsInUse)
{
    const TexturePtr used = textures::load(folder.write("used.png", png(kRed)));
    const std::weak_ptr<Texture> unused = textures::load(folder.write("unused.png", png(kBlue)));
    EXPECT_FALSE(unused.expired());

    textures::removeUnused();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(textures::load("used.png"), used);

    textures::removeAll();
    // The texture has not been drawn yet, so it must hold all that it needs without its file.
    std::filesystem::remove(folder.path("used.png"));
    EXPECT_EQ(shown(used), kRed);
}

TEST_F(Textures, PicturesReadAheadStayWhileTheirScreenRunsAndAPurgeMayWaitForTheFrameEnd)
{
    // The step must come before the return, because the callback writes to a local variable. The
    // callback's own pointer is gone by then, so what keeps the picture is the cache.
    const auto readAhead = [&](const std::string& name) {
        std::weak_ptr<Texture> read;
        textures::loadAsync(name, [&](TexturePtr texture) { read = texture; });
        textures::awaitAsyncLoads();
        screen.step();
        EXPECT_FALSE(read.expired());
        return read;
    };
    const std::weak_ptr<Texture> awaited = readAhead(folder.write("awaited.png", png(kRed)));
    textures::removeUnused();
    EXPECT_FALSE(awaited.expired()) << "read for a screen that is yet to show it";
    // A picture read ahead outlives purges until the screen after the next one starts: awaited is
    // asked for before the first start, survives that screen and goes in the second. The one
    // loaded during the first screen goes in the third.
    textures::startScreen();
    textures::load("awaited.png");
    textures::removeUnused();
    EXPECT_FALSE(awaited.expired()) << "shown in the screen that it was read for, and kept for its next show";

    // Read by a `load` just before it is read ahead.
    const std::weak_ptr<Texture> loaded = textures::load(folder.write("loaded.png", png(kBlue)));
    readAhead("loaded.png");
    textures::removeUnused();
    EXPECT_FALSE(loaded.expired()) << "read ahead as well";

    textures::startScreen();
    textures::removeUnused();
    EXPECT_FALSE(loaded.expired()) << "read for the screen that has started";
    EXPECT_TRUE(awaited.expired()) << "that screen has gone";
    textures::startScreen();
    textures::removeUnused();
    EXPECT_TRUE(loaded.expired());

    auto* sprite = screen.add(new Sprite(Frame::of(textures::load(folder.write("shown.png", png(kBlue))))));
    const std::weak_ptr<Texture> shown = sprite->frame().texture;
    sprite->removeFromParent();
    // The removed sprite still holds its texture until the frame frees it, so the purge has to
    // come after that, at the very end of the frame.
    textures::removeUnusedAtFrameEnd();
    EXPECT_FALSE(shown.expired());
    screen.step();
    EXPECT_TRUE(shown.expired()) << "gone with the sprite that the frame freed";
}

TEST_F(Textures, APictureReadAheadBelongsToTheScreenThatAskedForItHoweverLateItsReadEnds)
{
    // The read is held until the screen that it was asked for has started, as a slow disk would hold it.
    std::latch nextScreenStarted(1);
    textures::setDecodingHook([&](unsigned char*, size_t) { nextScreenStarted.wait(); });
    std::weak_ptr<Texture> read;
    textures::loadAsync(folder.write("next.png", png(kRed)), [&](TexturePtr texture) { read = texture; });
    textures::startScreen();
    // Has to come after the new screen has started and before the wait below, which would never
    // return while the hook blocks the read.
    nextScreenStarted.count_down();
    textures::awaitAsyncLoads();
    screen.step();
    // The hook refers to the latch on this stack.
    textures::setDecodingHook(nullptr);
    textures::removeUnused();
    EXPECT_FALSE(read.expired()) << "read for the screen that has started";

    textures::startScreen();
    textures::removeUnused();
    EXPECT_TRUE(read.expired()) << "that screen has gone";
}

TEST_F(Textures, AsyncLoadsCallBackOnceInOrderOnTheMainThread)
{
    folder.write("there.png", png(kRed));
    std::vector<TexturePtr> results;
    // Asking twice for one picture gives two callbacks with the same texture, and the missing one
    // keeps its place in the order with a null.
    for (const char* name : {"there.png", "missing.png", "there.png"}) {
        textures::loadAsync(name, [&, mainThread = std::this_thread::get_id()](TexturePtr texture) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            results.push_back(std::move(texture));
        });
    }
    textures::awaitAsyncLoads();
    EXPECT_TRUE(results.empty());

    screen.step(3);
    const TexturePtr cached = textures::load("there.png");
    EXPECT_THAT(results, testing::ElementsAre(cached, nullptr, cached));
}

TEST_F(Textures, FrameListsComeAndGo)
{
    folder.write("sheet.png", png(kRed));
    const auto list = [](const std::string& rect) {
        return "<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict><key>coin</"
               "key><string>" +
               rect + "</string></dict></dict></plist>";
    };
    // One rectangle has a word for a number, one list is cut off inside a closing tag, and one has
    // no content.
    for (const std::string& bad : {list("1 2 three"), list("1 2 3 4").substr(0, 70), std::string("<plist/>")})
        EXPECT_FALSE(frames::addList(folder.write("sheet.plist", bad))) << bad;

    folder.write("sheet.plist", list("1 2 3 4"));
    ASSERT_TRUE(frames::addList("sheet.plist"));
    EXPECT_EQ(frames::find("coin")->rect, Rect(1, 2, 3, 4));
    frames::removeList("sheet.plist");
    EXPECT_FALSE(frames::find("coin"));
}

TEST(TextureLifetime, OutlastsItsContextAndLoadsInFlight)
{
    const TempFolder folder;
    image::writePng(folder.path("red.png"), 4, std::vector<Color>(16, kRed));
    // Loaded before there is a screen and kept until the program exits, so the texture outlives
    // both contexts below and has to be shown afresh in the second.
    static const TexturePtr kept = textures::load(folder.path("red.png"));

    for (int life = 0; life < 2; ++life) {
        Screen screen({20, 20});
        Ref<Sprite> sprite = screen.add(new Sprite(Frame::of(kept)), {10, 10});
        EXPECT_EQ(screen.shot().at(10, 10), kRed);
        // No step follows, so the screen goes with these callbacks undelivered. They must be
        // dropped and not called, and dropping them must release the sprite that each one holds,
        // or the live count would not reach 0.
        for (int i = 0; i < 50; ++i)
            textures::loadAsync(folder.path("red.png"), [sprite](TexturePtr) { ADD_FAILURE() << "called too late"; });
    }
    EXPECT_EQ(RefCounted::liveCount(), 0);
}

} // namespace
