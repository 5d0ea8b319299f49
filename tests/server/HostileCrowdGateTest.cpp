// What peers on many addresses can do together to the gate, and through it to the game: each test plays an attack
// from several loopback addresses, and shows that a player on another is still answered. Figures go to standard
// output.

#include "Crowd.h"
#include "DoomedServer.h"

#include "Protocol/LoginMessages.h"

#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

using namespace testing;
using namespace crowd;
using namespace std::chrono_literals;

namespace {

/// Peers that hold gate connections and never finish a request: some send nothing, some a head a byte a second,
/// some a whole head and then a body a byte a second. Whichever the gate closes comes back.
class SlowSenders {
public:
    SlowSenders(std::string gate, int addresses, int each) : mGate(std::move(gate))
    {
        for (int i = 0; i < addresses * each; ++i) {
            mSenders.push_back({-1, Kind(i % kKinds), attacker(i % addresses)});
            open(mSenders.back());
        }
    }

    ~SlowSenders()
    {
        for (const Sender& sender : mSenders)
            close(sender.socket);
    }

    SlowSenders(const SlowSenders&) = delete;
    SlowSenders& operator=(const SlowSenders&) = delete;

    /// One more byte from each, after a new connection for each that the gate has closed.
    void trickle()
    {
        for (const size_t index : closedByTheGate()) {
            close(mSenders[index].socket);
            open(mSenders[index]);
        }
        for (const Sender& sender : mSenders) {
            if (sender.kind != Kind::Silent)
                send(sender.socket, "a", 1, MSG_NOSIGNAL);
        }
    }

    /// Of the connections, those that the gate holds.
    size_t held() { return mSenders.size() - closedByTheGate().size(); }

private:
    enum class Kind { Silent, Head, Body };
    static constexpr int kKinds = 3;
    struct Sender {
        int socket;
        Kind kind;
        std::string address;
    };

    void open(Sender& sender) const
    {
        sender.socket = gateSocketFrom(sender.address, mGate);
        const std::string start =
            sender.kind == Kind::Head ? "GET /words HTTP/1.1\r\nX-Slow: "
            : sender.kind == Kind::Body
                ? "POST /avatars/upload.php HTTP/1.1\r\nHost: gate\r\nContent-Length: 60000\r\n\r\n"
                : "";
        send(sender.socket, start.data(), start.size(), MSG_NOSIGNAL);
    }

    /// Closed or answered, which is as good: no peer of these has a request that could be answered.
    std::vector<size_t> closedByTheGate()
    {
        std::vector<pollfd> sockets;
        for (const Sender& sender : mSenders)
            sockets.push_back({sender.socket, POLLIN, 0});
        poll(sockets.data(), sockets.size(), 0);
        std::vector<size_t> closed;
        for (size_t i = 0; i < sockets.size(); ++i) {
            if (sockets[i].revents != 0)
                closed.push_back(i);
        }
        return closed;
    }

    const std::string mGate;
    std::vector<Sender> mSenders;
};

} // namespace

TEST_F(CrowdedThreads, SlowSendersOfManyAddressesKeepNoPlayerWaitingAtTheGate)
{
    constexpr int kAddresses = 16;
    constexpr int kRounds = 5;
    const server::Limits limits;
    serve(limits);
    // As many as one address may have at the gate.
    const int each = int(limits.gateWorkersPerAddress + limits.gateWaitingPerAddress);
    SlowSenders senders(mServer->address(), kAddresses, each);

    // The client's own requests: its configuration, the word list and an avatar, here with a wrong signature.
    const struct {
        const char* request;
        int status;
    } requests[] = {
        {"GET /hrz/game/gplay1/hall.json HTTP/1.1\r\nHost: gate:2004\r\n\r\n", 200},
        {"GET /words HTTP/1.1\r\nHost: gate\r\n\r\n", 200},
        {"POST /avatars/upload.php HTTP/1.1\r\nHost: gate\r\nContent-Length: 34\r\n\r\n"
         "&uid=240100001&data=QUJD&key=wrong",
         403},
    };
    std::vector<double> waits;
    int asked = 0;
    for (int round = 0; round < kRounds; ++round) {
        senders.trickle();
        for (const auto& [request, status] : requests) {
            ++asked;
            const std::optional<double> waited = gateAnswer(mServer->address(), request, status);
            EXPECT_TRUE(waited) << "round " << round << ": " << request;
            waits.push_back(waited.value_or(std::chrono::milliseconds(kPatience).count()));
        }
        std::this_thread::sleep_for(1s);
    }
    const size_t held = senders.held();
    std::cout << "  a player's requests beside 16 addresses x " << each << " slow senders: slowest "
              << std::ranges::max(waits) << " ms (" << std::chrono::milliseconds(kPatience).count() << ": none), of "
              << asked << "; slow senders that the gate holds: " << held << '\n';
    // The attack was on.
    EXPECT_GE(held, limits.gateWorkers);
}

