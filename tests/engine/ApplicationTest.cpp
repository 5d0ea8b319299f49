/*
 * Checks the application shell, from drawing to the event loop. Many tests step a Screen by hand
 * and look at the pixels of a screenshot, whose rows count from the bottom. WindowedApplication
 * instead runs the real loop on SDL's offscreen driver and feeds it queued events. The log sink
 * and the environment variables belong to the whole process, so a setting outlives its test unless
 * it is taken back.
 */
#include "Pictures.h"
#include "engine/Diagnostics.h"
#include "engine/Files.h"
#include "engine/Keyboard.h"
#include "engine/Shapes.h"
#include "support/Screen.h"
#include "support/TempFolder.h"

#include <SDL.h>

#include <ctime>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Game : ApplicationDelegate {
    bool onLaunch() override { return true; }
    void onBackground() override
    {
        events.push_back("background");
        Application::get().stopLoop();
    }
    void onForeground() override
    {
        events.push_back("foreground");
        Application::get().startLoop();
    }

    std::vector<std::string> events;
};

TEST(Application, ShowsTheWholeDesignBetweenBars)
{
    // The design fits at a scale of 2, giving 200 by 100 pixels with bars of 50 above and below:
    // rows 50 to 149 show the picture.
    Screen screen({100, 50}, {200, 200});
    screen.add(new ColorLayer(kRed))->setScale(5);
    screen.add(square(kGreen, 10), {5, 5});

    const TempFolder folder;
    ASSERT_TRUE(screen.application().saveScreenshot(folder.path("shot.png")));
    EXPECT_FALSE(screen.application().saveScreenshot(folder.path("nowhere/shot.png")));
    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(0, 49), kBlack);
    EXPECT_EQ(shot.at(0, 50), kGreen);
    EXPECT_EQ(shot.at(199, 149), kRed);
    EXPECT_EQ(shot.at(199, 150), kBlack);

    stage().setDesignSize({200, 200});
    screen.add(new Sprite(folder.path("shot.png")), {100, 100});
    EXPECT_TRUE(screen.shot().pixels == shot.pixels) << "the file shows the same";
}

TEST(Application, ANodeThatDropsItsParentsTransformStillKeepsToTheBars)
{
    struct Unplaced : ColorLayer {
        using ColorLayer::ColorLayer;
        // Replaces the parents' transform by the identity, so the zero scale above it has no
        // effect and only the clipping to the design area can keep the colour out of the bars.
        void visit(Renderer& renderer, const Transform&) override { ColorLayer::visit(renderer, Transform(1.0f)); }
    };
    Screen screen({100, 50}, {200, 200});
    Node* vanished = screen.add(new Node, {30, 20});
    vanished->setScale(0);
    vanished->addChild(new Unplaced(kRed));

    const Screenshot shot = screen.shot();
    EXPECT_EQ(shot.at(0, 49), kBlack);
    EXPECT_EQ(shot.at(0, 50), kRed);
    EXPECT_EQ(shot.at(199, 149), kRed);
    EXPECT_EQ(shot.at(199, 150), kBlack);
}

