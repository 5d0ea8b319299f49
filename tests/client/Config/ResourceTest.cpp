/*
 * Runs resource groups against a fake server and checks what is fetched, what lands in the
 * documents folder and which games count as ready. A run is preLoad(), which reads the group's
 * index, followed by start(), which fetches the files on a thread; the version is recorded once
 * they have all arrived. The groups belong to the SourceMaper singleton, which answers for a game
 * from the state of the groups it needs.
 */
#include "Protocol/GameKind.h"
#include "engine/Diagnostics.h"
#include "support/DocumentFolder.h"
#include "support/ResourceServer.h"

#include <gmock/gmock.h>

using namespace testing;
using Error = RemoteSource::Error;

namespace {

class Resources : public Test {
protected:
    Resources() { engine::files::setAssetsFolder(assets.path()); }

    static void download(RemoteSource& source)
    {
        source.preLoad();
        source.start();
        ResourceServer::waitFor(source);
    }

    TempFolder assets;
    DocumentFolder documents;
    FakeJava java;
    ResourceServer server{java};
    SourceMaper& groups = *SourceMaper::Get();
    // Looked up through groups, so it has to be declared after it.
    RemoteSource& loader = groups.getLoader("res_dn");
};

} // namespace

TEST_F(Resources, FetchesOnlyWhatDiffersAndThenRecordsTheVersion)
{
    // The length is given because the text starts with a null character, where a plain C string
    // would end.
    const std::string binary("\0\xFF\n", 3);
    server.publish("res_dn", 3, {{"same", "1"}, {"stale", "2"}, {"flaky", binary}});
    server.serve("res_dn/flaky", {"garbled", binary});
    documents.write("res_dn/same", "1");
    documents.write("res_dn/stale", "old");

    download(loader);
    EXPECT_TRUE(loader.isComplete());
    // The group is complete, so this second run asks for nothing, not even the index. After stop()
    // the index is read again, but version 3 is already recorded and no file is compared or
    // fetched.
    download(loader);
    loader.stop();
    EXPECT_THAT(server.takeRequests(), ElementsAre("res_dn/index", "res_dn/stale", "res_dn/flaky", "res_dn/flaky"));
    EXPECT_EQ(documents.read("res_dn/stale") + documents.read("res_dn/flaky"), "2" + binary);
    EXPECT_EQ(documents.read("res_dn/index"), "3");

    download(loader);
    EXPECT_TRUE(loader.isComplete());
    EXPECT_FALSE(loader.isStarted());
    EXPECT_THAT(server.takeRequests(), ElementsAre("res_dn/index"));
}

TEST_F(Resources, AFileThatFailsTwiceEndsTheRunAndARetryGoesOnFromThere)
{
    server.publish("res_dn", 2, {{"a", "1"}, {"b", "2"}, {"c", "3"}});
    // The first run uses up the empty and the wrong answer, which are its two tries, and ends
    // before c. The third answer is left for the retry.
    server.serve("res_dn/b", {"", "wrong", "2"});
    documents.write("res_dn/index", "1");

    download(loader);
    EXPECT_EQ(loader.error(), Error::NotFetched);
    EXPECT_EQ(loader.done(), 1u);
    EXPECT_THAT(server.takeRequests(), Not(Contains("res_dn/c")));

    loader.preLoad();
    EXPECT_EQ(documents.read("res_dn/index"), "1");
    // The index was read anew, and its list replaced the old one instead of being added to it.
    EXPECT_THAT(loader.files(), SizeIs(3));
    download(loader);
    EXPECT_TRUE(loader.isComplete());
    // The second preLoad(), inside download(), does not ask for the index again, and a is skipped
    // because its copy on disk matches.
    EXPECT_THAT(server.takeRequests(), ElementsAre("res_dn/index", "res_dn/b", "res_dn/c"));
}

TEST_F(Resources, AFileThatFailedToLoadIsFetchedAgainUntilItArrivesThoughItMatchesItsDigest)
{
    server.publish("res_dn", 1, {{"page.png", "page"}, {"other", "2"}});
    download(loader);
    server.takeRequests();

    loader.markDamaged("page.png");
    EXPECT_FALSE(loader.isComplete());
    EXPECT_FALSE(loader.isStarted()) << "the game would take the group for one that is downloading";

    // Both tries fail, and the copy that is there still matches the index: the next run must fetch it all the same.
    server.serve("res_dn/page.png", {"", "", "page"});
    download(loader);
    EXPECT_EQ(loader.error(), Error::NotFetched);
    download(loader);
    EXPECT_TRUE(loader.isComplete());
    // The recorded version still equals the published one, so the list holds just the marked file
    // and not the other.
    EXPECT_THAT(loader.files(), ElementsAre(FieldsAre("page.png", _)));
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("res_dn/index", "res_dn/page.png", "res_dn/page.png", "res_dn/index", "res_dn/page.png"));

    // A complete group would not run again without this.
    loader.stop();
    download(loader);
    EXPECT_THAT(server.takeRequests(), ElementsAre("res_dn/index")) << "fetched anew, it is marked no longer";
}

