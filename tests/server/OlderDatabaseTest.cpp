#include "Protocol/PlayerMessages.h"
#include "TestClient.h"
#include "server/LocalServer.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/storage/Database.h"
#include "support/TempFolder.h"
#include "velk/Seed.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <list>

namespace {

constexpr uint8_t kTaken = res_change_nickname::kNameTaken;
/// More statements than any first open of the older database takes.
constexpr int kMostSteps = 2000;
constexpr int kOpened = 0;
constexpr int kOpenFailed = 1;

/// Accounts with the names that an older server stored, and those that they have once this one has opened them.
const struct {
    const char* device;
    const char* stored;
    bool chosen;
    const char* after;
} kAccounts[] = {
    {"ann", "Alice", true, "Alice"},
    {"bob", "\u0410lice", true, "Player1002"}, // reads as the older account's
    {"cid", "Player1004", true, "Player1003"}, // the numbered name of a younger account, which keeps it
    {"dan", "Player1004", false, "Player1004"},
    {"eve", "Lucky Ann", true, "Player1005"}, // a regular's
    {"fay", "\u2800\u2800", true, "Player1006"},
    {"gus", "ALICE", true, "Player1007"},
    {"hal", "Zo\u00eb", true, "Zo\u00eb"},
    {"ian", "Ian", true, "Ian"},
    {"jil", "Jill", true, "Jill"},
    {"kim", "Jil\u04cf", true, "Player1011"}, // with a palochka, which reads as an l now
};

/// Names that read as one of those kept, and one that no longer does.
constexpr const char* kLookalikes[] = {"alice", "A\u04cfice", "JILL", "\u0406an", "ZO\u00cb", "Player1002"};
constexpr const char* kFreeAgain = "Lan";

/// As an older server left its names: without keys, or with every key of the last version in one column.
enum class OlderKeys { None, InOneColumn };

/// A stepped server on a folder, with its tourists.
class Hall {
public:
    explicit Hall(const TempFolder& folder)
        : mServer({.dataFolder = folder.path(), .assetsFolder = GAMEHALL_ASSET_SOURCES, .stepped = true})
    {}

    TestClient& tourist(const std::string& deviceId)
    {
        TestClient& client = mClients.emplace_back(mServer.address(), [this] { mServer.poll(); });
        client.logIn(deviceId);
        return client;
    }

    void grant(const TestClient& client, ItemPair item)
    {
        mServer.withHall([&](server::Hall& hall) { server::grant(*hall.findOnline(client.id), item); });
    }

    static uint8_t rename(TestClient& client, const std::string& name)
    {
        return client.ask<req_change_nickname, res_change_nickname>(name).result;
    }

    static PlayerDetailInfo cardOf(TestClient& player)
    {
        return player.ask<req_get_player_detail_info, res_get_player_detail_info>(player.id).player;
    }

private:
    server::LocalServer mServer;
    std::list<TestClient> mClients;
};

void storeAsOlder(const TempFolder& folder, OlderKeys keys)
{
    {
        // Each has played, which stores the edition that a numbered name is in.
        Hall hall(folder);
        for (const auto& account : kAccounts)
            hall.grant(hall.tourist(account.device), {kItemScore, 1});
    }
    server::Database older(folder.path(server::kDatabaseFile), "PRAGMA foreign_keys = ON");
    older.run("DROP TABLE IF EXISTS name_keys");
    older.run("DROP TABLE IF EXISTS name_keying");
    uint32_t id = server::kFirstPlayerId;
    for (const auto& account : kAccounts) {
        older.run("UPDATE accounts SET nickname = ? WHERE id = ?", {account.stored, id});
        older.run("UPDATE profiles SET nickname_changed = ? WHERE player = ?", {int64_t(account.chosen), id++});
    }
    if (keys == OlderKeys::InOneColumn) {
        older.run("CREATE TABLE name_keys (key TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES accounts) "
                  "WITHOUT ROWID");
        // Those of Ian's, Jill's and Kim's names, of which "lan" held Ian's name apart from "Lan".
        older.run("INSERT INTO name_keys VALUES ('lan', ?1 + 8), ('ian', ?1 + 8), ('jill', ?1 + 9), ('jili', ?1 + 10)",
                  {int64_t(server::kFirstPlayerId)});
    }
    older.commit();
}

/// Each account goes by the name that it keeps, and nobody else can take that or a name that reads alike.
void expectEveryNameKeyed(const TempFolder& folder, const std::string& when)
{
    Hall hall(folder);
    for (const auto& account : kAccounts) {
        const PlayerDetailInfo card = Hall::cardOf(hall.tourist(account.device));
        EXPECT_EQ(card.card.nickname.str(), account.after) << account.device << when;
        EXPECT_EQ(card.nicknameChanged, account.chosen && std::string_view(account.after) == account.stored)
            << account.device << when;
    }
    TestClient& newcomer = hall.tourist("newcomer");
    for (const char* lookalike : kLookalikes)
        EXPECT_EQ(Hall::rename(newcomer, lookalike), kTaken) << lookalike << when;
    EXPECT_EQ(Hall::rename(newcomer, kFreeAgain), kResultOk) << when;
}

int gStepsLeft = 0;

int killAtStep(unsigned, void*, void*, void*)
{
    if (--gStepsLeft == 0)
        raise(SIGKILL);
    return 0;
}

int traceSteps(sqlite3* connection, char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, killAtStep, nullptr);
    return SQLITE_OK;
}

/// Opens a server on the folder in a process of its own, which is killed as the `step`th statement on its database
/// begins. False when the server opened before that.
bool killedOpening(const TempFolder& folder, int step)
{
    const pid_t child = fork();
    if (child == 0) {
        gStepsLeft = step;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceSteps));
        try {
            // Left open, since only the opening is counted.
            new server::LocalServer({.dataFolder = folder.path(), .assetsFolder = GAMEHALL_ASSET_SOURCES});
        } catch (...) {
            _exit(kOpenFailed);
        }
        _exit(kOpened);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kOpened) << "step " << step;
    return false;
}

void copyDatabase(const TempFolder& from, const TempFolder& to)
{
    for (const char* companion : {"", "-wal"}) {
        const std::string name = server::kDatabaseFile + std::string(companion);
        if (std::filesystem::exists(from.path(name)))
            std::filesystem::copy_file(from.path(name), to.path(name));
    }
}

} // namespace

class OlderDatabase : public testing::TestWithParam<OlderKeys> {
protected:
    OlderDatabase() { velk::Seed::fix(7); }
};

INSTANTIATE_TEST_SUITE_P(Keys, OlderDatabase, testing::Values(OlderKeys::None, OlderKeys::InOneColumn));

TEST_P(OlderDatabase, GivesEachNameToOneAccountAndLosesNone)
{
    const TempFolder folder;
    storeAsOlder(folder, GetParam());
    expectEveryNameKeyed(folder, "");
}

TEST_P(OlderDatabase, IsKeyedWholeHoweverItsFirstOpenEnds)
{
    const TempFolder older;
    storeAsOlder(older, GetParam());
    bool killed = true;
    int steps = 1;
    for (; killed && steps < kMostSteps; ++steps) {
        const TempFolder folder;
        copyDatabase(older, folder);
        killed = killedOpening(folder, steps);
        expectEveryNameKeyed(folder, " after a kill at step " + std::to_string(steps));
        if (HasFailure())
            return;
    }
    EXPECT_FALSE(killed) << "the opening took more steps than counted";
}
