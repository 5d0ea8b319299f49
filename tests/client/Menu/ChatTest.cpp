#include "Data/ChatMng.h"
#include "Menu/ChatSend.h"
#include "Protocol/ChatMessages.h"
#include "support/FakeServer.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

class Chat : public SceneFixture {
protected:
    void send(const std::string& text)
    {
        mSend->input()->setText(text);
        mSend->sendMsg();
        wait(0.1f);
    }

    size_t ownLines() const { return mHub.chat().caches[size_t(mHub.chat().channel)].size(); }

    FakeServer mServer;
    engine::WeakRef<ChatSend> mSend = show(new ChatSend);
};

} // namespace

TEST_F(Chat, TheFrameStatisticsCommandTogglesThemAndLeavesNoTrace)
{
    engine::Application& application = engine::Application::get();
    ASSERT_FALSE(application.areStatsShown());
    send("#$fps");
    EXPECT_TRUE(application.areStatsShown());
    send("#$fps");
    EXPECT_FALSE(application.areStatsShown());
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
    EXPECT_EQ(ownLines(), 0u);
    EXPECT_THAT(mSend->input()->text(), IsEmpty());

    send("#$fps please");
    EXPECT_EQ(mServer.take<req_chat>().text, "#$fps please");
    EXPECT_FALSE(application.areStatsShown());
}
