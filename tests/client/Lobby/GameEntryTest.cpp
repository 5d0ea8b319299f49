/*
 * Checks the lobby's game machines: their locks, tips and badges, and the animations that run
 * between beginAction and endAction. An entry is built from the hub's game record, so tests change
 * the lock or badge there before they call entry(). Most checks then move time forward by exact
 * amounts and look into the node tree by image name or node type. Waits add up within a test, so
 * changing one shifts the moments of the later checks.
 */
#include "Lobby/GameEntry.h"
#include "Audio.h"
#include "Data/GameMng.h"
#include "Lobby/GameEntryNineName.h"
#include "Lobby/GameEntrySharkBtns.h"
#include "Lobby/GameEntryShuihuSpin.h"
#include "Lobby/LobbyLock.h"
#include "Protocol/GameKind.h"
#include "support/SceneFixture.h"
#include "velk_engine2dx/Kit.h"

using namespace testing;

namespace {

class GameEntryTest : public SceneFixture {
protected:
    // Starts with each game unlocked, so a test locks exactly the games it is about.
    GameEntryTest()
    {
        mHub.games().initGame();
        for (int kind = 0; kind < kGameKindCount; ++kind)
            info(kind).unlocked = true;
    }

    // Gives the hub's own record by reference, so an assignment through it is what the next built
    // entry sees.
    CGameInfoBase& info(int kind) { return *mHub.games().getGameInfo(size_t(kind)); }

    /// Built with a callback that counts taps, and added to the dialog layer.
    GameEntry* entry(int kind)
    {
        GameEntry* built = GameEntry::Create(kind, [this] { ++mTaps; });
        built->setPosition(BasePoint::kMiddle);
        show(built);
        return built;
    }

    // Searches depth first, the root included, and gives the first match or null. Visibility plays
    // no part, which lets the tests fetch a hidden tip and ask whether it is visible.
    static Sprite* imageIn(Node* root, const std::string& image)
    {
        if (auto* sprite = dynamic_cast<Sprite*>(root);
            sprite && sprite->frame().texture && sprite->frame().texture->name() == image)
            return sprite;
        for (Node* child : root->children())
            if (Sprite* found = imageIn(child, image))
                return found;
        return nullptr;
    }

    template <typename T>
    static std::vector<T*> all(Node* root)
    {
        std::vector<T*> found;
        if (auto* node = dynamic_cast<T*>(root))
            found.push_back(node);
        for (Node* child : root->children())
            std::ranges::copy(all<T>(child), std::back_inserter(found));
        return found;
    }

    // An emitter that runs inside a hidden node does not count, as both conditions must hold for
    // the same particles.
    static bool emits(Node* root)
    {
        return std::ranges::any_of(
            all<Particles>(root), [](Particles* particles) { return particles->isEmitting() && particles->isShown(); });
    }

