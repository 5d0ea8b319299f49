/*
 * Follows chat lines from the request to the notices that other clients receive: who hears them,
 * how the text is cut, trimmed and masked, and when a line is refused. The reply's result and the
 * notices are checked apart, since a refused line must also reach nobody. Pending messages are
 * dropped first wherever an older notice could be mistaken for the new one.
 */
#include "ServerTest.h"

#include "Protocol/ChatMessages.h"
#include "Protocol/PlayerText.h"

namespace {

constexpr uint8_t kWorld = 1;
constexpr uint8_t kLocal = 2;

uint8_t say(TestClient& client, uint8_t channel, const std::string& text)
{
    return client.ask<req_chat, res_chat>(channel, text).result;
}

} // namespace

class Chat : public ServerTest {
protected:
    const server::ChatRules& rules() { return mServer.controls().chat; }
};

TEST_F(Chat, TheWorldHearsEveryLineAndARoomItsOwn)
{
    TestClient& speaker = tourist("speaker");
    TestClient& inLobby = tourist("lobby");
    TestClient& inRoom = tourist("room");
    inRoom.enterRoom(kGameCars);
    for (TestClient* client : {&speaker, &inLobby, &inRoom})
        client->forgetPending();

    EXPECT_EQ(say(speaker, kWorld, "hello"), kResultOk);
    for (TestClient* client : {&speaker, &inLobby, &inRoom}) {
        const ntf_chat line = client->take<ntf_chat>();
        EXPECT_EQ(line.senderId, speaker.id);
        EXPECT_EQ(line.text, "hello");
        EXPECT_EQ(line.channel, kWorld);
    }

    EXPECT_EQ(say(speaker, kLocal, "lobby only"), kResultOk);
    EXPECT_EQ(speaker.take<ntf_chat>().text, "lobby only");
    EXPECT_EQ(inLobby.take<ntf_chat>().text, "lobby only");
    // The room's client has already taken the world's line, so any notice still pending would be
    // the lobby's line leaking into the room.
    EXPECT_EQ(std::ranges::count(inRoom.pendingIds(), ntf_chat::kId), 0);
}

TEST_F(Chat, LinesAreCutMaskedAndRefusedWhenOutOfBounds)
{
    TestClient& speaker = tourist();
    speaker.forgetPending();
    EXPECT_EQ(say(speaker, kWorld, std::string(141, 'a')), kResultOk);
    EXPECT_EQ(speaker.take<ntf_chat>().text, std::string(140, 'a'));
    // The family is five code points joined into one character. Only one of them would fit after
    // 139 letters, so the whole character goes rather than a part of it.
    EXPECT_EQ(say(speaker, kWorld, std::string(139, 'a') + "\U0001f468\u200d\U0001f469\u200d\U0001f467"), kResultOk);
    EXPECT_EQ(speaker.take<ntf_chat>().text, std::string(139, 'a'));
    EXPECT_EQ(say(speaker, kWorld, "you SHIT head"), kResultOk);
    EXPECT_EQ(speaker.take<ntf_chat>().text, "you **** head");
    // As a reader reads it: fullwidth, and with a Cyrillic letter.
    EXPECT_EQ(say(speaker, kWorld, "\uff33\uff28\uff29\uff34 and s\u04bbit"), kResultOk);
    EXPECT_EQ(speaker.take<ntf_chat>().text, "**** and ****");

    EXPECT_NE(say(speaker, 0, "nowhere"), kResultOk);
    EXPECT_NE(say(speaker, 3, "nowhere"), kResultOk);
    EXPECT_NE(say(speaker, kWorld, ""), kResultOk);
    EXPECT_EQ(std::ranges::count(speaker.pendingIds(), ntf_chat::kId), 0);
}

