// Peers of many addresses that ask the gate for a large file and never read it: a player on another address is still
// answered at once, another still gets the whole file however little it takes in at a time, and the gate gives the
// peers up by their answers' deadlines. Figures go to standard output.

#include "Crowd.h"

#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <thread>

using namespace testing;
using namespace crowd;
using namespace std::chrono_literals;

namespace {

constexpr size_t kFileBytes = 1400 << 10;
constexpr const char* kFileRequest = "GET /resources/res_big/big.png HTTP/1.1\r\nHost: gate\r\n\r\n";
constexpr int kReadChunk = 1 << 10;
/// Past the deadlines, for the workers to have made every answer and the gate's thread to have got round to them, on
/// a busy machine or under a sanitizer; the peers are given up long before on a quiet one.
constexpr auto kGrace = 20s;
constexpr auto kCheckEvery = 100ms;

/// Asks for the file with a small window, as a phone on a poor network might.
int askForTheFile(const std::string& source, const std::string& gate)
{
    const int connection = gateSocketFrom(source, gate, kSmallWindow);
    send(connection, kFileRequest, strlen(kFileRequest), MSG_NOSIGNAL);
    return connection;
}

/// A peer that reads nothing sees only a reset or an end, which come whatever it has not read.
bool closedByTheGate(int socket)
{
    pollfd hungUp{socket, POLLRDHUP, 0};
    return poll(&hungUp, 1, 0) == 1 && hungUp.revents != 0;
}

/// All that the gate sent, a little at a time, until it closed; empty if it went quiet for longer than a player waits.
std::string readAll(int socket)
{
    std::string answer;
    std::array<char, kReadChunk> bytes;
    for (pollfd readable{socket, POLLIN, 0}; poll(&readable, 1, int(kPatience / 1ms)) == 1;) {
        const ssize_t count = recv(socket, bytes.data(), bytes.size(), 0);
        if (count <= 0)
            return answer;
        answer.append(bytes.data(), size_t(count));
    }
    return "";
}

} // namespace

TEST(CrowdedReaders, PeersThatNeverReadALargeAnswerHoldNoPlayerWaitingAndGoByTheirDeadline)
{
    constexpr int kAddresses = 64;
    constexpr int kEach = 4;
    TempFolder folder;
    std::filesystem::create_directories(folder.path("assets"));
    std::filesystem::create_directory_symlink(GAMEHALL_ASSET_SOURCES "/gate", folder.path("assets/gate"));
    folder.write("assets/res_big/index", "1\nbig.png digest\n");
    std::string file(kFileBytes, '\0');
    for (size_t i = 0; i < file.size(); ++i)
        file[i] = char(i * 7 % 251);
    folder.write("assets/res_big/big.png", file);

    // Each deadline on its own: the one for the whole answer, and the pause.
    const struct {
        std::chrono::seconds pause;
        std::chrono::seconds whole;
    } deadlines[] = {{30s, 2s}, {1s, 30s}};
    for (const auto& [pause, whole] : deadlines) {
        server::Limits limits;
        limits.answerPause = pause;
        limits.answerTime = whole;
        server::LocalServer server(
            {.dataFolder = folder.path("data"), .assetsFolder = folder.path("assets"), .limits = limits});
        const auto start = SteadyClock::now();
        std::vector<int> peers;
        for (int i = 0; i < kAddresses * kEach; ++i)
            peers.push_back(askForTheFile(attacker(i % kAddresses), server.address()));

        const std::optional<double> waited =
            gateAnswer(server.address(), "GET /words HTTP/1.1\r\nHost: gate\r\n\r\n", server::Gate::kOk);
        EXPECT_TRUE(waited) << "beside " << kAddresses << " x " << kEach << " peers that do not read";
        const int reader = askForTheFile(kPlayersAddress, server.address());
        const std::string answer = readAll(reader);
        close(reader);
        EXPECT_TRUE(answer.ends_with("\r\n\r\n" + file)) << answer.size() << " bytes";

        const auto givenUpBy = start + std::min(pause, whole) + kGrace;
        while (SteadyClock::now() < givenUpBy && !std::ranges::all_of(peers, closedByTheGate))
            std::this_thread::sleep_for(kCheckEvery);
        const auto open = std::ranges::count_if(peers, std::not_fn(closedByTheGate));
        std::cout << "  a player's request beside " << kAddresses << " x " << kEach << " peers that do not read, with "
                  << pause.count() << " s of pause and " << whole.count()
                  << " s for a whole answer: " << waited.value_or(-1) << " ms; peers still open after "
                  << millisecondsSince(start) << " ms: " << open << '\n';
        EXPECT_EQ(open, 0);
        for (const int peer : peers)
            close(peer);
    }
}