    int mTaps = 0;
};

TEST_F(GameEntryTest, TheLockBreaksInAboutThreeSecondsAndReportsOnceItHasGone)
{
    Node* parent = show(new velk::MyNode);
    int done = 0;
    // The weak reference turns false once the lock is gone. The check inside the callback demands
    // that the lock has already left its parent when it reports, so the caller may replace it at
    // once.
    WeakRef<LobbyLock> lock = parent->addChild(new LobbyLock([&] {
        ++done;
        EXPECT_EQ(parent->childCount(), 0u);
    }));
    Sprite* body = imageIn(lock, "image_lobby_lock0.png");
    ASSERT_TRUE(body);
    wait(0.1f);
    EXPECT_NEAR(body->rotation(), -5, 0.5f);
    // Together with the first 0.1 seconds this stops 0.05 seconds before the end. The next wait
    // goes 0.25 seconds past it, so the report has to fall in between.
    wait(LobbyLock::kSeconds - 0.15f);
    EXPECT_EQ(done, 0);
    wait(0.3f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(lock);
    // A further second shows that the report comes once and is not repeated.
    wait(1);
    EXPECT_EQ(done, 1);
}

TEST_F(GameEntryTest, ALockedGameHangsItsLockAtItsOwnPlace)
{
    // Offsets differ from game to game, and the water margin game also has a lock image of its
    // own.
    const struct {
        int kind;
        const char* image;
        Vec2 offset;
    } cases[] = {{kGameWaterMargin, "image_entry_lock1.png", {0, -104}},
                 {kGameFishing, "image_entry_lock.png", {0, -100}},
                 {kGameThreeBoard, "image_entry_lock.png", {0, -112}}};
    for (const auto& c : cases) {
        info(c.kind).unlocked = false;
        GameEntry* locked = entry(c.kind);
        Sprite* lock = imageIn(locked, c.image);
        ASSERT_TRUE(lock) << c.kind;
        EXPECT_EQ(lock->position(), c.offset);
        EXPECT_EQ(lock->zOrder(), GameEntry::kLockZ);
        // The tip exists from the start but stays hidden until showUnlockTip gives it a turn.
        EXPECT_FALSE(imageIn(locked, "image_new_game_unlock.png")->isVisible());
        EXPECT_FALSE(imageIn(locked, "image_update_download.png"));
    }
}

TEST_F(GameEntryTest, UnlockingBreaksTheLockWhereItHungAndRunsTheCallbackAtTheEnd)
{
    info(kGameCow).unlocked = false;
    GameEntry* cow = entry(kGameCow);
    int done = 0;
    cow->unlock([&] { ++done; });
    // The entry counts as unlocked as soon as the call returns, while the breaking animation still
    // runs. The hanging image gives way to a LobbyLock at the same place.
    EXPECT_FALSE(cow->isLocked());
    EXPECT_FALSE(imageIn(cow, "image_entry_lock.png"));
    ASSERT_THAT(all<LobbyLock>(cow), SizeIs(1));
    EXPECT_EQ(all<LobbyLock>(cow)[0]->position(), Vec2(0, -108));
    const std::vector<Particles*> particles = all<Particles>(cow);
    // The entry may hold other particles, so the burst is picked out by its scale of 0.3.
    const auto burst = std::ranges::find_if(particles, [](Particles* p) { return p->scaleX() == 0.3f; });
    ASSERT_NE(burst, particles.end());
    EXPECT_EQ((*burst)->position(), Vec2(0, -108));

    // The entry is already unlocked, so this second callback is dropped. Had it run, the count
    // would be above 1.
    cow->unlock([&] { done += 10; });
    wait(LobbyLock::kSeconds + 0.2f);
    EXPECT_EQ(done, 1);
}

TEST_F(GameEntryTest, LockedEntriesShowTheirTipsInTurn)
{
    GameEntry* entries[3];
    Sprite* tips[3];
    for (int i = 0; i < 3; ++i) {
        info(i).unlocked = false;
        entries[i] = entry(i);
        tips[i] = imageIn(entries[i], "image_new_game_unlock.png");
        // Gives entry i the turn i out of 3. A turn lasts 1.5 seconds, so the round repeats after
        // 4.5.
        entries[i]->showUnlockTip(i, 3);
    }
    const auto visible = [&] {
        std::string pattern;
        for (Sprite* tip : tips)
            pattern += tip->isVisible() ? 'x' : '.';
        return pattern;
    };
    // Each moment lies 0.1 seconds after a change of turn: 1.6 is in the second turn, and 4.6 is
    // 0.1 into the second round, so the first tip is back.
    const struct {
        float at;
        const char* pattern;
    } moments[] = {{0.1f, "x.."}, {1.6f, ".x."}, {3.1f, "..x"}, {4.6f, "x.."}, {6.1f, ".x."}};
    float now = 0;
    for (const auto& moment : moments) {
        // wait() moves on from the current time, so the absolute moments are turned into
        // differences.
        wait(moment.at - now);
        now = moment.at;
        EXPECT_EQ(visible(), moment.pattern) << moment.at;
    }

    entries[1]->hideUnlockTip();
    // With one turn in the round the first tip stays on. The third entry still keeps its old
    // rhythm of three: after 6.1 + 3 = 9.1 seconds it is 0.1 into a round and therefore hidden.
    entries[0]->showUnlockTip(0, 1);
    wait(3);
    EXPECT_EQ(visible(), "x..");
    // The tip moves up and down around -190, hence the wide tolerance.
    EXPECT_NEAR(tips[0]->position().y, -190, 10.5f);
}

TEST_F(GameEntryTest, ABadgeGrowsInRocksAndShrinksAwayEveryFourAndAHalfSeconds)
{
    info(kGameCars).badge = 2;
    info(kGameCars).unlocked = false;
    Sprite* badge = imageIn(entry(kGameCars), "image_game_tag1.png");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->scaleX(), 0);
    wait(1.5f);
    EXPECT_FLOAT_EQ(badge->scaleX(), 1);
    wait(2.1f);
    EXPECT_FLOAT_EQ(badge->scaleX(), 0);
    // 1.5 + 2.1 + 2.4 = 6.0 seconds, which is 4.5 after the first full size, so the badge is at
    // the same point of its next round.
    wait(2.4f);
    EXPECT_FLOAT_EQ(badge->scaleX(), 1);

    info(kGameShark).badge = 3;
    EXPECT_FALSE(imageIn(entry(kGameShark), "image_game_tag0.png"));
}

TEST_F(GameEntryTest, AnUnknownGameGetsAPlainEntryThatIgnoresEverything)
{
    // Just below the valid kinds, the first one past them, and one far beyond.
    for (const int kind : {-1, kGameKindCount, 99}) {
        GameEntry* plain = entry(kind);
        EXPECT_EQ(plain->gameKind(), GameEntry::kNoGame);
        plain->showUnlockTip(0, 1);
        // Nothing is locked on a plain entry, so the callback fails the test if it runs.
        plain->unlock([] { ADD_FAILURE(); });
        plain->setEnabledEntry(false);
        EXPECT_TRUE(plain->tryEnterGame(false));
        EXPECT_FALSE(imageIn(plain, "image_new_game_unlock.png"));
    }
}

TEST_F(GameEntryTest, EveryEntryRestsStillUntilSelectedAndReturnsToRestAfterwards)
{
    for (int kind = 0; kind < kGameKindCount; ++kind) {
        // Built without a callback, so the tap below also checks that an entry copes with an empty
        // one.
        GameEntry* machine = GameEntry::Create(kind, {});
        machine->setPosition(BasePoint::kMiddle);
        show(machine);
        wait(0.2f);
        EXPECT_FALSE(emits(machine)) << kind;
        EXPECT_THAT(sounds(), IsEmpty()) << kind;
        tap(BasePoint::kMiddle);

        machine->beginAction();
        // Long enough to be in the middle of the animations, so endAction has something to undo:
        // rotation must return to 0 and scale to 1.
        wait(2.5f);
        machine->endAction();
        wait(0.1f);
        EXPECT_FALSE(emits(machine)) << kind;
        // The light, the glow, then the body that rocks and beats.
        const Node* body = machine->children().at(2);
        EXPECT_EQ(body->rotation(), 0) << kind;
        EXPECT_EQ(body->scaleX(), 1) << kind;
        machine->removeFromParent();
        // Sounds may play on after endAction, and would fail the silence check of the next kind.
        Audio::getInstance()->stopAllEffects();
    }
}

TEST_F(GameEntryTest, ATapOnTheMachineCallsTheCallbackAndNothingElse)
{
    GameEntry* cars = entry(kGameCars);
    tap(BasePoint::kMiddle);
    EXPECT_EQ(mTaps, 1);
    cars->setEnabledEntry(false);
    tap(BasePoint::kMiddle);
    EXPECT_EQ(mTaps, 1);
}

TEST_F(GameEntryTest, TheForestSoundPlaysOutAndStartsAfreshAtTheNextSelection)
{
    GameEntry* forest = entry(kGameForest);
    forest->beginAction();
    forest->endAction();
    // The sound outlasts endAction. After the second beginAction there is still one sound, so it
    // is started anew and not laid over the first.
    EXPECT_THAT(sounds(), ElementsAre("sound_split_coin.mp3"));
    forest->beginAction();
    EXPECT_THAT(sounds(), ElementsAre("sound_split_coin.mp3"));

    // Selecting another machine adds no sound here and leaves the forest's one playing.
    GameEntry* fish = entry(kGameFishing);
    fish->beginAction();
    fish->endAction();
    EXPECT_THAT(sounds(), ElementsAre("sound_split_coin.mp3"));
}

TEST_F(GameEntryTest, TheSharkButtonsStartTheirPatternAgainAtEachSelection)
{
    GameEntry* shark = entry(kGameShark);
    GameEntrySharkBtns* buttons = all<GameEntrySharkBtns>(shark).at(0);
    shark->beginAction();
    // Steps change every 0.3 seconds, at 0.3, 0.6 and 0.9, so 0.95 falls in step 3.
    wait(0.95f);
    EXPECT_EQ(buttons->step(), 3);
    shark->endAction();
    shark->beginAction();
    EXPECT_EQ(buttons->step(), 0);
    // Slightly more than one full round at 0.3 seconds a step, so the counter has wrapped to 0.
    wait(0.31f * GameEntrySharkBtns::kSteps);
    EXPECT_EQ(buttons->step(), 0);
}

TEST_F(GameEntryTest, TheReelSpinsForThreeSecondsThenGlidesToASymbolInItsWindow)
{
    GameEntry* shuihu = entry(kGameWaterMargin);
    GameEntryShuihuSpin* reel = all<GameEntryShuihuSpin>(shuihu).at(0);
    Sprite* rest = imageIn(reel, "image_entry_shuihu_sh_da.png");

    shuihu->beginAction();
    wait(1);
    EXPECT_FALSE(rest->isVisible());
    EXPECT_THAT(reel->symbols(), SizeIs(3));
    // Ends the spin halfway: the resting picture returns and the moving symbols are removed from
    // the tree, not just hidden.
    shuihu->endAction();
    EXPECT_TRUE(rest->isVisible());
    EXPECT_THAT(reel->symbols(), IsEmpty());
    EXPECT_EQ(reel->children().back()->childCount(), 0u);

    shuihu->beginAction();
    for (int frame = 0; frame < 240; ++frame) {
        wait(Screen::kFrameSeconds);
        // Checked at each frame, so symbols that leave the window have to be removed while new
        // ones arrive.
        ASSERT_LE(reel->symbols().size(), 4u);
    }
    ASSERT_THAT(reel->symbols(), SizeIs(4));
    // The symbols rest at -2, -1, 0 and 1 pitches, so the one at index 2 sits in the middle of the
    // window.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(reel->symbols()[i]->position().y, GameEntryShuihuSpin::kPitch * (float(i) - 2));
    wait(1);
    EXPECT_FLOAT_EQ(reel->symbols()[2]->position().y, 0);
}

TEST_F(GameEntryTest, TheNineLettersStartOneAfterAnother)
{
    GameEntry* nine = entry(kGameNineLights);
    std::vector<GameEntryNineName*> letters = all<GameEntryNineName>(nine);
    ASSERT_THAT(letters, SizeIs(4));
    // A letter counts as hopping while its first child has an action running.
    const auto hopping = [&] {
        return std::ranges::count_if(
            letters, [](GameEntryNineName* letter) { return letter->children().at(0)->actionCount() > 0; });
    };
    nine->beginAction();
    for (int started = 1; started <= 4; ++started) {
        // One more letter starts in each 0.15 seconds, so the count follows the loop's number.
        wait(0.15f);
        EXPECT_EQ(hopping(), started);
    }
    nine->endAction();
    EXPECT_EQ(hopping(), 0);
    // Letters stopped in mid-hop must be put back at their origin, or the next selection would
    // begin from a shifted place.
    for (GameEntryNineName* letter : letters)
        EXPECT_EQ(letter->children().at(0)->position(), Vec2());
}

TEST_F(GameEntryTest, BubblesAndSparklesAreMadeAtTheFirstSelectionOnly)
{
    for (const int kind : {kGameFishing, kGameCow}) {
        GameEntry* machine = entry(kind);
        const size_t before = all<Particles>(machine).size();
        machine->beginAction();
        const size_t made = all<Particles>(machine).size();
        EXPECT_GT(made, before) << kind;
        machine->endAction();
        machine->beginAction();
        // An equal total shows that the second selection reuses the particles of the first; all()
        // counts hidden ones as well.
        EXPECT_EQ(all<Particles>(machine).size(), made) << kind;
        machine->endAction();
    }
}

} // namespace