namespace {

struct OpenFiles {
    size_t used = 0;
    size_t limit = 0;
    size_t hardLimit = 0;
};

OpenFiles openFilesOf(pid_t process)
{
    OpenFiles files;
    const std::filesystem::path folder = "/proc/" + std::to_string(process);
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder / "fd"))
        ++files.used;
    std::ifstream limits(folder / "limits");
    for (std::string line; std::getline(limits, line);) {
        if (line.starts_with("Max open files"))
            std::istringstream(line.substr(line.find_first_of("0123456789"))) >> files.limit >> files.hardLimit;
    }
    return files;
}

} // namespace

TEST(CrowdedFiles, IdleGateSocketsLeaveTheGameTheFilesThatItNeeds)
{
    constexpr int kAddresses = 20;
    constexpr int kEach = 60;
    // What a session commonly starts with.
    constexpr rlim_t kFewFiles = 1024;
    rlimit ours{};
    getrlimit(RLIMIT_NOFILE, &ours);
    if (ours.rlim_max < 3 * kAddresses * kEach)
        GTEST_SKIP() << "the attack needs more open files than this machine gives a process";
    ours.rlim_cur = ours.rlim_max;
    setrlimit(RLIMIT_NOFILE, &ours);

    // A server that may raise its own limit, and one that cannot.
    for (const bool hardLimitToo : {false, true}) {
        const TempFolder folder;
        const DoomedServer server({.dataFolder = folder.path(), .assetsFolder = GAMEHALL_ASSET_SOURCES},
                                  [hardLimitToo] {
                                      rlimit few{};
                                      getrlimit(RLIMIT_NOFILE, &few);
                                      few.rlim_cur = kFewFiles;
                                      if (hardLimitToo)
                                          few.rlim_max = kFewFiles;
                                      setrlimit(RLIMIT_NOFILE, &few);
                                  });
        std::vector<int> idle;
        for (int i = 0; i < kAddresses * kEach; ++i)
            idle.push_back(gateSocketFrom(attacker(i % kAddresses), server.address()));
        // Time for the gate to take them in.
        std::this_thread::sleep_for(500ms);

        TestClient player(
            server.address(), [] {}, kPlayersAddress);
        player.send<req_verify_version>(server::versionOf(server::Edition::Overseas));
        pollfd readable{player.descriptor(), POLLIN, 0};
        const bool answered = poll(&readable, 1, int(std::chrono::milliseconds(kPatience).count())) > 0;
        const OpenFiles files = openFilesOf(server.process());
        std::cout << "  a server started with " << kFewFiles << (hardLimitToo ? " files at most" : " files")
                  << ", beside 1,200 idle gate sockets: " << files.used << " of " << files.limit
                  << " open; the game answered: " << (answered ? "yes" : "no") << '\n';
        EXPECT_TRUE(answered);
        EXPECT_EQ(files.limit, files.hardLimit) << "the server raises its limit as far as it may";
        // With room for every place in the game.
        EXPECT_LE(files.used + server::Limits().connections, files.limit);
        for (const int socket : idle)
            close(socket);
    }
}
