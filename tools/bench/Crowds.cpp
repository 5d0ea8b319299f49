/// A player's password logins beside crowds of many addresses that take every place of a server: logged-in tourists
/// of 64 addresses that log in again whenever they are closed, and 16 addresses that hold 20 tourists each and
/// reconnect their other 12 places as soon as they close; and a player's gate requests and logins beside the crowds of
/// GateCrowds.cpp and Floods.cpp. This build's server beside another's, at the same time.

#include "Benchmarks.h"
#include "Floods.h"
#include "GateCrowds.h"
#include "Measure.h"
#include "ServerProcess.h"

#include "Protocol/LoginMessages.h"
#include "TestClient.h"
#include "support/TempFolder.h"
#include "velk/Exception.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace bench {
namespace {

constexpr int kTouristAddresses = 64;
constexpr int kTouristsEach = 8;
constexpr int kTouristTries = 6;
/// A player stays this long, and then leaves the crowd as long to take the place back.
constexpr auto kTouristStay = 5s;

constexpr int kChurnAddresses = 16;
constexpr int kChurnTouristsEach = 20;
constexpr int kChurnersEach = 12;
constexpr int kChurnTries = 12;
constexpr auto kChurnStay = 2s;
constexpr auto kBetweenChurnTries = 1s;
constexpr auto kChurnRunUp = 2s;
constexpr int kPollMilliseconds = 10;
constexpr size_t kReadSize = 4096;

constexpr const char* kPlayerAddress = "127.6.0.1";
constexpr const char* kAccount = "honest1";
constexpr const char* kPassword = "secret1";

using Clock = std::chrono::steady_clock;

std::string crowdAddress(int number)
{
    return "127.5." + std::to_string(number / 250) + "." + std::to_string(number % 250 + 1);
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Logged in, or null when the server closed the connection first.
std::unique_ptr<TestClient> tourist(const std::string& server, int address, int number)
try {
    auto client = std::make_unique<TestClient>(
        server, [] {}, crowdAddress(address));
    client->logIn(crowdAddress(address) + " device " + std::to_string(number));
    return client;
} catch (const std::runtime_error&) {
    return nullptr;
}

/// What the player's logins met.
struct Logins {
    int tried = 0;
    /// Answered, and not closed while it stayed.
    int in = 0;
    double longestSeconds = 0;

    /// From connecting to the answer.
    void tryOnce(const std::string& server, std::chrono::milliseconds stay)
    try {
        ++tried;
        const auto start = Clock::now();
        TestClient client(
            server, [] {}, kPlayerAddress);
        client.checkVersion();
        if (client.ask<req_raw_login, res_role_login>(kAccount, kPassword, "phone").result != kResultOk)
            return;
        const double waited = secondsSince(start);
        std::this_thread::sleep_for(stay);
        if (client.isClosed())
            return;
        ++in;
        longestSeconds = std::max(longestSeconds, waited);
    } catch (const std::runtime_error&) {
    }
};

/// A server of some build, with the player's account made before any crowd came.
class Subject {
public:
    explicit Subject(const std::filesystem::path& program) : mProcess(program, mFolder.path())
    {
        TestClient client(
            address(), [] {}, kPlayerAddress);
        client.checkVersion();
        if (client.ask<req_rawreg, res_rawreg>(kAccount, kPassword, "phone").result != kResultOk)
            throw velk::Exception("the player could not sign up");
    }

    const std::string& address() const { return mProcess.address(); }

private:
    TempFolder mFolder;
    ServerProcess mProcess;
};

Logins besideTourists(const Subject& subject)
{
    const std::string& server = subject.address();
    std::vector<std::unique_ptr<TestClient>> crowd(kTouristAddresses * kTouristsEach);
    for (size_t place = 0; place < crowd.size(); ++place)
        crowd[place] = tourist(server, int(place % kTouristAddresses), int(place));

    std::jthread comingBack([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (size_t place = 0; place < crowd.size() && !stop.stop_requested(); ++place) {
                if (!crowd[place] || crowd[place]->isClosed())
                    crowd[place] = tourist(server, int(place % kTouristAddresses), int(place));
            }
        }
    });
    Logins logins;
    for (int attempt = 0; attempt < kTouristTries; ++attempt) {
        logins.tryOnce(server, kTouristStay);
        std::this_thread::sleep_for(kTouristStay);
    }
    return logins;
}

int connectFrom(const std::string& server, const std::string& source)
{
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in self{AF_INET, 0, {inet_addr(source.c_str())}};
    const sockaddr_in peer{AF_INET, htons(server::kGamePort), {inet_addr(server.c_str())}};
    if (bind(connection, reinterpret_cast<const sockaddr*>(&self), sizeof self) != 0 ||
        connect(connection, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

/// Opens again each of its connections as soon as the server closes it, and counts how often it did.
void churn(const std::string& server, const std::stop_token& stop, std::atomic<long>& reconnections)
{
    std::vector<pollfd> connections;
    for (int churner = 0; churner < kChurnAddresses * kChurnersEach; ++churner)
        connections.push_back({connectFrom(server, crowdAddress(churner % kChurnAddresses)), POLLIN, 0});
    std::array<char, kReadSize> ignored;
    while (!stop.stop_requested()) {
        poll(connections.data(), connections.size(), kPollMilliseconds);
        for (size_t churner = 0; churner < connections.size(); ++churner) {
            pollfd& connection = connections[churner];
            const bool open = connection.fd >= 0 && !(connection.revents & (POLLIN | POLLHUP | POLLERR));
            if (open || (connection.fd >= 0 && recv(connection.fd, ignored.data(), ignored.size(), MSG_DONTWAIT) > 0))
                continue;
            close(connection.fd);
            connection.fd = connectFrom(server, crowdAddress(int(churner) % kChurnAddresses));
            ++reconnections;
        }
    }
    for (const pollfd& connection : connections)
        close(connection.fd);
}

struct Churned {
    Logins logins;
    double reconnectionsPerSecond = 0;
};

Churned besideChurn(const Subject& subject)
{
    std::vector<std::unique_ptr<TestClient>> held;
    for (int place = 0; place < kChurnAddresses * kChurnTouristsEach; ++place)
        held.push_back(tourist(subject.address(), place % kChurnAddresses, place));

    std::atomic<long> reconnections = 0;
    std::jthread churner([&](const std::stop_token& stop) { churn(subject.address(), stop, reconnections); });
    std::this_thread::sleep_for(kChurnRunUp);
    const auto start = Clock::now();
    const long before = reconnections;
    Churned churned;
    for (int attempt = 0; attempt < kChurnTries; ++attempt) {
        churned.logins.tryOnce(subject.address(), kChurnStay);
        std::this_thread::sleep_for(kBetweenChurnTries);
    }
    churned.reconnectionsPerSecond = double(reconnections - before) / secondsSince(start);
    return churned;
}

/// The crowds of both servers at once take some two thousand sockets.
void allowEveryOpenFile()
{
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void reportLogins(const std::string& name, const Logins& logins)
{
    report(name + "_in", logins.in);
    report(name + "_tried", logins.tried);
    report(name + "_longest_s", logins.longestSeconds);
}

} // namespace

void crowds()
{
    if (baselineServer.empty())
        throw velk::Exception("crowds measures this build's server beside another's: name its server with --baseline");
    allowEveryOpenFile();
    const auto sideBySide = [](auto attack, const Subject& ours, const Subject& theirs) {
        std::optional<decltype(attack(ours))> baseline;
        std::jthread beside([&] { baseline = attack(theirs); });
        const auto subject = attack(ours);
        beside.join();
        return std::pair(subject, *baseline);
    };
    {
        const Subject ours(ServerProcess::ours()), theirs(baselineServer);
        const auto [subject, baseline] = sideBySide(besideTourists, ours, theirs);
        reportLogins("logins_beside_tourists", subject);
        reportLogins("logins_beside_tourists_baseline", baseline);
    }
    const Subject ours(ServerProcess::ours()), theirs(baselineServer);
    const auto [subject, baseline] = sideBySide(besideChurn, ours, theirs);
    reportLogins("logins_beside_churn", subject.logins);
    reportLogins("logins_beside_churn_baseline", baseline.logins);
    report("churn_reconnections_per_s", subject.reconnectionsPerSecond);
    report("churn_reconnections_per_s_baseline", baseline.reconnectionsPerSecond);
    gateCrowds();
    besideFloods(baselineServer);
}

} // namespace bench
