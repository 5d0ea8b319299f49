/*
 * Takes game entries through asking, downloading, failing and retrying while resource groups are
 * missing from the packaged assets. The fixture builds an assets folder without those groups and
 * publishes the cow game's group on a test server. A test arranges the server's answers, calls
 * preLoadSource where remote resources matter, and then builds an entry. The entry's bar polls the
 * loader, which belongs to the group and not to the entry, so two entries of one game report the
 * same state.
 */
#include "Config/Locz.h"
#include "Data/GameMng.h"
#include "Lobby/GameEntry.h"
#include "Lobby/GameEntryUpdate.h"
#include "Protocol/GameKind.h"
#include "support/ResourceServer.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"
#include "velk_engine2dx/Kit.h"

using namespace testing;

namespace {

constexpr const char* kGroup = "res_dn";
/// The car game's animal groups; its own group stays packaged.
constexpr const char* kWithheld[] = {kGroup, "res_zoo", "res_zoo3d"};

/// The cow game's group and two of the car game's are left out of the packaged assets, and the gate publishes them.
class DownloadGateTest : public SceneFixture {
protected:
    DownloadGateTest()
    {
        namespace fs = std::filesystem;
        // Links each packaged item except the withheld groups, so the rest of the assets resolves
        // as usual while these groups are absent.
        for (const fs::directory_entry& entry : fs::directory_iterator(packagedAssetsFolder()))
            if (std::ranges::find(kWithheld, entry.path().filename().string()) == std::end(kWithheld))
                fs::create_symlink(entry.path(), fs::path(mPackaged.path()) / entry.path().filename());
        // Switched before init runs, so nothing that init looks up in the assets can come from the
        // full folder.
        engine::files::setAssetsFolder(mPackaged.path());
        SourceMaper::Get()->init("");
        Locz::Get()->remote = true;
        RemoteConfig::Get()->setGameAccess({kGameCow});

        mHub.games().initGame();
        // A locked game shows no download mark, so unlocking them here leaves the missing group as
        // the thing under test.
        for (int kind = 0; kind < kGameKindCount; ++kind)
            mHub.games().getGameInfo(size_t(kind))->unlocked = true;
        mServer.publish(kGroup, 2, {{"a.png", "1"}, {"b.png", "2"}, {"c.png", "3"}});
    }

    GameEntry* cow() { return entry(kGameCow); }

    // Builds a new entry at each call. Two calls for one kind stand for two pages that look at the
    // same loader.
    GameEntry* entry(int kind)
    {
        GameEntry* entry = GameEntry::Create(kind, {});
        entry->setPosition(BasePoint::kMiddle);
        show(entry);
        return entry;
    }

    // Looks for the sprite in the tree and ignores its visibility, so a mark that is merely hidden
    // still counts.
    static bool hasMark(GameEntry* entry) { return !findAll<Sprite>(entry, "image_update_download.png").empty(); }

    // Searches the direct children and gives null when no bar is attached, which the tests use as
    // a yes or no.
    static GameEntryUpdate* bar(GameEntry* entry)
    {
        for (Node* child : entry->children())
            if (auto* update = dynamic_cast<GameEntryUpdate*>(child))
                return update;
        return nullptr;
    }

    template <typename T>
    static std::vector<T*> findAll(Node* root, const std::string& image)
    {
        std::vector<T*> found;
        if (auto* sprite = dynamic_cast<T*>(root); sprite && sprite->frame().texture->name() == image)
            found.push_back(sprite);
        for (Node* child : root->children())
            std::ranges::copy(findAll<T>(child, image), std::back_inserter(found));
        return found;
    }

    /// How much of its picture the bar's fill shows.
    static float shownShare(GameEntryUpdate* update)
    {
        // The fill is cropped by its frame, not scaled: a frame 50 wide on a texture 200 wide
        // gives 0.25.
        const Sprite* fill = findAll<Sprite>(update, "image_update_pro_fg.png").at(0);
        return fill->frame().rect.width / fill->frame().texture->size().width;
    }

    void letDownloadRun()
    {
        // The loader has to end first. The wait then covers one poll period with a margin, so the
        // bar has read the final state.
        ResourceServer::waitFor(loader);
        wait(GameEntryUpdate::kPollSeconds + 0.1f);
    }