TEST_F(Resources, ALoadFailureInADownloadedGroupPutsItsGameBackToDownloading)
{
    std::vector<std::string> faults;
    engine::setFaultObserver([&faults](engine::Fault, const std::string& detail) { faults.push_back(detail); });
    // The packaged index marks res_cars as shipped with the game, which leaves res_zoo and
    // res_zoo3d to download.
    assets.write("res_cars/index", "");
    assets.write("res_cars/packaged.png", "not a picture");
    server.publish("res_zoo", 1, {{"lion.png", "lion"}});
    server.publish("res_zoo3d", 1, {{"lion.c3b", "model"}});
    groups.init("");
    RemoteConfig::Get()->setGameAccess({kGameCars});
    groups.preLoadSource();
    download(groups.getLoader("res_zoo"));
    download(groups.getLoader("res_zoo3d"));
    ASSERT_TRUE(groups.isSourceOKForGame(kGameCars));
    server.takeRequests();

    // A packaged file cannot be fetched again, so it stays a fault.
    engine::reportDamagedFile(assets.path("res_cars/packaged.png"), "packaged.png");
    EXPECT_TRUE(groups.isSourceOKForGame(kGameCars));
    EXPECT_THAT(faults, ElementsAre("packaged.png"));

    engine::reportDamagedFile(documents.path("res_zoo/lion.png"), "lion.png");
    EXPECT_THAT(faults, SizeIs(1)) << "the group takes it";
    EXPECT_FALSE(groups.isSourceOKForGame(kGameCars) || groups.isSourceLoadingForGame(kGameCars));
    // Just res_zoo is missing again. Its size is a fixed 1332, whatever the published files weigh,
    // and res_zoo3d is whole and adds nothing.
    EXPECT_EQ(groups.getGameSourceSize(kGameCars), 1332 / 1024.0f);

    download(groups.getLoader("res_zoo"));
    EXPECT_TRUE(groups.isSourceOKForGame(kGameCars));
    EXPECT_THAT(server.takeRequests(), ElementsAre("res_zoo/index", "res_zoo/lion.png"));
    // The observer refers to the local list, so it must not outlive this test.
    engine::setFaultObserver(nullptr);
}

TEST_F(Resources, NothingIsWrittenOutsideTheGroupsFolder)
{
    // The folder sub has to exist, or the second name could fail for want of a folder instead of
    // for leaving the group.
    documents.write("res_dn/sub/file", "");
    // The first three names lead out of the group's folder; the last stays inside but names a
    // folder that does not exist.
    for (const std::string name : {"../escaped", "sub/../../escaped", "/escaped", "no-folder/file"}) {
        server.publish("res_dn", 1, {{name, "evil"}});
        download(loader);
        EXPECT_EQ(loader.error(), Error::NotSaved) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(documents.path("escaped")));
    EXPECT_FALSE(std::filesystem::exists(documents.path("res_dn/index")));
}

TEST_F(Resources, AnIndexNeedsAVersionAndAFolderToGoTo)
{
    // The index has to begin with a whole number, so neither an error page nor 3x passes for a
    // version.
    for (const char* index : {"", " \n", "<html>Not found</html>", "3x a b"}) {
        server.serve("res_dn/index", {index});
        download(loader);
        EXPECT_EQ(loader.error(), Error::NoIndex) << index;
        EXPECT_FALSE(loader.isComplete());
    }

    // Tabs and Windows line ends separate words as spaces do, and a name without a digest at the
    // end is dropped.
    server.serve("res_dn/index", {"7\tname digest\r\nlone"});
    loader.preLoad();
    EXPECT_THAT(loader.files(), ElementsAre(FieldsAre("name", "digest")));

    RemoteSource& nested = groups.getLoader("no/parent");
    server.publish("no/parent", 1, {});
    nested.preLoad();
    EXPECT_EQ(nested.error(), Error::NoFolder);

    // Without a server address preLoad() does nothing but clear the earlier error, and the group
    // is not ready.
    RemoteConfig::Get()->k_remote_src_url.clear();
    nested.preLoad();
    EXPECT_EQ(nested.error(), Error::None);
    EXPECT_FALSE(nested.isReady());
}

TEST_F(Resources, StoppingWaitsForTheThreadAndLeavesTheVersionUnrecorded)
{
    ResourceServer::Files files;
    // At 20 milliseconds a fetch, 2000 files take some 40 seconds, so the run cannot be over
    // before it is stopped.
    for (int i = 0; i < 2000; ++i)
        files.emplace_back(std::to_string(i), "x");
    server.publish("res_dn", 1, files);
    loader.preLoad();

    std::atomic<int> fetches = 0;
    // Set after preLoad(), which still needs the server's own answer for the index. The x it
    // returns is the content of every published file, so each fetch succeeds.
    java.on(Zorv::Java::kGetDataOfURL, [&](const engine::JavaArguments&) {
        ++fetches;
        fetches.notify_one();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::vector<char>{'x'};
    });
    loader.start();
    // Blocks until the counter leaves 0, so the stop comes while the thread is at work.
    fetches.wait(0);
    groups.stopDownloads();

    EXPECT_FALSE(loader.isStarted());
    // The fetch under way at the stop is finished and counted. A thread that ran on could raise
    // fetches past done().
    EXPECT_EQ(loader.done(), static_cast<size_t>(fetches));
    EXPECT_FALSE(std::filesystem::exists(documents.path("res_dn/index")));
}

