/*
 * Drives the download scene from its push to its exit, with a screen that is stepped by hand and a
 * fake resource server. A test publishes groups, opens the scene over them and calls
 * expectToEndWith(), which checks that nothing was reported yet, lets a second pass and checks the
 * outcome. The callbacks append to one string, so a second call would show up as okok.
 */
#include "Config/MySceneLoading.h"
#include "support/Folders.h"

#include "AppDelegate.h"
#include "support/DocumentFolder.h"
#include "support/ResourceServer.h"
#include "support/Screen.h"

using namespace engine;

namespace {

class UpdateScene : public testing::Test {
protected:
    UpdateScene()
    {
        files::setAssetsFolder(packagedAssetsFolder());
        mDelegate->onLaunch();
        // The update scene is pushed on top of this empty one, which leaves a scene to return to.
        stage().replaceScene(new Scene);
        mScreen.step();
    }

    void open(const std::vector<std::string>& groups)
    {
        mScene = new MySceneLoading([this] { mOutcome += "ok"; }, [this] { mOutcome += "failed"; }, groups);
        stage().pushScene(mScene);
        mScreen.step();
    }

    /// Lets the downloads start and run to their end, all before the first poll.
    void download(const std::vector<std::string>& groups)
    {
        for (const std::string& group : groups)
            SourceMaper::Get()->getLoader(group).preLoad();
        open(groups);
        mScreen.wait(0.15f);
        // This waits on the loader without stepping the screen, so the scene has not yet noticed
        // that the downloads ended.
        for (const std::string& group : groups)
            ResourceServer::waitFor(SourceMaper::Get()->getLoader(group));
    }

    float shownProgress() const
    {
        for (const Node* child : mScene->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(child);
            // The bar is known by its texture, and its width against the full texture width is the
            // progress; -1 means that no bar was found.
            if (sprite && sprite->frame().texture->name() == "image_loading_progress_bar.png")
                return sprite->size().width / sprite->frame().texture->size().width;
        }
        return -1;
    }

    void expectToEndWith(const std::string& outcome)
    {
        EXPECT_EQ(mOutcome, "");
        EXPECT_EQ(stage().runningScene(), mScene.get());
        mScreen.wait(1);
        EXPECT_EQ(mOutcome, outcome);
        EXPECT_NE(stage().runningScene(), mScene.get());
    }

    DocumentFolder mDocuments;
    FakeJava mJava;
    ResourceServer mServer{mJava};
    std::unique_ptr<AppDelegate> mDelegate = createAppDelegate();
    Screen mScreen;
    // The reference keeps the scene alive after it has left the stage, so its progress bar can
    // still be read.
    Ref<MySceneLoading> mScene;
    std::string mOutcome;
};

} // namespace

TEST_F(UpdateScene, DownloadsEveryGroupThenCallsBackOnceAndLeaves)
{
    mServer.publish("one", 1, {{"a", "1"}, {"b", "2"}});
    mServer.publish("unchanged", 0, {});
    download({"one", "unchanged"});
    EXPECT_EQ(shownProgress(), 0);

    expectToEndWith("ok");
    EXPECT_EQ(shownProgress(), 1);
    EXPECT_EQ(mDocuments.read("one/b"), "2");
}

TEST_F(UpdateScene, FailsAtTheFirstGroupWithAnErrorAndCountsOnlyThoseBefore)
{
    for (const char* group : {"one", "two", "three"})
        mServer.publish(group, 1, {{"a", "1"}});
    // Group three downloads without error but comes after the failed one, so only group one counts
    // and the bar stops at a third.
    mServer.serve("two/a", {"corrupt"});
    download({"one", "two", "three"});

    expectToEndWith("failed");
    EXPECT_FLOAT_EQ(shownProgress(), 1.0f / 3);
}

TEST_F(UpdateScene, AGroupWhoseIndexWasNeverReadIsNotFinished)
{
    // Without download() nobody calls preLoad(), so the loader knows no files, and that must not
    // pass for a finished group.
    open({"one"});
    expectToEndWith("failed");
}

TEST_F(UpdateScene, SucceedsWithNothingToDownload)
{
    open({});
    expectToEndWith("ok");
}