TEST_F(Chat, ALineGoesOutWithoutTheSpacesAtItsEndsAndWithItsEmoji)
{
    TestClient& speaker = tourist();
    speaker.forgetPending();
    const struct {
        std::string typed;
        // The joiner and the variation selector inside an emoji have to survive, while the
        // zero-width space tested after the loop gets the whole line refused.
        std::string heard;
    } lines[] = {
        {"gg ", "gg"},
        {"\u3000well played\u00a0 ", "well played"},
        {"I \u2764\ufe0f it", "I \u2764\ufe0f it"},
        {"\U0001f3f3\ufe0f\u200d\U0001f308 ", "\U0001f3f3\ufe0f\u200d\U0001f308"},
    };
    for (const auto& line : lines) {
        ASSERT_EQ(say(speaker, kWorld, line.typed), kResultOk) << line.typed;
        EXPECT_EQ(speaker.take<ntf_chat>().text, line.heard);
    }
    EXPECT_EQ(say(speaker, kWorld, " \u3000 "), PlayerText::kBlank);
    EXPECT_EQ(say(speaker, kWorld, "gg\u200b "), PlayerText::kInvisibleCharacter);
    EXPECT_EQ(std::ranges::count(speaker.pendingIds(), ntf_chat::kId), 0);
}

TEST_F(Chat, ALineIsJudgedAsItGoesOutAfterTheCut)
{
    const std::string accent = "\u0301";
    // Gives one visible character of 1 + accents code points, so 139 accents just fit the limit of
    // 140.
    const auto accented = [&](size_t accents) {
        std::string letter = "a";
        for (size_t more = 0; more < accents; ++more)
            letter += accent;
        return letter;
    };
    // Gives count thumbs and count - 1 joiners, again one character: 70 make 139 code points and
    // fit, 71 make 141 and do not.
    const auto joinedThumbs = [](size_t count) {
        std::string thumbs = "\U0001f44d";
        for (size_t more = 1; more < count; ++more)
            thumbs += "\u200d\U0001f44d";
        return thumbs;
    };
    const std::string letters(137, 'a');
    const struct {
        std::string said;
        uint8_t result;
        std::string heard;
    } lines[] = {
        {accented(140), PlayerText::kBlank, ""}, // one character of 141 code points
        {accented(139), kResultOk, accented(139)},
        {joinedThumbs(71), PlayerText::kBlank, ""},
        {joinedThumbs(70), kResultOk, joinedThumbs(70)},
        {"hello " + accented(140), kResultOk, "hello"},
        {letters + "\u0645\u06cc\u200c\u062e\u0648", kResultOk, letters + "\u0645\u06cc"},
    };
    TestClient& speaker = tourist("speaker");
    TestClient& listener = tourist("listener");
    for (const auto& line : lines) {
        speaker.forgetPending();
        listener.forgetPending();
        // Lets the time window of the frequency limit run out, so that a refusal can only come
        // from the text.
        mClock.advanceSeconds(rules().freqLimitTime);
        // The casts make a failure print numbers, as a uint8_t would be printed as a character.
        ASSERT_EQ(int(say(speaker, kWorld, line.said)), int(line.result)) << line.said;
        if (line.result == kResultOk)
            EXPECT_EQ(listener.take<ntf_chat>().text, line.heard);
        else
            EXPECT_EQ(std::ranges::count(listener.pendingIds(), ntf_chat::kId), 0);
    }
}

TEST_F(Chat, ALineRepeatedOrSentTooOftenStopsGoingOut)
{
    TestClient& speaker = tourist();
    for (int sent = 0; sent < rules().sameLimit; ++sent)
        EXPECT_EQ(say(speaker, kWorld, "again"), kResultOk);
    EXPECT_NE(say(speaker, kWorld, "again"), kResultOk);
    EXPECT_EQ(say(speaker, kWorld, "something new"), kResultOk);

    for (int sent = rules().sameLimit + 1; sent < rules().freqLimit; ++sent)
        EXPECT_EQ(say(speaker, kWorld, "line " + std::to_string(sent)), kResultOk);
    EXPECT_NE(say(speaker, kWorld, "one too many"), kResultOk);
    mClock.advanceSeconds(rules().freqLimitTime);
    EXPECT_EQ(say(speaker, kWorld, "one too many"), kResultOk);
}