TEST(Application, FramesThatAreNotDrawnNeedNoVideo)
{
    Screen screen;
    screen.add(square(kRed));
    screen.application().setStatsShown(true);
    screen.step(40);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

TEST(Application, AFadeDarkensTheSceneButNotTheOverlay)
{
    Screen screen({40, 40});
    screen.add(new ColorLayer(kWhite));
    stage().overlay()->addChild(square(kGreen));
    stage().replaceScene(new Scene, 2);
    // A quarter of the two seconds is half of the darkening, which takes the first second, so
    // white 255 stands near 128.
    screen.wait(0.5f);

    const Screenshot shot = screen.shot();
    EXPECT_NEAR(shot.at(30, 30).r, 128, 10);
    EXPECT_EQ(shot.at(5, 5), kGreen);
}

TEST(Application, AnExceptionWhileVisitingSpoilsOneFrameOnly)
{
    struct Faulty : Node {
        void draw(Renderer&, const Transform&) override { throw std::runtime_error("faulty"); }
    };
    Screen screen({40, 40});
    // The exception leaves in the middle of a clip inside a small viewport. If their state
    // survived the frame, the pixel at (30, 30) would stay unpainted below.
    Node* clip = screen.add(new Viewport({5, 5}))->addChild(new ClipNode(new Faulty, 0));
    screen.add(new ColorLayer(kRed));
    std::string logged;
    setLogSink([&](const std::string& line) { logged = line; });
    screen.drawFrame();
    setLogSink(nullptr);
    EXPECT_THAT(logged, HasSubstr("faulty"));

    clip->removeFromParent();
    EXPECT_EQ(screen.shot().at(30, 30), kRed);
}

TEST(Application, NoTimePassesInTheBackground)
{
    Game game;
    Screen screen;
    int ticks = 0;
    screen.add(new Node)->schedule("tick", 0, [&] { ++ticks; });

    screen.application().enterForeground();
    screen.application().enterBackground();
    // Entering the state it is already in does nothing, as with the first call above: the delegate
    // hears one change each way.
    screen.application().enterBackground();
    screen.step(5);
    screen.application().enterForeground();
    screen.step(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(game.events, ElementsAre("background", "foreground"));
}

TEST(Application, SaysWhatIsMissing)
{
    const TempFolder folder;
    Game game;
    Application application({});
    files::setAssetsFolder(folder.path("absent"));
    // Each launch fails at the first thing missing, in the order assets, display, OpenGL ES, so
    // every step supplies what the one before lacked.
    EXPECT_THAT([&] { application.launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(folder.path("absent"))));

    files::setAssetsFolder(folder.path());
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THAT([&] { application.launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("no display")));

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_THAT([&] { application.launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("no OpenGL ES")));
}

TEST(Application, TakesTheDeviceLanguageFromTheFirstLocaleVariableThatIsSet)
{
    // An empty variable counts as unset. With LC_ALL "zh_TW" and LANG "en_US" the first wins; with
    // nothing set at all the answer is English.
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        Language language;
    } cases[] = {{"", "", "zh_CN.UTF-8", Language::Chinese},
                 {"", "", "en_GB.UTF-8", Language::English},
                 {"", "", "C.UTF-8", Language::English},
                 {"", "", "de_DE", Language::Other},
                 {"zh_TW", "", "en_US", Language::Chinese},
                 {"", "en_US", "zh_CN", Language::English},
                 {"", "", "", Language::English}};
    const char* variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // An optional keeps an unset variable apart from an empty one, so that both can be restored as
    // they were.
    std::vector<std::optional<std::string>> saved;
    for (const char* variable : variables)
        saved.push_back(std::getenv(variable) ? std::optional<std::string>(std::getenv(variable)) : std::nullopt);

    Application application({});
    for (const auto& c : cases) {
        setenv("LC_ALL", c.all, 1);
        setenv("LC_MESSAGES", c.messages, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(application.deviceLanguage(), c.language) << c.all << " " << c.messages << " " << c.lang;
    }
    for (size_t i = 0; i < saved.size(); ++i)
        saved[i] ? setenv(variables[i], saved[i]->c_str(), 1) : unsetenv(variables[i]);
}

/// The real loop, on a window that nobody sees.
class WindowedApplication : public testing::Test {
protected:
    WindowedApplication()
    {
        // SDL reads the driver names when it starts up, so they must be set before openView().
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        application.openView();
        stage().setDesignSize({100, 50});
        stage().replaceScene(scene);
    }

    void runThrough(std::vector<SDL_Event> events)
    {
        // Comes last, so that run() returns only after handling the others; without it the loop
        // would not end.
        events.push_back({.type = SDL_QUIT});
        SDL_PeepEvents(events.data(), int(events.size()), SDL_ADDEVENT, 0, 0);
        application.run();
    }

    static SDL_Event button(Uint8 state, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
    {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        return {.button = {.type = type, .button = which, .state = state, .x = x, .y = y}};
    }

    static SDL_Event key(SDL_Keycode code) { return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}}; }

    Application application{{.frameSize = {400, 400}}};
    Scene* scene = new Scene;
};

TEST_F(WindowedApplication, TheMouseGoesThroughTheLetterbox)
{
    std::vector<Vec2> heard;
    const auto hear = [&](const Touch& touch) {
        heard.push_back(touch.location);
        return true;
    };
    scene->addTouchListener({.began = hear, .moved = hear, .ended = hear});

    // The presses in the bar and with the right button start no touch, so only three events are
    // heard. The scale is 4, with bars of 100 pixels and y turned round: the press at (40, 120)
    // gives x = 10 and y = 50 - 20 / 4 = 45. The release in the bar still ends its touch, at y =
    // 50 - 240 / 4 = -10.
    runThrough({button(SDL_PRESSED, 20, 10),
                button(SDL_RELEASED, 20, 10),
                button(SDL_PRESSED, 40, 200, SDL_BUTTON_RIGHT),
                button(SDL_PRESSED, 40, 120),
                {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 200, .y = 200}},
                button(SDL_RELEASED, 400, 340)});
    EXPECT_THAT(heard, ElementsAre(Vec2(10, 45), Vec2(50, 25), Vec2(100, -10)));
}

TEST_F(WindowedApplication, KeysGoToTheNewestClaimAndThenToTheBackHandler)
{
    struct Field : KeyReceiver {
        void onText(const std::string& text) override { typed += text; }
        bool onKey(Key) override
        {
            keyboard::giveUp(*this);
            return true;
        }
        std::string typed;
    } older, newer;
    keyboard::claim(older);
    keyboard::claim(newer);
    int backs = 0;
    application.setBackHandler([&] { return ++backs > 0; });

    // The first Escape goes to newer, which gives up its claim, so "old" reaches older. Return
    // makes that one give up too, and only the second Escape is left for the back handler.
    runThrough({{.text = {.type = SDL_TEXTINPUT, .text = "新"}},
                key(SDLK_ESCAPE),
                {.text = {.type = SDL_TEXTINPUT, .text = "old"}},
                key(SDLK_RETURN),
                key(SDLK_ESCAPE)});
    EXPECT_EQ(newer.typed, "新");
    EXPECT_EQ(older.typed, "old");
    EXPECT_EQ(backs, 1);
}

TEST_F(WindowedApplication, TheLoopSleepsBetweenFrames)
{
    application.setFrameInterval(0.1f);
    // Draws once beforehand, so that the cost of the first drawing is not in the measured time.
    application.runFrame(0, true);
    int frames = 0;
    scene->schedule("count", 0, [&] {
        if (++frames == 5)
            application.quit();
    });

    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorAtStart = std::clock();
    application.run();
    // Five frames have four intervals of 100 ms between them, less one millisecond for rounding.
    // The processor limit of 0.2 seconds rules out a loop that waits by spinning.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(399));
    EXPECT_LT(std::clock() - processorAtStart, CLOCKS_PER_SEC / 5);
}

} // namespace
