/*
 * Works the server chooser by taps and typed text. The list is read from the document "servers",
 * one entry a line, and each entry is shown by its part from the slash on. A choice sets
 * mRemoteURL, which RemoteConfig::init() then loads from.
 */
#include "Config/ServerSelect.h"

#include "Config/RemoteConfig.h"
#include "support/SceneFixture.h"

using namespace engine;
using namespace testing;

namespace {

class Chooser : public SceneFixture {
protected:
    static constexpr int kZOrder = 7;

    void open()
    {
        RemoteConfig::Get()->k_server_ip = "game:1";
        // Notes the address from inside the callback, so it must be set before the callback runs.
        show(new ServerSelect([this] { mEvents.push_back(ServerSelect::mRemoteURL); }))->setZOrder(kZOrder);
        mScreen.step();
    }

    void add(bool confirmed, const std::string& text)
    {
        tap({100, 100});
        Zorv::Callbacks::OnInputResult(confirmed, text);
        mScreen.step();
    }
};

} // namespace

TEST_F(Chooser, TheChosenEntryIsWhereTheConfigurationComesFrom)
{
    // Only complete lines with a slash become entries: the blank line, "no-path" and the last
    // line, which lacks its line end, are left out.
    mDocuments.write("servers", "a:1/first.json\n\nno-path\nb:2/third.json\nc:3/unended");
    open();
    EXPECT_THAT(shownTexts(), ElementsAre("/first.json", "Delete", "/third.json", "Delete", "Add"));

    tap({333, 80});
    EXPECT_THAT(mEvents, ElementsAre("http://b:2/third.json"));
    EXPECT_THAT(shownTexts(), IsEmpty());

    mJava.serve("http://b:2/third.json", R"({"k_server_version": "9"})");
    RemoteConfig::Get()->init();
    EXPECT_EQ(RemoteConfig::Get()->k_server_version, "9");
}

TEST_F(Chooser, DeletingAndAddingSaveTheListAndRebuildInPlace)
{
    mDocuments.write("servers", "a/1\nb/2\n");
    open();

    tap({567, 50});
    EXPECT_EQ(mDocuments.read("servers"), "b/2\ngame:1\n");
    add(false, "cancelled/3");
    add(true, "d/4");
    EXPECT_EQ(mDocuments.read("servers"), "b/2\ngame:1\ngame:1\nd/4\n");
    EXPECT_THAT(shown<ServerSelect>(), ElementsAre(Property(&Node::zOrder, kZOrder)));

    tap({1000, 80});
    EXPECT_THAT(mEvents, ElementsAre("http://d/4"));
}

TEST_F(Chooser, StartsFromTheChannelsAndDropsTextThatComesAfterTheChoice)
{
    open();
    EXPECT_THAT(shownTexts(), Contains("/ceshi/2.json"));

    // The input is still open when the entry is chosen, so its text arrives late and must not
    // create the file.
    tap({100, 100});
    tap({333, 50});
    Zorv::Callbacks::OnInputResult(true, "late/1");
    mScreen.step();
    EXPECT_THAT(mEvents, ElementsAre(HasSubstr("/game/ios/")));
    EXPECT_FALSE(std::filesystem::exists(mDocuments.path("servers")));
}
