/// Another player in the driver's game: a bare connection to the local server that signs in as a tourist of its own
/// device, so that a script can show a room with someone else coming and going. It speaks the game's own protocol,
/// as a second phone would, and does nothing else.
#pragma once

#include "Protocol/Frame.h"
#include "Protocol/GameKind.h"
#include "Session.h"
#include "server/Basics.h"

#include <deque>
#include <vector>

namespace drive {

class Peer {
public:
    /// Its device, by which the `server` commands tell it from the driver's own client.
    static constexpr const char* kDevice = "scripted peer";

    /// Connects and signs in, speaking the edition of `version`. Throws `Failure` when the server refuses.
    Peer(Session& session, const std::string& version);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    /// Enters the game and then its room, as the lobby does.
    void enter(GameKind game, uint8_t roomId);
    /// Leaves the room and the game.
    void leave();
    /// Changes its nickname, as the profile does. Throws `Failure` when the server refuses.
    void rename(const std::string& nickname);
    /// Writes a player a letter, as the letter dialog does. Throws `Failure` when the server refuses it.
    void write(uint32_t receiver, const std::string& text);
    /// The text of the newest mail of its mailbox, as the mail page shows it. Throws `Failure` when there is none.
    std::string newestMail();

private:
    template <class Request>
    void send(Request request);
    /// Runs the game until the reply comes, dropping whatever else the server says meanwhile.
    template <class Reply>
    Reply await();
    /// Reads what has come, without blocking.
    void receive();

    Session& mSession;
    int mSocket;
    std::vector<uint8_t> mStream;
    std::deque<std::vector<uint8_t>> mFrames;
    bool mInRoom = false;
};

} // namespace drive
