/*
 * Splits an amount into random shares when an envelope is sent, keeps the latest envelopes in a
 * bounded queue and hands their shares out one at a time. sendEnvelope joins the two sides: it
 * opens the envelope in the hall's store, then tells the listeners of its channel under the new
 * id. Nothing here charges the sender or credits the grabber; that is left to the callers.
 */
#include "server/hall/Envelopes.h"

#include "Protocol/ChatMessages.h"
#include "server/hall/Hall.h"

#include <algorithm>

namespace server {
namespace {

/// Ids start high, so that a client cannot mistake an envelope for a small number that some other list uses.
constexpr uint64_t kFirstId = 1'000'001;

// Levels that are left out are 0 and ask for nothing: a tycoon envelope takes VIP level 3 to send,
// but none to grab.
constexpr EnvelopeKind kKinds[] = {
    {.kind = kEnvelopeCommon, .shares = 5},
    {.kind = kEnvelopeVip, .shares = 8, .vipLevelToSend = 1, .vipLevelToGrab = 1},
    {.kind = kEnvelopeTycoon, .shares = 10, .vipLevelToSend = 3},
};

} // namespace

const EnvelopeKind* envelopeKindOf(uint8_t kind)
{
    const auto found = std::ranges::find(kKinds, kind, &EnvelopeKind::kind);
    return found == std::end(kKinds) ? nullptr : found;
}

bool Envelope::hasGrabbed(uint32_t grabber) const
{
    return std::ranges::any_of(taken, [grabber](const Share& share) { return share.grabber == grabber; });
}

Envelope& Envelopes::open(Envelope envelope, int64_t amount, int shares, velk::Random& random)
{
    envelope.id = mLastId == 0 ? kFirstId : mLastId + 1;
    mLastId = envelope.id;
    // Each share is up to twice the mean of what is left, so that luck counts and no share is empty.
    envelope.left.clear();
    // The amount must be at least the number of shares. Of 100 in 5 shares, the first draw goes up
    // to min(96, 40) = 40; if it gives 30, the next goes up to min(67, 35) = 35. The last share is
    // the remainder, so the shares add up to the amount.
    for (int share = shares; share > 1; --share) {
        const int64_t most = std::max<int64_t>(1, std::min(amount - (share - 1), 2 * amount / share));
        const int64_t drawn = 1 + int64_t(random.nextBelow(uint32_t(std::min<int64_t>(most, UINT32_MAX))));
        envelope.left.push_back(drawn);
        amount -= drawn;
    }
    envelope.left.push_back(amount);
    // Dropping the oldest ends any reference to it, while references to the others outlast changes
    // at the ends of a deque.
    if (mEnvelopes.size() >= kMostKept)
        mEnvelopes.pop_front();
    return mEnvelopes.emplace_back(std::move(envelope));
}

Envelope* Envelopes::find(uint64_t id)
{
    const auto found = std::ranges::find(mEnvelopes, id, &Envelope::id);
    return found == mEnvelopes.end() ? nullptr : &*found;
}

Envelope* Envelopes::newestNotOf(uint32_t sender)
{
    for (auto envelope = mEnvelopes.rbegin(); envelope != mEnvelopes.rend(); ++envelope) {
        if (envelope->sender != sender && !envelope->isEmpty())
            return &*envelope;
    }
    return nullptr;
}

int64_t Envelopes::grab(Envelope& envelope, uint32_t grabber)
{
    // The envelope must still hold a share, since back() on an empty vector is undefined. The
    // remainder share lies last and so goes first.
    const int64_t amount = envelope.left.back();
    envelope.left.pop_back();
    envelope.taken.push_back({grabber, amount});
    return amount;
}

Envelope& sendEnvelope(Hall& hall, const PlayerSimpleInfo& sender, const EnvelopeKind& kind, int64_t amount,
                       ChatChannel channel, const Room* room)
{
    // A world envelope forgets the room it was sent from.
    Envelope& envelope = hall.envelopes().open({.sender = sender.playerId,
                                                .channel = channel,
                                                .room = channel == ChatChannel::World ? nullptr : room,
                                                .kind = kind.kind,
                                                .vipLevelNeeded = kind.vipLevelToGrab},
                                               amount, kind.shares, hall.random());
    ntf_red_envelope notice;
    notice.channel = uint8_t(channel);
    notice.kind = envelope.kind;
    notice.vipLevelNeeded = envelope.vipLevelNeeded;
    notice.envelopeId = envelope.id;
    notice.sender = sender;
    for (Player* listener : listenersOf(hall, channel, envelope.room))
        listener->send(notice);
    return envelope;
}

} // namespace server
