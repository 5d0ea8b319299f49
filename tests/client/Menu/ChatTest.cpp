/*
 * Types lines into the chat box and checks what reaches the fake server, what stays in the box and
 * which reason is shown. The fixture's send() sets the text, triggers the sending and lets a
 * moment pass, so the tests can look at the outcome directly. A line may be caught as a local
 * command, trimmed, cut to length, refused before it is sent, or refused later by the server's
 * reply.
 */
#include "Data/ChatMng.h"
#include "Menu/ChatSend.h"
#include "Protocol/ChatMessages.h"
#include "Requests/Send.h"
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

    // The command has to be the whole line; with more text behind it, it is ordinary chat.
    send("#$fps please");
    EXPECT_EQ(mServer.take<req_chat>().text, "#$fps please");
    EXPECT_FALSE(application.areStatsShown());
}

TEST_F(Chat, ALineGoesWithoutTheSpacesAtItsEnds)
{
    // The second line starts with an ideographic space and ends with a no-break space, so trimming
    // has to know more than the ASCII space.
    for (const std::string typed : {"gg ", "\u3000gg\u00a0"}) {
        send(typed);
        EXPECT_EQ(mServer.take<req_chat>().text, "gg");
        EXPECT_THAT(mSend->input()->text(), IsEmpty());
    }
    // The invisible variation selector after the heart belongs to the emoji and has to survive.
    send("I \u2764\ufe0f it");
    EXPECT_EQ(mServer.take<req_chat>().text, "I \u2764\ufe0f it");
    mServer.forgetRequests();
    send("   ");
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
}

TEST_F(Chat, ARefusedLineStaysInTheBoxWithTheReason)
{
    send("gg\u200b");
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
    EXPECT_EQ(mSend->input()->text(), "gg\u200b");
    EXPECT_TRUE(showsText(TextMng::get("TextInvisibleCharacter")));
    EXPECT_EQ(ownLines(), 0u);

    constexpr uint8_t kTooMany = 4;
    send("well played");
    EXPECT_EQ(mServer.take<req_chat>().text, "well played");
    EXPECT_THAT(mSend->input()->text(), IsEmpty());
    // The box is already empty when the refusal arrives, so the line has to be kept somewhere
    // until then.
    mServer.deliver(Requests::make<res_chat>(kTooMany, 0, std::string()));
    wait(0.3f);
    EXPECT_EQ(mSend->input()->text(), "well played");
    EXPECT_TRUE(showsText(TextMng::getFmt("MenuChatSendFailed_D", kTooMany)));
}

TEST_F(Chat, ALineIsJudgedAsItGoesOutAfterTheCut)
{
    // One letter with 140 accents makes 141 code points that cannot be split, so the cut leaves
    // nothing to send.
    std::string longLetter = "a";
    for (int accent = 0; accent < 140; ++accent)
        longLetter += "\u0301";
    send(longLetter);
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
    EXPECT_EQ(mSend->input()->text(), longLetter);
    EXPECT_TRUE(showsText(TextMng::get("TextBlank")));

    send("hello " + longLetter);
    EXPECT_EQ(mServer.take<req_chat>().text, "hello");
    // 137 letters and two Persian ones make 139 code points. The joiner would be the 140th, but it
    // may not end a line and is dropped with what follows.
    const std::string letters(137, 'a');
    send(letters + "\u0645\u06cc\u200c\u062e\u0648");
    EXPECT_EQ(mServer.take<req_chat>().text, letters + "\u0645\u06cc");
}
