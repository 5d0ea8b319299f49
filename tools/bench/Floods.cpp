/// An honest tourist's logins beside logged-in tourists that ask for the rankings without end and never read their
/// replies: 16 addresses of 31 and 8 addresses of 16. This build's server beside another's, at the same time.

#include "Floods.h"

#include "Measure.h"
#include "ServerProcess.h"

#include "Protocol/LobbyMessages.h"
#include "TestClient.h"
#include "support/TempFolder.h"

#include <sys/socket.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace bench {
namespace {

struct Crowd {
    int addresses;
    int each;
};
constexpr Crowd kCrowds[] = {{16, 31}, {8, 16}};

constexpr int kLoginTries = 6;
constexpr auto kRunUp = 3s;
constexpr auto kBetweenTries = 1s;
/// When nothing of the flood could be sent, the flooder waits this long before it tries again.
constexpr auto kFullPause = 1ms;
/// Rank requests in the flooder's round of bytes, which it sends over and over.
constexpr int kRequestsARound = 64;
constexpr uint8_t kCoinRanking = 1;
constexpr const char* kHonestAddress = "127.7.0.1";

using Clock = std::chrono::steady_clock;

std::string flooderAddress(int number)
{
    return "127.8.0." + std::to_string(number + 1);
}

std::vector<uint8_t> roundOfRequests()
{
    req_rank_list request;
    request.rankId = kCoinRanking;
    request.page = 1;
    std::array<uint8_t, kMaxRequestSize> frame;
    const size_t size = encodeFrame(request, frame);
    std::vector<uint8_t> bytes;
    for (int copy = 0; copy < kRequestsARound; ++copy)
        bytes.insert(bytes.end(), frame.begin(), frame.begin() + ptrdiff_t(size));
    return bytes;
}

/// One address's tourists, each logged in, then sending the round of requests again and again as fast as its
/// socket takes it. One that the server closes logs in again.
class Flooders {
public:
    Flooders(std::string server, int address, int count) : mServer(std::move(server)), mAddress(address)
    {
        for (int number = 0; number < count; ++number)
            mTourists.push_back({logIn(number), 0});
    }

    void run(const std::stop_token& stop)
    {
        static const std::vector<uint8_t> requests = roundOfRequests();
        while (!stop.stop_requested()) {
            bool sentAny = false;
            for (size_t number = 0; number < mTourists.size() && !stop.stop_requested(); ++number) {
                Tourist& tourist = mTourists[number];
                if (!tourist.client && !(tourist.client = logIn(int(number))))
                    continue;
                const ssize_t sent = send(tourist.client->descriptor(), requests.data() + tourist.offset,
                                          requests.size() - tourist.offset, MSG_DONTWAIT | MSG_NOSIGNAL);
                if (sent > 0) {
                    // The round holds whole frames, so going round keeps to their bounds.
                    tourist.offset = (tourist.offset + size_t(sent)) % requests.size();
                    sentAny = true;
                } else if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    tourist = {};
                }
            }
            if (!sentAny)
                std::this_thread::sleep_for(kFullPause);
        }
    }

private:
    struct Tourist {
        std::unique_ptr<TestClient> client;
        size_t offset = 0;
    };

    std::unique_ptr<TestClient> logIn(int number)
    try {
        const std::string address = flooderAddress(mAddress);
        auto client = std::make_unique<TestClient>(
            mServer, [] {}, address);
        client->logIn(address + " device " + std::to_string(number));
        return client;
    } catch (const std::runtime_error&) {
        return nullptr;
    }

    const std::string mServer;
    const int mAddress;
    std::vector<Tourist> mTourists;
};

/// From connecting to the login's answer, each time; none when it failed.
std::vector<std::optional<double>> honestLogins(const std::string& server)
{
    std::vector<std::optional<double>> logins;
    for (int attempt = 0; attempt < kLoginTries; ++attempt) {
        const auto start = Clock::now();
        try {
            TestClient client(
                server, [] {}, kHonestAddress);
            client.logIn("honest device");
            logins.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        } catch (const std::runtime_error&) {
            logins.emplace_back();
        }
        std::this_thread::sleep_for(kBetweenTries);
    }
    return logins;
}

std::vector<std::optional<double>> beside(const std::filesystem::path& program, const Crowd& crowd)
{
    TempFolder folder;
    ServerProcess process(program, folder.path());
    std::vector<std::unique_ptr<Flooders>> flooders;
    for (int address = 0; address < crowd.addresses; ++address)
        flooders.push_back(std::make_unique<Flooders>(process.address(), address, crowd.each));
    std::vector<std::jthread> threads;
    for (const auto& some : flooders)
        threads.emplace_back([&some](const std::stop_token& stop) { some->run(stop); });
    std::this_thread::sleep_for(kRunUp);
    std::vector<std::optional<double>> logins = honestLogins(process.address());
    for (std::jthread& thread : threads)
        thread.request_stop();
    threads.clear();
    return logins;
}

void reportLogins(const std::string& name, const std::vector<std::optional<double>>& logins)
{
    std::vector<double> seconds;
    for (const std::optional<double>& login : logins) {
        if (login)
            seconds.push_back(*login);
    }
    std::ranges::sort(seconds);
    report(name + "_in", double(seconds.size()));
    report(name + "_tried", double(logins.size()));
    report(name + "_median_s", seconds.empty() ? 0 : seconds[seconds.size() / 2]);
    report(name + "_longest_s", seconds.empty() ? 0 : seconds.back());
}

} // namespace

void besideFloods(const std::filesystem::path& baseline)
{
    for (const Crowd& crowd : kCrowds) {
        std::vector<std::optional<double>> theirs;
        std::jthread besideOurs([&] { theirs = beside(baseline, crowd); });
        const std::vector<std::optional<double>> ours = beside(ServerProcess::ours(), crowd);
        besideOurs.join();
        const std::string name =
            "logins_beside_" + std::to_string(crowd.addresses) + "x" + std::to_string(crowd.each) + "_flooders";
        reportLogins(name, ours);
        reportLogins(name + "_baseline", theirs);
    }
}

} // namespace bench
