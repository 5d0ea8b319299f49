/*
 * Plays a second player against the session's server, over a plain socket and without a client of
 * its own. Each action sends a request with `send` and blocks in `await` until the reply of the
 * wanted type arrives, throwing `Failure` on a refusal or on silence. Beneath that, `receive`
 * collects bytes in `mStream` and cuts them into whole frames in `mFrames`, where `await` looks
 * for its reply. Replies must be awaited in the order in which they arrive, because finding one
 * discards those before it.
 */
#include "Peer.h"

#include "Protocol/CasinoMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/LoginMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/PlayerMessages.h"
#include "server/LocalServer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace drive {
namespace {

/// As long as the client's own replies may take.
constexpr double kPatience = 5;

} // namespace

Peer::Peer(Session& session, const std::string& version) : mSession(session), mSocket(socket(AF_INET, SOCK_STREAM, 0))
{
    // Only the driver's own client is waited for between frames; the peer waits for its replies itself.
    session.server().overlookNextConnection();
    const int on = 1;
    // Sends small frames at once, where TCP might otherwise hold one back until the previous one
    // is acknowledged.
    setsockopt(mSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(server::kGamePort), {inet_addr(session.server().address().c_str())}};
    if (connect(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run for an object whose constructor throws, so the socket is
        // closed by hand.
        close(mSocket);
        throw Failure("the peer cannot reach the server");
    }
    req_verify_version check;
    check.version = version;
    send(check);
    req_tourist_login login;
    login.deviceId = kDevice;
    send(login);
    // Both requests are already on their way; the version's reply is awaited first, since awaiting
    // the login's would throw it away.
    if (await<res_verify_version>().result != kResultOk || await<res_role_login>().result != kResultOk) {
        close(mSocket);
        throw Failure("the server refused the peer's login");
    }
}

Peer::~Peer()
{
    close(mSocket);
}

// The value of `game` serves as an index into the server's list, which gives the type to ask for.
// The game has to be entered before the room, and `mInRoom` is set only when the server has
// accepted both.
void Peer::enter(GameKind game, uint8_t roomId)
{
    if (mInRoom)
        throw Failure("the peer is in a room already");
    send(req_game_list{});
    const res_game_list list = await<res_game_list>();
    if (size_t(game) >= list.games.size())
        throw Failure("the server lists no such game");
    req_enter_game entry;
    entry.serverGameType = list.games[size_t(game)].serverGameType;
    send(entry);
    if (await<res_enter_game>().result != kResultOk)
        throw Failure("the server refused the peer the game");
    req_enter_casino room;
    room.roomId = roomId;
    send(room);
    if (await<res_enter_casino>().result != kResultOk)
        throw Failure("the server refused the peer the room");
    mInRoom = true;
}

void Peer::leave()
{
    if (!mInRoom)
        throw Failure("the peer is in no room");
    // Undoes `enter` in reverse, the room before the game. The replies are awaited but their
    // results are not looked at.
    send(req_leave_casino{});
    await<res_leave_casino>();
    send(req_leave_game{});
    await<res_leave_game>();
    mInRoom = false;
}

void Peer::rename(const std::string& nickname)
{
    req_change_nickname change;
    change.nickname = nickname;
    send(change);
    if (const uint8_t result = await<res_change_nickname>().result; result != kResultOk)
        throw Failure("the server refused the peer the name \"" + nickname + "\" (" + std::to_string(result) + ")");
}

void Peer::write(uint32_t receiver, const std::string& text)
{
    req_private_msg letter;
    letter.receiverId = receiver;
    letter.text = text;
    send(letter);
    if (const uint8_t result = await<res_private_msg>().result; result != kResultOk)
        throw Failure("the server refused the peer's letter (" + std::to_string(result) + ")");
}

std::string Peer::newestMail()
{
    send(req_mail_list{});
    const res_mail_list list = await<res_mail_list>();
    if (list.mails.empty())
        throw Failure("the peer has no mail");
    req_mail_detail detail;
    // Takes the first entry as the newest, and so relies on the order in which the server lists
    // the mails.
    detail.mailId = list.mails.front().mailId;
    send(detail);
    return await<res_mail_detail>().body.text.str();
}

template <class Request>
void Peer::send(Request request)
{
    std::array<uint8_t, kMaxRequestSize> frame;
    const size_t length = encodeFrame(request, frame);
    // MSG_NOSIGNAL turns a closed connection into an error, where SIGPIPE would end the whole
    // driver. A frame sent in part fails as well, as the server could not tell where the next one
    // begins.
    if (::send(mSocket, frame.data(), length, MSG_NOSIGNAL) != ssize_t(length))
        throw Failure("the peer's connection is gone");
}

template <class Reply>
Reply Peer::await()
{
    const auto find = [this] {
        return std::ranges::find(mFrames, Reply::kId, [](const auto& frame) { return readFrameId(frame.data()); });
    };
    const bool came = mSession.waitUntil(
        [&] {
            receive();
            return find() != mFrames.end();
        },
        kPatience);
    if (!came)
        throw Failure("the server did not answer the peer with " + std::to_string(Reply::kId));
    const auto found = find();
    // Moved out first, because the erase below destroys the frame in the list. With frames 5, 9
    // and 7 waiting and 9 wanted, 5 and 9 go and 7 stays for a later call.
    std::vector<uint8_t> frame = std::move(*found);
    // What came before the reply is of no use to the peer, and would only pile up.
    mFrames.erase(mFrames.begin(), found + 1);
    Reply reply;
    if (!decodeFrame(reply, frame.size(), frame.data()))
        throw Failure("the server's " + std::to_string(Reply::kId) + " to the peer does not parse");
    return reply;
}

void Peer::receive()
{
    // A timeout of 0 makes `poll` only look, so this drains what has arrived and never blocks; the
    // waiting is left to `await`.
    for (pollfd readable{mSocket, POLLIN, 0}; poll(&readable, 1, 0) > 0; readable.revents = 0) {
        std::array<uint8_t, kMaxFrameSize> buffer;
        const ssize_t count = recv(mSocket, buffer.data(), buffer.size(), 0);
        if (count <= 0)
            throw Failure("the server closed the peer's connection");
        mStream.insert(mStream.end(), buffer.begin(), buffer.begin() + count);
    }
    // TCP keeps no frame borders: one read may bring several frames or end inside one, whose
    // beginning then stays in `mStream` for the next call. The header must be complete before the
    // length in it is read.
    while (mStream.size() >= kFrameHeaderSize && mStream.size() >= readFrameLength(mStream.data())) {
        // The length counts the header too. A length of 0 would otherwise erase nothing and keep
        // this loop running forever.
        if (readFrameLength(mStream.data()) < kFrameHeaderSize)
            throw Failure("the server sent the peer a frame shorter than its header");
        const auto end = mStream.begin() + readFrameLength(mStream.data());
        mFrames.emplace_back(mStream.begin(), end);
        mStream.erase(mStream.begin(), end);
    }
}

} // namespace drive