    TempFolder mPackaged;
    ResourceServer mServer{mJava};
    // Bound before the constructor's body, and so before init. The tests rely on this reference to
    // follow the group through preLoadSource and a retry.
    RemoteSource& loader = SourceMaper::Get()->getLoader(kGroup);
};

TEST_F(DownloadGateTest, AGameThatLacksItsGroupAsksThenDownloadsAndThenEnters)
{
    SourceMaper::Get()->preLoadSource();
    GameEntry* entry = cow();
    EXPECT_TRUE(hasMark(entry));

    // Passing false asks the player first: the question appears and no bar is attached yet.
    // Passing true, as other tests do, starts the download without it.
    EXPECT_FALSE(entry->tryEnterGame(false));
    EXPECT_TRUE(showsText("New Content"));
    EXPECT_FALSE(bar(entry));
    wait(0.5f);
    tapText("Download");
    ASSERT_TRUE(bar(entry));
    EXPECT_FALSE(hasMark(entry));

    letDownloadRun();
    EXPECT_TRUE(showsText("The game is ready to play!"));
    // The finished bar is hidden but stays a child of the entry, so its fill can still be
    // measured.
    EXPECT_FALSE(bar(entry)->isVisible());
    EXPECT_FLOAT_EQ(shownShare(bar(entry)), 1);
    EXPECT_TRUE(entry->tryEnterGame(false));
    EXPECT_EQ(mDocuments.read("res_dn/c.png"), "3");
}

TEST_F(DownloadGateTest, ATapWhileTheBarShowsOnlyAsksThePlayerToWait)
{
    SourceMaper::Get()->preLoadSource();
    // However quick the machine, the download cannot end before the second tap.
    mServer.hold();
    GameEntry* entry = cow();
    EXPECT_FALSE(entry->tryEnterGame(true));
    ASSERT_TRUE(bar(entry));
    // The second attempt passes false, which would normally ask. The running download takes
    // precedence, so the waiting text appears and not the question.
    EXPECT_FALSE(entry->tryEnterGame(false));
    EXPECT_TRUE(showsText("Downloading…"));
    EXPECT_FALSE(showsText("New Content"));

    mServer.release();
    letDownloadRun();
    EXPECT_TRUE(entry->tryEnterGame(false));
}

TEST_F(DownloadGateTest, AFailedDownloadOffersARetryAndALaterPageJoinsIt)
{
    // Answers for b.png in turn. The first run uses up the two empty ones and fails, so the retry
    // receives "2" and completes.
    mServer.serve("res_dn/b.png", {"", "", "2"});
    SourceMaper::Get()->preLoadSource();
    GameEntry* entry = cow();
    entry->tryEnterGame(true);
    letDownloadRun();
    EXPECT_EQ(loader.error(), RemoteSource::Error::NotFetched);
    EXPECT_TRUE(showsText("Download Failed"));

    // A page built now attaches its own bar at once, which tells of the same failure.
    GameEntry* later = cow();
    ASSERT_TRUE(bar(later));
    EXPECT_FALSE(hasMark(later));
    wait(GameEntryUpdate::kPollSeconds + 0.1f);
    // One text from each bar, as both entries poll the same failed loader.
    EXPECT_EQ(std::ranges::count(shownTexts(), "Download Failed"), 2);

    wait(0.5f);
    tapText("Retry");
    letDownloadRun();
    EXPECT_TRUE(loader.isComplete());
    EXPECT_TRUE(showsText("The game is ready to play!"));
    EXPECT_TRUE(entry->tryEnterGame(false));
}

TEST_F(DownloadGateTest, AnIndexThatCannotBeReadFailsAtTheFirstPoll)
{
    mServer.serve("res_dn/index", {""});
    SourceMaper::Get()->preLoadSource();
    EXPECT_EQ(loader.error(), RemoteSource::Error::NoIndex);
    GameEntry* entry = cow();
    // A failed index leaves a new entry with its mark, unlike a failed file, after which a new
    // entry starts with a bar.
    EXPECT_TRUE(hasMark(entry));
    entry->tryEnterGame(true);
    wait(GameEntryUpdate::kPollSeconds + 0.1f);
    EXPECT_TRUE(showsText("Download Failed"));
    EXPECT_FLOAT_EQ(shownShare(bar(entry)), 0);
}

TEST_F(DownloadGateTest, AGroupWithNothingToFetchCountsAsDoneOnTheBar)
{
    constexpr int kVersion = 5;
    mServer.publish("res_zoo", kVersion, {});
    // The local index already holds the published version 5 and the group lists no files, so there
    // is nothing to fetch.
    mDocuments.write("res_zoo/index", std::to_string(kVersion));
    mServer.publish("res_zoo3d", 2, {{"a.c3b", "1"}, {"b.c3b", "2"}, {"c.c3b", "3"}});
    mServer.serve("res_zoo3d/b.c3b", {"", ""});
    RemoteConfig::Get()->setGameAccess({kGameCars});
    SourceMaper::Get()->preLoadSource();

    GameEntry* cars = entry(kGameCars);
    EXPECT_TRUE(hasMark(cars));
    cars->tryEnterGame(true);
    ResourceServer::waitFor(SourceMaper::Get()->getLoader("res_zoo3d"));
    wait(GameEntryUpdate::kPollSeconds + 0.1f);
    // The failing group is the second: the bar shows the first one's share.
    EXPECT_TRUE(showsText("Download Failed"));
    // Two groups share the bar equally: the finished one gives 1 and the failed one 0, so (1 + 0)
    // / 2 = 0.5.
    EXPECT_FLOAT_EQ(shownShare(bar(cars)), 0.5f);
}

TEST_F(DownloadGateTest, ALockedGameShowsNoMarkUntilItIsUnlocked)
{
    SourceMaper::Get()->preLoadSource();
    mHub.games().getGameInfo(kGameCow)->unlocked = false;
    GameEntry* entry = cow();
    EXPECT_FALSE(hasMark(entry));
    entry->unlock({});
    EXPECT_TRUE(hasMark(entry));
}

TEST_F(DownloadGateTest, WithoutRemoteResourcesEveryGameIsPresent)
{
    Locz::Get()->remote = false;
    GameEntry* entry = cow();
    EXPECT_FALSE(hasMark(entry));
    EXPECT_TRUE(entry->tryEnterGame(false));
    // The one dialog is the entry itself, which show() added, so no question was raised.
    EXPECT_EQ(dialogCount(), 1u);
}

} // namespace
