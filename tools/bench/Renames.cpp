/// Renames that are refused because the name is taken, on a server of 100,000 accounts: one player's, each answered
/// before the next is asked, and ten players of one address asking twenty each at once, while another player's
/// heartbeats wait behind them. This build's server beside another's, each on a copy of the same accounts.

#include "Benchmarks.h"
#include "Measure.h"
#include "ServerProcess.h"

#include "Protocol/CoreMessages.h"
#include "Protocol/PlayerMessages.h"
#include "TestClient.h"
#include "server/LocalServer.h"
#include "server/storage/Storage.h"
#include "support/TempFolder.h"
#include "velk/Exception.h"

#include <list>
#include <optional>
#include <thread>

namespace bench {
namespace {

constexpr int kAccounts = 100'000;
constexpr const char* kNameStem = "Star";
/// One of the accounts' names.
constexpr const char* kTakenName = "Star54321";
constexpr int kCrowd = 10;
constexpr int kRenamesEach = 20;
constexpr std::chrono::milliseconds kHeartbeatInterval(100);
/// Sources of the connections, which the server counts its limits by.
constexpr const char* kCrowdAddress = "127.0.0.2";
constexpr const char* kPlayerAddress = "127.0.0.3";

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// As a server from before names had keys of their own left them, so that this build's server keys them as it opens.
std::string seedAccounts(const TempFolder& folder)
{
    const std::string path = folder.path("accounts.sqlite");
    {
        server::Storage storage(path, {});
        for (int number = 0; number < kAccounts; ++number) {
            server::Account account = storage.createAccount("seed", 0);
            account.nickname = kNameStem + std::to_string(number);
            storage.save(account);
        }
        storage.commit();
    }
    const server::Database older(path, "DROP TABLE name_keys");
    return path;
}

/// A server on a copy of the accounts.
class Subject {
public:
    Subject(const std::filesystem::path& program, const std::string& accounts)
    {
        std::filesystem::copy_file(accounts, mFolder.path(server::kDatabaseFile));
        mProcess.emplace(program, mFolder.path());
    }

    const ServerProcess& process() const { return *mProcess; }

    TestClient& player(const char* source, const std::string& device)
    {
        TestClient& client = mClients.emplace_back(
            mProcess->address(), [] {}, source);
        client.logIn(device);
        return client;
    }

private:
    TempFolder mFolder;
    std::optional<ServerProcess> mProcess;
    std::list<TestClient> mClients;
};

double refusalMilliseconds(TestClient& client)
{
    const auto start = Clock::now();
    if (client.ask<req_change_nickname, res_change_nickname>(std::string(kTakenName)).result !=
        res_change_nickname::kNameTaken)
        throw velk::Exception("a rename to a name that is taken was not refused as taken");
    return Milliseconds(Clock::now() - start).count();
}

struct Crowding {
    double longestHeartbeatMilliseconds = 0;
    double answeredSeconds = 0;
};

Crowding crowd(Subject& subject)
{
    std::vector<TestClient*> crowd;
    for (int member = 0; member < kCrowd; ++member)
        crowd.push_back(&subject.player(kCrowdAddress, "crowd " + std::to_string(member)));
    TestClient& player = subject.player(kPlayerAddress, "player");

    Crowding crowding;
    std::jthread heartbeats([&](const std::stop_token& answered) {
        while (!answered.stop_requested()) {
            const auto start = Clock::now();
            player.ask<req_heartbeat, res_heartbeat>();
            crowding.longestHeartbeatMilliseconds =
                std::max(crowding.longestHeartbeatMilliseconds, Milliseconds(Clock::now() - start).count());
            std::this_thread::sleep_for(kHeartbeatInterval);
        }
    });
    const auto start = Clock::now();
    for (TestClient* member : crowd) {
        for (int rename = 0; rename < kRenamesEach; ++rename)
            member->send<req_change_nickname>(std::string(kTakenName));
    }
    for (TestClient* member : crowd) {
        for (int rename = 0; rename < kRenamesEach; ++rename)
            member->take<res_change_nickname>();
    }
    crowding.answeredSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    heartbeats.request_stop();
    heartbeats.join();
    return crowding;
}

} // namespace

void renames()
{
    if (baselineServer.empty())
        throw velk::Exception("renames measures this build's server beside another's: name its server with --baseline");
    const TempFolder folder;
    const std::string accounts = seedAccounts(folder);
    Subject ours(ServerProcess::ours(), accounts);
    Subject theirs(baselineServer, accounts);
    report("server_start_s", ours.process().startSeconds());
    report("server_start_s_baseline", theirs.process().startSeconds());

    TestClient& ourPlayer = ours.player(kPlayerAddress, "timer");
    TestClient& theirPlayer = theirs.player(kPlayerAddress, "timer");
    const Comparison refusal = compareMedians([&] { return refusalMilliseconds(ourPlayer); },
                                              [&] { return refusalMilliseconds(theirPlayer); });
    report("rename_refused_ms", refusal.subject);
    report("rename_refused_ms_baseline", refusal.baseline);

    const Crowding ourCrowding = crowd(ours);
    const Crowding theirCrowding = crowd(theirs);
    report("heartbeat_behind_renames_ms", ourCrowding.longestHeartbeatMilliseconds);
    report("heartbeat_behind_renames_ms_baseline", theirCrowding.longestHeartbeatMilliseconds);
    report("renames_answered_s", ourCrowding.answeredSeconds);
    report("renames_answered_s_baseline", theirCrowding.answeredSeconds);
}

} // namespace bench
