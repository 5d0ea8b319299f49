#include "ServerTest.h"

#include "Protocol/LoginMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/PlayerText.h"
#include "server/LocalServer.h"
#include "velk/Exception.h"

using namespace testing;
using Nicknames = ServerTest;

namespace {

constexpr uint8_t kTaken = res_change_nickname::kNameTaken;

uint8_t rename(TestClient& client, const std::string& name)
{
    return client.ask<req_change_nickname, res_change_nickname>(name).result;
}

PlayerDetailInfo cardOf(TestClient& asker, uint32_t uid)
{
    return asker.ask<req_get_player_detail_info, res_get_player_detail_info>(uid).player;
}

} // namespace

TEST_F(Nicknames, ANameThatLooksLikeAnothersIsTaken)
{
    for (const char* name : {"Alice", "Ann Lee", "\u00c9lodie", "BOB"})
        ASSERT_EQ(rename(tourist(name), name), kResultOk) << name;

    TestClient& eve = tourist("eve");
    const char* lookalikes[] = {
        "\uff21lice",         // fullwidth
        "\u0410lice",         // a Cyrillic capital
        "Alice\u2800",        // the blank braille pattern, which fonts draw as nothing
        "Ann  Lee",           // two spaces
        "E\u0301lodie",       // decomposed
        "\u00e9lodie",        // lower case
        "ALICE",              // upper case
        "AIice",              // a capital I for the l
        "\u0412\u041e\u0412", // Cyrillic capitals
        "\u00c9\u0301lodie",  // the accent twice
        "\u0391nn Lee",       // a Greek capital
    };
    for (const char* name : lookalikes)
        EXPECT_EQ(rename(eve, name), kTaken) << name;
    for (const char* blank : {"\u2800\u2800", "\ufffc"})
        EXPECT_EQ(rename(eve, blank), PlayerText::kBlank) << blank;

    // An accent shows, and other scripts are names of their own.
    EXPECT_EQ(rename(eve, "Elodie"), kResultOk);
    EXPECT_EQ(rename(tourist("zhang"), "\u5f20\u4f1f"), kResultOk);
    EXPECT_EQ(rename(tourist("li"), "\u674e\u5a1c"), kResultOk);
}

TEST_F(Nicknames, NamesThatOnlyShareKeysOfDifferentKindsAreTwo)
{
    const struct {
        const char* taken;
        const char* other;
        bool alsoTaken;
    } cases[] = {
        {"Ian", "Lan", false},
        {"Iona", "Lona", false},
        {"Lola", "Iola", false},
        {"IVY", "LVY", false},
        {"\u0393\u03b9\u03ac\u03bd\u03bd\u03b1", "\u03a5\u03b9\u03ac\u03bd\u03bd\u03b1", false},
        {"\u0413\u043e\u0448\u0430", "\u0423\u043e\u0448\u0430", false},
        {"\u738b\u9e43", "\u738b\u9e42", false},
        {"\u675c\u9e43", "\u675c\u9e42", false},
        {"\u062b\u0631\u06cc\u0627", "\u067e\u0631\u06cc\u0627", false},
        {"Jill", "Jil\u04cf", true}, // the palochka, which the font draws as an l
        {"Alice", "A\u04cfice", true},
    };
    for (const auto& c : cases)
        ASSERT_EQ(rename(tourist(c.taken), c.taken), kResultOk) << c.taken;
    // A player has one rename, so the others are asked about without one.
    const uint32_t newcomer = tourist("newcomer").id;
    mServer.withHall([&](server::Hall& hall) {
        for (const auto& c : cases)
            EXPECT_EQ(hall.storage().nicknames().isTaken(c.other, newcomer), c.alsoTaken) << c.taken << ", " << c.other;
    });
}

TEST_F(Nicknames, ANumberedNameIsItsOwnAccountsAlone)
{
    TestClient& ann = tourist("ann");
    ASSERT_EQ(cardOf(ann, ann.id).card.nickname.str(), "Player1001");
    // The next account's, which does not exist yet, however its digits are written.
    for (const char* name : {"Player1002", "PLAYER1002", "PIayer1OO2", "\u73a9\u5bb61002"})
        EXPECT_EQ(rename(ann, name), kTaken) << name;
    EXPECT_EQ(rename(ann, "Player01002"), kResultOk) << "which is no account's";

    // Nor does a registered player go by a numbered name that is not theirs.
    TestClient& visitor = connect();
    visitor.checkVersion();
    ASSERT_EQ((visitor.ask<req_rawreg, res_rawreg>("player1003", "secret1", "pad").result), kResultOk);
    const res_role_login registered = visitor.ask<req_raw_login, res_role_login>("player1003", "secret1", "pad");
    EXPECT_EQ(registered.nickname, "Player1002");

    TestClient& latest = tourist("latest");
    EXPECT_EQ(cardOf(latest, latest.id).card.nickname.str(), "Player1003");
    EXPECT_EQ(rename(tourist("bob"), "Player1001"), kTaken) << "though its account has another name now";
    EXPECT_EQ(rename(latest, "PLAYER1003"), kResultOk) << "its own";
}

TEST_F(Nicknames, TheNamesOfTheRobotsAndTheRegularsAreTaken)
{
    TestClient& ann = tourist("ann");
    for (const char* name : {"Lucky Ann", "lucky  ann", "Hugo", "\u041dUGO", "Mr. Ming"})
        EXPECT_EQ(rename(ann, name), kTaken) << name;
}

TEST_F(Nicknames, ANameIsLookedUpOnlyOnceItFits)
{
    ASSERT_EQ(rename(tourist("ann"), "Alice"), kResultOk);
    TestClient& bob = tourist("bob");
    EXPECT_EQ(rename(bob, "Alice\u200b\u200b\u200b\u200b"), server::kRefused) << "too wide";
    EXPECT_EQ(rename(bob, "Alice\u200b"), kTaken);
}

TEST_F(Nicknames, TheDatabaseHoldsNamesApartByItself)
{
    ASSERT_EQ(rename(tourist("ann"), "Alice"), kResultOk);
    const uint32_t bob = tourist("bob").id;
    EXPECT_THROW(mServer.withHall([&](server::Hall& hall) {
        server::Account account = hall.storage().findAccount(bob).value();
        account.nickname = "ALICE";
        hall.storage().save(account);
    }),
                 velk::Exception);
}
