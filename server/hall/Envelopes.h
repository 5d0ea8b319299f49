/// The red envelopes in the chat: what each still holds, and who has had a share. They last as long as the server runs;
/// the score that a player put in one has left the account when it was sent.
#pragma once

#include "server/hall/Chat.h"
#include "velk/RandomLFSR.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

struct PlayerSimpleInfo;

namespace server {

class Hall;

/// What each kind of envelope asks of its sender and its grabbers.
struct EnvelopeKind {
    uint8_t kind = 0;
    int shares = 0;
    uint8_t vipLevelToSend = 0;
    uint8_t vipLevelToGrab = 0;
};
/// Null for a kind that there is not.
const EnvelopeKind* envelopeKindOf(uint8_t kind);

struct Envelope {
    struct Share {
        uint32_t grabber = 0;
        int64_t amount = 0;
    };

    uint64_t id = 0;
    uint32_t sender = 0;
    ChatChannel channel = ChatChannel::World;
    /// Where a local envelope was sent; null for the lobby.
    const Room* room = nullptr;
    uint8_t kind = 0;
    uint8_t vipLevelNeeded = 0;
    /// Drawn when it is sent, taken from the back.
    std::vector<int64_t> left;
    /// In the order they were grabbed.
    std::vector<Share> taken;

    bool isEmpty() const { return left.empty(); }
    bool hasGrabbed(uint32_t grabber) const;
};

class Envelopes {
public:
    /// The oldest are forgotten beyond this many.
    static constexpr size_t kMostKept = 256;

    /// Splits the amount into that many shares of at least 1 each, at random.
    Envelope& open(Envelope envelope, int64_t amount, int shares, velk::Random& random);
    Envelope* find(uint64_t id);
    /// Null before the first.
    const Envelope* newest() const { return mEnvelopes.empty() ? nullptr : &mEnvelopes.back(); }
    /// The newest that still holds a share, of a sender other than that one.
    Envelope* newestNotOf(uint32_t sender);
    /// Takes the next share for the grabber; the caller has checked that it may.
    int64_t grab(Envelope& envelope, uint32_t grabber);

private:
    std::deque<Envelope> mEnvelopes;
    uint64_t mLastId = 0;
};

/// Opens an envelope of that amount and tells its channel.
Envelope& sendEnvelope(Hall& hall, const PlayerSimpleInfo& sender, const EnvelopeKind& kind, int64_t amount,
                       ChatChannel channel, const Room* room);

} // namespace server
