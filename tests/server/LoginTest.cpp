/*
 * Covers the ways into an account: version check, tourist login by device, registration with a
 * password, binding, and logins through stores. A connection has to pass the version check before
 * a login or registration can succeed, so the helpers open a fresh connection and verify it first.
 * Accounts are compared by player id, which shows whether two logins reach the same one. The last
 * fixture sets tight limits and checks how registrations that arrive together share one address's
 * allowance.
 */
#include "ServerTest.h"

#include "Protocol/CoreMessages.h"
#include "Protocol/LoginMessages.h"
#include "Protocol/PlayerMessages.h"

using namespace testing;
using Lines = std::vector<std::string>;

class Login : public ServerTest {
protected:
    // A new connection that has passed the version check but belongs to no account yet. Each call
    // opens another, so successive logins in a test don't meet on one connection.
    TestClient& visitor()
    {
        TestClient& client = connect();
        client.checkVersion();
        return client;
    }

    res_role_login logIn(const std::string& account, const std::string& password)
    {
        return visitor().ask<req_raw_login, res_role_login>(account, password, "phone");
    }
};

TEST_F(Login, NeedsTheVersionThatTheGateGave)
{
    TestClient& client = connect();
    // The refused version leaves the connection unverified, which is why the tourist login and the
    // registration after it fail as well.
    EXPECT_NE((client.ask<req_verify_version, res_verify_version>("0.9").result), kResultOk);
    EXPECT_EQ((client.ask<req_tourist_login, res_role_login>("phone").result), res_role_login::kVersionError);
    EXPECT_NE((client.ask<req_rawreg, res_rawreg>("amelia", "secret1", "phone").result), kResultOk);
}

TEST_F(Login, ATouristIsKnownByTheDeviceAndPlaysFromOneConnection)
{
    TestClient& first = tourist("phone");
    // The 5 extra points mark the account, so that the second login shows it reached the same
    // stored player and not a fresh one with the starting score.
    grant(first, {kItemScore, 5});
    EXPECT_NE(tourist("tablet").id, first.id);

    TestClient& second = tourist("phone");
    EXPECT_EQ(second.id, first.id);
    EXPECT_EQ(second.score(), kStartingScore + 5);
    // The older connection is told why before it is closed; the newer one takes over the account.
    EXPECT_EQ(first.take<ntf_interrupt_client>().kind, ntf_interrupt_client::kOffersRestart);
    EXPECT_TRUE(first.getsClosed());
}

TEST_F(Login, AnOwnAccountOpensOnlyToItsPassword)
{
    const auto signUp = [&](const char* account, const char* password) {
        return visitor().ask<req_rawreg, res_rawreg>(account, password, "phone").result;
    };
    EXPECT_EQ(signUp("amelia", "secret1"), kResultOk);
    // Account names are compared without regard to case, so this is the name just registered.
    EXPECT_EQ(signUp("AMELIA", "secret2"), res_rawreg::kAccountExists);
    // "short" has 5 characters, one fewer than "amelia". The next name has 12, yet a 13-character
    // name is accepted in another test, so this result also stands for names refused for something
    // other than their length.
    EXPECT_EQ(signUp("short", "secret1"), res_rawreg::kWrongLength);
    EXPECT_EQ(signUp("a' OR '1'='1", "secret1"), res_rawreg::kWrongLength);

    // A wrong password and an unknown account get the same answer, so this reply doesn't tell
    // which of the two was wrong.
    EXPECT_EQ(logIn("amelia", "secret2").result, res_role_login::kWrongCredentials);
    EXPECT_EQ(logIn("nobody", "secret1").result, res_role_login::kWrongCredentials);
    const res_role_login reply = logIn("amelia", "secret1");
    EXPECT_EQ(reply.result, kResultOk);
    EXPECT_EQ(reply.accountKind, res_role_login::kOwnAccount);

    // Finding the account name proves that the search reads the right bytes; without it, the
    // absence of the password and the device id would prove nothing.
    EXPECT_THAT(storedBytes(), AllOf(HasSubstr("amelia"), Not(HasSubstr("secret1")), Not(HasSubstr("phone"))));
}

TEST_F(Login, ARegisteredPlayerGoesByTheChosenNameWhereItFitsANickname)
{
    // Registers and then logs in, since the nickname comes with the login reply. The check is an
    // EXPECT because an ASSERT can't be used in a lambda that returns a value.
    const auto nicknameOf = [&](const char* account) {
        EXPECT_EQ((visitor().ask<req_rawreg, res_rawreg>(account, "secret1", "phone").result), kResultOk) << account;
        return logIn(account, "secret1").nickname;
    };
    EXPECT_EQ(nicknameOf("newbie77"), "newbie77");
    // Longer than a nickname may be, or another player's nickname whatever its case: a numbered one.
    EXPECT_THAT(nicknameOf("thirteenchars"), StartsWith("Player"));
    // The tourist takes the nickname first, in lower case, so that the registration of "TakenName"
    // differs from it by case alone.
    ASSERT_EQ((tourist("tablet").ask<req_change_nickname, res_change_nickname>(std::string("takenname")).result),
              kResultOk);
    EXPECT_THAT(nicknameOf("TakenName"), StartsWith("Player"));
}

