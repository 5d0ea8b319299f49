/// How much of the server one peer may take: the bounds that keep a misbehaving client from locking the others out.
#pragma once

#include <chrono>
#include <cstddef>

namespace server {

/// Players on one machine, or behind one router, share an address, so the limits of an address leave room for a
/// household; a peer that goes beyond them has other addresses' players to wait for, not a locked door.
struct Limits {
    /// Connections to the game at once. Well below the usual limit of open files, which the gate and the database need
    /// too. When they are all taken, a newcomer gets in only where an address holds at least two more than its own,
    /// and one of that address's connections makes way for it, its idlest (see docs/server.md).
    size_t connections = 500;
    /// Connections to the game that one address may hold at once, logged in or not.
    size_t connectionsPerAddress = 32;
    /// How long a connection may go without logging in, counted from its start: a refused login gives no more.
    std::chrono::seconds loginTime{120};
    /// How long the rest of a frame may take once its first byte has come. A client writes a frame at once.
    std::chrono::seconds frameTime{20};
    /// Frames of one connection that may wait for the hall, which takes them in turn across addresses; its further
    /// frames are left in its socket until then. A client asks one thing at a time, beside a heartbeat and a few
    /// frames that need no answer.
    size_t framesWaiting = 8;
    /// Frames of one address's connections that may wait for the hall.
    size_t framesWaitingPerAddress = 32;

    /// How long a gate request's head may take to arrive, from its connection: a client sends it at once.
    std::chrono::seconds headTime{3};
    /// How long a gate request may take to arrive whole, head and body.
    std::chrono::seconds requestTime{15};
    /// How long the gate waits for a peer to take in more of its answer, which is sent without a worker waiting.
    std::chrono::seconds answerPause{5};
    /// How long a whole answer may take to go out: as long as a client waits for a download.
    std::chrono::seconds answerTime{120};
    /// Connections to the gate at once, on all its ports, whether their requests are being read, wait or are being
    /// answered. When they are all taken, a newcomer gets in only where an address holds at least two more than its
    /// own; of those that hold the most, the one with the oldest request not being answered gives one of them up.
    size_t gateSockets = 512;
    /// Threads that answer the gate's requests once they have come whole, in turn across addresses.
    size_t gateWorkers = 32;
    /// Of the workers, those that one address may hold, each counted until its answer has gone. Its further requests
    /// wait for them, not for the others'.
    size_t gateWorkersPerAddress = 8;
    /// Further connections that one address may have at the gate; those beyond them are closed unanswered.
    size_t gateWaitingPerAddress = 64;
    /// Letters that one account may write in a day: more than a person writes, far fewer than fill a mailbox.
    int lettersPerDay = 50;

    /// Of an avatar's Base64 text. A picture of the game's is some 80 pixels square, a few kilobytes.
    size_t avatarBytes = 64 << 10;

    /// New accounts that one address may make in `accountWindow`.
    int accountsPerAddress = 20;
    std::chrono::minutes accountWindow{60};

    /// Threads that hash passwords, so that a tenth of a second of hashing holds up no player.
    size_t passwordThreads = 2;
    /// Wrong passwords that an address may give in `wrongPasswordWindow` before its next checks wait, each twice as
    /// long as the one before, from `firstPasswordDelay` up to `longestPasswordDelay`.
    int freeWrongPasswords = 5;
    std::chrono::minutes wrongPasswordWindow{15};
    std::chrono::milliseconds firstPasswordDelay{500};
    /// Below the five seconds that a client waits for its answer.
    std::chrono::milliseconds longestPasswordDelay{4000};
};

} // namespace server
