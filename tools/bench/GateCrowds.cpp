#include "GateCrowds.h"

#include "Benchmarks.h"
#include "Measure.h"
#include "ServerProcess.h"

#include "support/TempFolder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

/// The overseas edition's gate.
constexpr uint16_t kGatePort = 2004;
constexpr const char* kFileRequest = "GET /resources/res_yzm/yzm_win_full.png HTTP/1.1\r\nHost: gate\r\n\r\n";
constexpr const char* kPlayerRequest = "GET /words HTTP/1.1\r\nHost: gate\r\n\r\n";
constexpr const char* kPlayerAddress = "127.6.0.2";

/// As a real network's segments, and a receive buffer that takes in little of an answer: on loopback's own, the
/// kernel takes in a whole answer at once.
constexpr int kSegment = 1460;
constexpr int kReceiveBuffer = 4 << 10;

/// How long the player goes on asking, once the crowd has begun.
constexpr auto kAsking = 60s;
constexpr auto kRunUp = 1s;
constexpr auto kBetweenRequests = 500ms;
/// Past this, the player's request counts as unanswered.
constexpr auto kPatience = 30s;
/// What a client waits for an answer to begin.
constexpr auto kClientsWait = 5s;
/// A peer that has read nothing asks again after as long as a client waits for a stalled download.
constexpr auto kAskAgainAfter = 10s;
constexpr size_t kSlowReadBytes = 32 << 10;
constexpr auto kSlowReadEvery = 2s;
constexpr int kPollMilliseconds = 10;

struct Crowd {
    const char* name;
    int addresses;
    int each;
    bool reads;
};

constexpr Crowd kCrowds[] = {
    {"nonreaders_64x4", 64, 4, false}, {"nonreaders_128x2", 128, 2, false}, {"slow_readers_4x8", 4, 8, true}};

std::string peerAddress(int number)
{
    return "127.7." + std::to_string(number / 250) + "." + std::to_string(number % 250 + 1);
}

/// -1 when the gate cannot be reached.
int ask(const std::string& gate, const std::string& source, const char* request, bool smallWindow)
{
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (smallWindow) {
        setsockopt(connection, IPPROTO_TCP, TCP_MAXSEG, &kSegment, sizeof kSegment);
        setsockopt(connection, SOL_SOCKET, SO_RCVBUF, &kReceiveBuffer, sizeof kReceiveBuffer);
    }
    const sockaddr_in self{AF_INET, 0, {inet_addr(source.c_str())}};
    const sockaddr_in peer{AF_INET, htons(kGatePort), {inet_addr(gate.c_str())}};
    if (bind(connection, reinterpret_cast<const sockaddr*>(&self), sizeof self) != 0 ||
        connect(connection, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 ||
        send(connection, request, strlen(request), MSG_NOSIGNAL) < 0) {
        close(connection);
        return -1;
    }
    return connection;
}

struct Peer {
    int socket = -1;
    Clock::time_point asked;
    Clock::time_point nextRead;
};

/// Whether it is still worth keeping: a slow reader takes in its share of what has come.
bool goesOn(const Crowd& crowd, Peer& peer, short events, Clock::time_point now)
{
    if (peer.socket < 0 || (events & (POLLHUP | POLLERR)) != 0)
        return false;
    if (!crowd.reads)
        return now - peer.asked < kAskAgainAfter;
    if (now < peer.nextRead)
        return true;
    peer.nextRead = now + kSlowReadEvery;
    std::array<char, kSlowReadBytes> bytes;
    for (size_t read = 0; read < kSlowReadBytes;) {
        const ssize_t count = recv(peer.socket, bytes.data(), kSlowReadBytes - read, MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
            return false;
        if (count < 0)
            return true;
        read += size_t(count);
    }
    return true;
}

/// Each peer asks again once the gate has closed its connection, or, if it does not read, after a while.
void keepUp(const std::string& gate, const Crowd& crowd, const std::stop_token& stop)
{
    std::vector<Peer> peers(size_t(crowd.addresses * crowd.each));
    std::vector<pollfd> sockets(peers.size());
    while (!stop.stop_requested()) {
        for (size_t i = 0; i < peers.size(); ++i)
            sockets[i] = {peers[i].socket, POLLRDHUP, 0};
        poll(sockets.data(), sockets.size(), kPollMilliseconds);
        const auto now = Clock::now();
        for (size_t i = 0; i < peers.size() && !stop.stop_requested(); ++i) {
            if (goesOn(crowd, peers[i], sockets[i].revents, now))
                continue;
            close(peers[i].socket);
            peers[i] = {ask(gate, peerAddress(int(i) % crowd.addresses), kFileRequest, true), now, now};
        }
    }
    for (const Peer& peer : peers)
        close(peer.socket);
}

/// Seconds until the gate began its answer to the player, or the patience.
double playersWait(const std::string& gate)
{
    const auto start = Clock::now();
    const int connection = ask(gate, kPlayerAddress, kPlayerRequest, false);
    std::array<char, sizeof "HTTP/1.1 200"> head{};
    pollfd readable{connection, POLLIN, 0};
    const bool answered = connection >= 0 && poll(&readable, 1, int(kPatience / 1ms)) == 1 &&
                          recv(connection, head.data(), head.size() - 1, MSG_WAITALL) == ssize_t(head.size() - 1) &&
                          std::string_view(head.data()) == "HTTP/1.1 200";
    close(connection);
    return answered ? std::chrono::duration<double>(Clock::now() - start).count()
                    : std::chrono::duration<double>(kPatience).count();
}

struct Waits {
    std::vector<double> seconds;
    double peakMegabytes = 0;
};

/// The gate's largest resident size, so far.
double peakMegabytes(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}

Waits besideCrowd(const std::filesystem::path& program, const Crowd& crowd)
{
    const TempFolder folder;
    const ServerProcess server(program, folder.path());
    std::jthread peers([&](const std::stop_token& stop) { keepUp(server.address(), crowd, stop); });
    std::this_thread::sleep_for(kRunUp);
    Waits waits;
    for (const auto end = Clock::now() + kAsking; Clock::now() < end;) {
        waits.seconds.push_back(playersWait(server.address()));
        std::this_thread::sleep_for(kBetweenRequests);
    }
    waits.peakMegabytes = peakMegabytes(server.process());
    return waits;
}

void reportWaits(const std::string& name, Waits waits)
{
    std::ranges::sort(waits.seconds);
    const double clientsWait = std::chrono::duration<double>(kClientsWait).count();
    report(name + "_asked", double(waits.seconds.size()));
    report(name + "_over_5s", double(std::ranges::count_if(waits.seconds, [&](double s) { return s > clientsWait; })));
    report(name + "_median_s", waits.seconds[waits.seconds.size() / 2]);
    report(name + "_longest_s", waits.seconds.back());
    report(name + "_peak_rss_mb", waits.peakMegabytes);
}

} // namespace

void gateCrowds()
{
    for (const Crowd& crowd : kCrowds) {
        std::optional<Waits> baseline;
        std::jthread beside([&] { baseline = besideCrowd(baselineServer, crowd); });
        const Waits subject = besideCrowd(ServerProcess::ours(), crowd);
        beside.join();
        const std::string name = std::string("gate_beside_") + crowd.name;
        reportWaits(name, subject);
        reportWaits(name + "_baseline", *baseline);
    }
}

} // namespace bench