TEST_F(Resources, GamesLackTheGroupsThatAreNotPackaged)
{
    // res_zoo has a packaged picture but no packaged index, so it still counts as missing, and an
    // index that lies in the documents folder alone does not make res_shz a packaged group.
    for (const char* file : {"res_fish/index", "res_cars/index", "res_ticket/index", "res_zoo/both.png"})
        assets.write(file, "packaged");
    for (const char* file : {"res_shz/index", "res_zoo/both.png"})
        documents.write(file, "downloaded");
    groups.init("");

    EXPECT_TRUE(groups.isSourceOKForTickets(0));
    // Kinds below and above the valid range are treated like a game that lacks nothing.
    for (const int kind : {-1, int{kGameFishing}, kGameKindCount}) {
        EXPECT_TRUE(groups.isSourceOKForGame(kind)) << kind;
        EXPECT_FALSE(groups.isSourceLoadingForGame(kind)) << kind;
        EXPECT_EQ(groups.getGameSourceSize(kind), 0) << kind;
    }
    EXPECT_THAT(groups.getGameSourceNames(kGameCars), ElementsAre("res_zoo", "res_zoo3d"));
    EXPECT_FALSE(groups.isSourceOKForGame(kGameWaterMargin));
    // The sizes of its four missing groups, 1332 + 2220 + 5196 + 14500 = 23248, divided by 1024,
    // which a float holds exactly.
    EXPECT_EQ(groups.getGameSourceSize(kGameShark), 22.703125f);
    EXPECT_EQ(engine::files::read("both.png"), "packaged");
    EXPECT_TRUE(std::filesystem::is_directory(documents.path("img_avatar")));
}

TEST_F(Resources, PicturesCaptionedInTheChosenLanguageWinAndOthersFallBackToThePlainOnes)
{
    assets.write("res_zoo/bet.png", "plain");
    assets.write("res_zoo/zh/bet.png", "chinese");
    assets.write("res_zoo/lion.png", "plain lion");
    documents.write("res_shz/spin.png", "plain spin");
    documents.write("res_shz/zh/spin.png", "downloaded chinese");
    groups.init("zh");
    EXPECT_EQ(engine::files::read("bet.png"), "chinese");
    EXPECT_EQ(engine::files::read("lion.png"), "plain lion");
    EXPECT_EQ(engine::files::read("spin.png"), "downloaded chinese");

    // Clears the paths of the first init(), where the zh folders came before the plain ones and
    // would still win.
    engine::files::setSearchPaths({});
    groups.init("");
    EXPECT_EQ(engine::files::read("bet.png"), "plain");
}

TEST_F(Resources, ADownloadedPictureInALanguageFolderIsSavedThere)
{
    server.publish("res_dn", 1, {{"a.png", "plain"}, {"zh/a.png", "chinese"}});
    download(loader);
    EXPECT_TRUE(loader.isComplete());
    EXPECT_EQ(documents.read("res_dn/zh/a.png"), "chinese");
}

TEST_F(Resources, GamesShareTheirCommonGroups)
{
    assets.write("res_cars/index", "");
    server.publish("res_zoo", 1, {{"lion.png", "lion"}});
    server.publish("res_zoo3d", 1, {{"lion.c3b", "model"}});
    groups.init("");
    // The game is listed twice, yet the index of each of its groups is requested once.
    RemoteConfig::Get()->setGameAccess({kGameCars, kGameCars});
    groups.preLoadSource();
    EXPECT_THAT(server.takeRequests(), ElementsAre("res_zoo/index", "res_zoo3d/index"));

    download(groups.getLoader("res_zoo"));
    // One group is complete but the other was never started, so the game is neither ready nor
    // loading.
    EXPECT_FALSE(groups.isSourceLoadingForGame(kGameCars) || groups.isSourceOKForGame(kGameCars));
    EXPECT_EQ(groups.getGameSourceSize(kGameShark), (2220 + 5196 + 14500) / 1024.0f);
    EXPECT_EQ(engine::files::read("lion.png"), "lion");

    download(groups.getLoader("res_zoo3d"));
    // Loading asks whether the missing groups have been started, and a finished one still counts,
    // so both answers are true at once.
    EXPECT_TRUE(groups.isSourceLoadingForGame(kGameCars) && groups.isSourceOKForGame(kGameCars));
    EXPECT_FALSE(groups.isSourceOKForGame(kGameShark) || groups.isSourceOKForTickets(0));
}