TEST_F(Login, BindingMovesTheTouristsAccountBehindAPassword)
{
    const auto bind = [](TestClient& client, const char* account) {
        return client.ask<req_bind_tourist, res_bind_tourist>(account, "secret1").result;
    };
    TestClient& client = tourist("phone");
    EXPECT_EQ(bind(client, "amelia"), kResultOk);
    // An account can be bound once; a second name for it is refused.
    EXPECT_NE(bind(client, "beatrix"), kResultOk);

    // The device no longer leads to the bound account, so the same device id now starts a new
    // tourist. The old account is reached by name and password, under its unchanged id.
    TestClient& newcomer = tourist("phone");
    EXPECT_NE(newcomer.id, client.id);
    EXPECT_EQ(bind(newcomer, "amelia"), res_bind_tourist::kAccountExists);
    EXPECT_EQ(logIn("amelia", "secret1").playerId, client.id);
}

TEST_F(Login, AStoreAccountIsReachedOnlyWithItsWholeProof)
{
    const auto common = [&](Lines lines) { return visitor().ask<req_common_login, res_role_login>("phone", lines); };
    // The quote and dashes must be taken as plain text: the same three lines lead to the same id
    // twice, and a different last line does not.
    const uint32_t id = common({"MI", "user'--", "token"}).playerId;
    EXPECT_NE(id, 0u);
    EXPECT_EQ(common({"MI", "user'--", "token"}).playerId, id);
    EXPECT_NE(common({"MI", "user'--", "guess"}).playerId, id);
    EXPECT_NE(common({}).result, kResultOk);

    EXPECT_EQ((visitor().ask<req_pendra_login, res_role_login>("user", "token", "phone").result), kResultOk);
    const uint32_t touristId = tourist("phone").id;
    // The name given here equals the tourist's device id, yet must lead to an account of its own:
    // names from different kinds of login don't mix.
    EXPECT_THAT((visitor().ask<req_xy_login, res_role_login>("phone", "phone").playerId), Not(AnyOf(0u, touristId)));
}

/// An address one short of its new accounts, whose password checks wait after a wrong password.
class RegistrationsAtOnce : public ServerTest {
protected:
    static constexpr int kAllowance = 3;

    // With no free wrong passwords the first mistake already starts the delay, and equal first and
    // longest delays fix it at one minute.
    RegistrationsAtOnce()
        : ServerTest({.accountsPerAddress = kAllowance,
                      .freeWrongPasswords = 0,
                      .firstPasswordDelay = std::chrono::minutes(1),
                      .longestPasswordDelay = std::chrono::minutes(1)})
    {}

    // Sends the registration without waiting for the answer, so that many can be pending at once.
    // The caller takes the reply later.
    TestClient& registrant(int number)
    {
        TestClient& client = connect();
        client.checkVersion();
        client.send<req_rawreg>("newcomer" + std::to_string(number), "secret1", "device" + std::to_string(number));
        return client;
    }
};

TEST_F(RegistrationsAtOnce, OnlyAsManyPasswordsAreHashedAsTheAddressHasAccountsLeft)
{
    constexpr int kRegistrants = 28;
    // Uses up all but one of the allowance: with 3 allowed, made runs over 1 and 2. The numbers 29
    // and 30 keep these names clear of the 0 to 27 used below.
    for (int made = 1; made < kAllowance; ++made)
        ASSERT_EQ((registrant(kRegistrants + made).take<res_rawreg>().result), kResultOk);
    // One failed login puts the address under the delay, so the password of the next registration
    // waits instead of being hashed at once.
    TestClient& mistyper = connect();
    mistyper.checkVersion();
    ASSERT_EQ((mistyper.ask<req_raw_login, res_role_login>("nobody1", "secret1", "phone").result),
              res_role_login::kWrongCredentials);

    std::vector<TestClient*> registrants;
    for (int number = 0; number < kRegistrants; ++number)
        registrants.push_back(&registrant(number));
    std::vector<TestClient*> waiting;
    for (TestClient* client : registrants) {
        // The heartbeat's round trip lets a refusal that was already sent arrive, so an empty list
        // means that this registration is still waiting.
        client->ask<req_heartbeat, res_heartbeat>();
        const std::vector<res_rawreg> answers = client->takeAll<res_rawreg>();
        if (answers.empty())
            waiting.push_back(client);
        else
            EXPECT_EQ(answers.front().result, res_rawreg::kTooManyAccounts) << "refused before its hash";
    }
    ASSERT_EQ(waiting.size(), 1u) << "a password is hashed only for the one account left";

    // One second more than the delay, after which the waiting registration completes and takes the
    // last place.
    pass(61);
    EXPECT_EQ(waiting.front()->take<res_rawreg>().result, kResultOk);
    // Number 31 is a new name, so the refusal comes from the used-up allowance and not from a
    // duplicate.
    EXPECT_EQ(registrant(kRegistrants + kAllowance).take<res_rawreg>().result, res_rawreg::kTooManyAccounts);
}
