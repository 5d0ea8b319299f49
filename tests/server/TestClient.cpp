/*
 * Drives a server over a real TCP connection from the calling thread. Waiting goes through
 * waitUntil, which alternates the pump with one short read, so that a server stepped by the pump
 * can make progress. receive cuts the byte stream into whole frames and queues them; takeFrame
 * removes the first one with a given id and leaves the others, so replies and notices may
 * interleave. The calls for login, rooms and details are built on ask, and logIn comes before
 * detail, which sends the id stored there.
 */
#include "TestClient.h"

#include "Protocol/CasinoMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/LoginMessages.h"
#include "Protocol/PlayerMessages.h"
#include "server/Basics.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace {

constexpr std::chrono::seconds kPatience(60);

void require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::runtime_error(what);
}

} // namespace

TestClient::TestClient(const std::string& address, std::function<void()> pump, const std::string& source)
    : mSocket(socket(AF_INET, SOCK_STREAM, 0)), mPump(std::move(pump))
{
    const int on = 1;
    // Small requests go out at once instead of being held back until earlier data is acknowledged.
    setsockopt(mSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (!source.empty()) {
        // Port 0 lets the system pick the port; only the address is fixed.
        const sockaddr_in self{AF_INET, 0, {inet_addr(source.c_str())}};
        require(bind(mSocket, reinterpret_cast<const sockaddr*>(&self), sizeof self) == 0, "cannot bind " + source);
    }
    const sockaddr_in peer{AF_INET, htons(server::kGamePort), {inet_addr(address.c_str())}};
    require(connect(mSocket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0, "cannot connect");
}

TestClient::~TestClient()
{
    close(mSocket);
}

// MSG_NOSIGNAL keeps a write to a connection that the server has closed from raising SIGPIPE,
// which would end the test program.
void TestClient::sendBytes(std::span<const uint8_t> bytes)
{
    ::send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

bool TestClient::receive()
{
    pollfd readable{mSocket, POLLIN};
    // Waits for 1 ms at most, so that waitUntil soon gets back to the pump.
    if (poll(&readable, 1, 1) <= 0)
        return false;
    std::array<uint8_t, kMaxFrameSize> buffer;
    const ssize_t count = recv(mSocket, buffer.data(), buffer.size(), 0);
    // 0 is an orderly end and -1 an error; both count as closed. The max below turns -1 into an
    // empty range.
    mClosed = count <= 0;
    mStream.insert(mStream.end(), buffer.begin(), buffer.begin() + std::max<ssize_t>(count, 0));

    // One read may bring half a frame or several. The length is read only once the header is
    // complete, and an unfinished rest stays for the next read.
    while (mStream.size() >= kFrameHeaderSize && mStream.size() >= readFrameLength(mStream.data())) {
        const auto end = mStream.begin() + readFrameLength(mStream.data());
        mFrames.emplace_back(mStream.begin(), end);
        mStream.erase(mStream.begin(), end);
    }
    return true;
}

bool TestClient::waitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition() && !mClosed && std::chrono::steady_clock::now() < deadline) {
        mPump();
        receive();
    }
    // Asked again, since the loop also ends on a closed connection or at the deadline.
    return condition();
}

std::vector<uint8_t> TestClient::takeFrame(uint16_t messageId)
{
    const auto find = [&] {
        return std::ranges::find(mFrames, messageId, [](const auto& frame) { return readFrameId(frame.data()); });
    };
    require(waitUntil([&] { return find() != mFrames.end(); }), "no message " + std::to_string(messageId) + " came");
    // Searched anew, because waitUntil hands back only a bool.
    const auto found = find();
    std::vector<uint8_t> frame = std::move(*found);
    mFrames.erase(found);
    return frame;
}

std::vector<uint16_t> TestClient::pendingIds()
{
    // The reply to the heartbeat follows whatever the server sent before it on this connection, so
    // once it is taken, those frames are in the queue.
    ask<req_heartbeat, res_heartbeat>();
    std::vector<uint16_t> ids;
    for (const auto& frame : mFrames)
        ids.push_back(readFrameId(frame.data()));
    return ids;
}

void TestClient::forgetPending()
{
    pendingIds();
    mFrames.clear();
}

bool TestClient::getsClosed()
{
    return waitUntil([this] { return mClosed; });
}

bool TestClient::isClosed()
{
    mPump();
    // A last frame, such as the reason for closing, may have come just before the end.
    while (receive() && !mClosed) {
    }
    return mClosed;
}

void TestClient::checkVersion(server::Edition edition)
{
    const auto reply = ask<req_verify_version, res_verify_version>(server::versionOf(edition));
    require(reply.result == kResultOk, "the version was refused");
}

void TestClient::logIn(const std::string& deviceId, server::Edition edition)
{
    checkVersion(edition);
    const auto reply = ask<req_tourist_login, res_role_login>(deviceId);
    require(reply.result == kResultOk, "the login was refused");
    id = reply.playerId;
}

void TestClient::enterRoom(GameKind game, uint8_t roomId)
{
    // The request needs the server's own type for the game, which only the list gives.
    const uint8_t type = ask<req_game_list, res_game_list>().games.at(game).serverGameType;
    require(ask<req_enter_game, res_enter_game>(type).result == kResultOk, "the game was refused");
    require(ask<req_enter_casino, res_enter_casino>(roomId).result == kResultOk, "the room was refused");
}

PlayerDetailInfo TestClient::detail()
{
    return ask<req_get_player_detail_info, res_get_player_detail_info>(id).player;
}
