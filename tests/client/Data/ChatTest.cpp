/*
 * Passes chat lines through the send filter and checks the text that comes out, including the
 * reason put in front of a refused line. The filter and the send history are shared objects, so
 * each line depends on the ones sent before it and on the pauses of the fixture's clock between
 * them. The cache of received lines and the plain text of marquee messages are tested without that
 * fixture.
 */
#include "Config/ChatFilter.h"
#include "Config/Const.h"
#include "Data/ChatLocalCache.h"
#include "Data/ChatMng.h"
#include "Data/JsonString.h"
#include "support/ClientFixture.h"

namespace {

class Chatting : public ClientFixture {
protected:
    Chatting()
    {
        const std::string words = "darn..\n";
        std::vector<char> list(words.begin(), words.end());
        // The filter reads its list in scrambled form, so the plain word has to be put through the
        // decoder first.
        Const::Decoder(list.data(), list.size());
        ChatFilter::Get()->initialize(list);
    }

    /// The text that goes out or is shown, after a pause.
    std::string say(std::string text, int pauseSeconds = 20)
    {
        // The clock moves before the line is sent, so pauseSeconds is the gap since the previous
        // one. canSend changes the text in place: it masks, cuts, and prefixes the reason when it
        // refuses.
        mClock.advanceSeconds(pauseSeconds);
        const bool sent = ChatLocalCache::Get()->canSend(text);
        return sent ? text : "refused:" + text;
    }

    static std::string refused(const char* key, const std::string& text)
    {
        return "refused:" + TextMng::get(key) + text;
    }
};

} // namespace

TEST_F(Chatting, ALineIsMaskedAndCutByCharacters)
{
    // The masked word and its space take 5 characters and the 135 han characters fill the line to
    // 140. At three bytes each they make 405 bytes, so a limit in bytes would cut far earlier.
    std::string han;
    for (int i = 0; i < 135; ++i)
        han += "好";
    EXPECT_EQ(say("darn " + han + "too long"), "**** " + han);

    // A family is one character of five code points, which the cut at 140 would leave ending in a joiner.
    const std::string letters(139, 'a');
    EXPECT_EQ(say(letters + "\U0001f468\u200d\U0001f469\u200d\U0001f467"), letters);
}

TEST_F(Chatting, TheSixthBannedWordMutesForTenMinutes)
{
    for (const std::string number : {"1", "2", "3", "4", "5"})
        EXPECT_EQ(say("darn" + number), "****" + number);
    // A clean line after a quiet minute takes one hit back.
    EXPECT_EQ(say("sorry", 61), "sorry");
    // Five hits less the one taken back leave four, so this is the fifth and still goes out. The
    // next one is the sixth and mutes.
    EXPECT_EQ(say("darn6"), "****6");

    EXPECT_EQ(say("darn7"), refused("BannedMSGTips", "****7"));
    // The mute still holds at exactly 600 seconds and is over one second later.
    EXPECT_EQ(say("hello", 600), refused("BannedMSGTips", "hello"));
    EXPECT_EQ(say("hello", 1), "hello");
}

TEST_F(Chatting, RefusedAttemptsCountTowardsTheFrequency)
{
    // The first two numbers allow two lines in 100 seconds.
    ChatLocalCache::Get()->setSendLimit(2, 100, 5, 300);
    EXPECT_EQ(say("a", 0), "a");
    EXPECT_EQ(say("b", 50), "b");
    // Line "a" is exactly 100 seconds old and still counts. One second later it has dropped out,
    // but the refused "c" has taken its place beside "b", so "d" is refused too. At 201 seconds
    // only "d" is left in the span, and "e" passes.
    EXPECT_EQ(say("c", 50), refused("SendTooFastToRest", "c"));
    EXPECT_EQ(say("d", 1), refused("SendTooFastToRest", "d"));
    EXPECT_EQ(say("e", 100), "e");
}

TEST_F(Chatting, RepeatsAreRecognisedThroughPadding)
{
    for (const std::string text : {"-- buy my gold --", "buy my gold", "++ buy my gold", "buy my gold!", "buy my gold"})
        EXPECT_EQ(say(text), text);
    // A line that merely shares its beginning with the repeated one is not a repeat.
    EXPECT_EQ(say("buy"), "buy");
    // The sixth repeat passes after 301 seconds of silence, but the next one, 20 seconds later, is
    // refused. The quiet spell lets a line through without forgetting the earlier repeats.
    EXPECT_EQ(say("buy my gold", 301), "buy my gold");
    EXPECT_EQ(say("buy my gold?"), refused("RepeatMSGTips", "buy my gold?"));
}

TEST(ChatCache, KeepsTheLatestLines)
{
    // The cache holds 64 lines, so the 65th pushes out id 1 and index 0 becomes id 2. The ids are
    // set after addNew has returned, so the lookup by id must see a value given to an entry
    // already stored.
    ChatCache cache;
    for (uint64_t id = 1; id <= 65; ++id)
        cache.addNew()->envelopeId = id;
    EXPECT_EQ(cache.getNtf(0)->envelopeId, 2u);
    EXPECT_EQ(cache.getNtf(63), cache.getNtfByEnvelopeId(65));
    EXPECT_FALSE(cache.getNtf(64));
    EXPECT_FALSE(cache.getNtfByEnvelopeId(1));
}

TEST(ChatMsgItem, AMarqueeShowsTheTextsOfItsRuns)
{
    JsonString built;
    built.start("FFFFFFFF", 20);
    // The caller escapes the text of a run. Here a quote, a backslash and a line break must come
    // back unchanged after parsing.
    built.push("FF0000FF", 20, JsonString::escape("\"A\\\n"), false);
    built.push("FFFFFFFF", 20, "B", true);

    // Entries that are not objects, or whose "t" is missing or not a string, are passed over. Text
    // that is not a JSON object is shown as it is, while an object without usable runs shows
    // nothing.
    const std::pair<std::string, std::string> cases[] = {{built.getString(), "\"A\\\nB"},
                                                         {R"({"d":[{"t":"A"},{},7,{"t":1},{"t":"B"}]})", "AB"},
                                                         {"plain", "plain"},
                                                         {"[1]", "[1]"},
                                                         {"{}", ""},
                                                         {R"({"d":1})", ""}};
    for (const auto& [stored, shown] : cases) {
        ChatMsgItem line;
        line.text = stored;
        EXPECT_EQ(line.getMsgText(), stored);
        line.kind = ChatMsgItem::Kind::Marquee;
        EXPECT_EQ(line.getMsgText(), shown);
    }
}
