/*
 * Lets players send red envelopes to a chat channel, grab shares of them and see who took what.
 * The sender pays here, and the hall then makes the envelope. Grabbing and listing find it again
 * by its id among the hall's envelopes.
 */
#include "server/handlers/Handlers.h"

#include "Protocol/ChatMessages.h"
#include "server/hall/Envelopes.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/tables/Rewards.h"

namespace server {
namespace {

/// Each player sends at most this many a day.
constexpr int64_t kSendsADay = 10;

/// Why nothing was grabbed, where the reply has no name for it.
constexpr uint8_t kNoSuchEnvelope = 1;

// Each day has a counter of its own, so the count starts at 0 without a reset. The day comes from
// today(), not dayNumber(), so daysAhead does not touch this limit.
constexpr Counter sentOn(int64_t day)
{
    return {"envelopes sent", day};
}

/// The envelope of that kind and place in the table, if there is one.
std::optional<RedPkgConfigInfo> choiceOf(uint8_t kind, uint8_t choice)
{
    // Counts only the rows of the wanted kind, from 1. With kinds 1, 2, 1 in the table, kind 1 and
    // choice 2 give the third row. A choice of 0 finds nothing, because the place is raised before
    // it is compared.
    int place = 0;
    for (const RedPkgConfigInfo& envelope : tables::redEnvelopes()) {
        if (envelope.kind == kind && ++place == choice)
            return envelope;
    }
    return std::nullopt;
}

void sendEnvelope(Player& player, const req_red_envelope& request)
{
    const auto channel = ChatChannel(request.channel);
    const EnvelopeKind* kind = envelopeKindOf(request.kind);
    const std::optional<RedPkgConfigInfo> choice = choiceOf(request.kind, request.choice);
    uint8_t result = kResultOk;
    // This test stands first because the later ones read through the kind and the choice.
    if (!kind || !choice || (channel != ChatChannel::World && channel != ChatChannel::Local))
        result = kRefused;
    else if (player.account().vipLevel() < kind->vipLevelToSend)
        result = res_red_envelope::kVipTooLow;
    else if (player.counter(sentOn(today())) >= kSendsADay)
        result = res_red_envelope::kSendLimit;
    else if (player.reportedScore() < int64_t(choice->score))
        result = res_red_envelope::kNotEnoughScore;

    res_red_envelope reply;
    reply.result = result;
    player.send(reply);
    if (result != kResultOk)
        return;
    player.setCounter(sentOn(today()), player.counter(sentOn(today())) + 1);
    // The whole amount leaves the sender's score now, as a negative grant, before the envelope
    // goes out.
    grant(player, {kItemScore, -int64_t(choice->score)});
    // The qualified name means the hall's function, not this handler of the same name.
    server::sendEnvelope(player.hall(), player.detail().card, *kind, choice->score, channel, player.room());
}

/// Null when the player may have a share.
std::optional<uint8_t> refusalToGrab(const Player& player, const Envelope* envelope)
{
    if (!envelope)
        return kNoSuchEnvelope;
    // Asked before emptiness, so that a player who had a share of a used-up envelope is told of
    // that share and not that none is left.
    if (envelope->hasGrabbed(player.id()))
        return res_grab_red_envelope::kAlreadyGrabbed;
    if (player.account().vipLevel() < envelope->vipLevelNeeded)
        return res_grab_red_envelope::kVipTooLow;
    // An empty envelope must stop here, since grabEnvelope() reads the last of the remaining
    // shares without a test of its own.
    if (envelope->isEmpty())
        return res_grab_red_envelope::kNoneLeft;
    return std::nullopt;
}

void grabEnvelope(Player& player, const req_grab_red_envelope& request)
{
    Envelope* envelope = player.hall().envelopes().find(request.envelopeId);
    res_grab_red_envelope reply;
    if (const std::optional<uint8_t> refusal = refusalToGrab(player, envelope)) {
        reply.result = *refusal;
        player.send(reply);
        return;
    }
    // The share leaves the envelope only once the score is booked, so that a failure keeps it for someone else.
    const int64_t amount = envelope->left.back();
    grant(player, {kItemScore, amount});
    player.hall().envelopes().grab(*envelope, player.id());
    reply.amount = uint32_t(amount);
    player.send(reply);
}

void listGrabbers(Player& player, const req_grabber_list& request)
{
    const Envelope* envelope = player.hall().envelopes().find(request.envelopeId);
    res_grabber_list reply;
    if (!envelope) {
        reply.result = res_grabber_list::kNotFound;
        reply.state = 1;
        player.send(reply);
        return;
    }
    for (const Envelope::Share& share : envelope->taken) {
        PlayerSimpleInfo card;
        if (const std::optional<PlayerDetailInfo> grabber = player.hall().findDetail(share.grabber))
            card = grabber->card;
        // Set after the card is copied, which would overwrite both fields. The score here is the
        // share taken, not what the player owns. A grabber who cannot be found is still listed, by
        // id and share alone.
        card.playerId = share.grabber;
        card.score = share.amount;
        reply.grabbers.push_back(card);
    }
    // 1 stands for nothing left to grab, and is also sent for an envelope that was not found.
    reply.state = envelope->isEmpty() ? 1 : 0;
    player.send(reply);
}

} // namespace

void addEnvelopeHandlers(Handlers& handlers)
{
    handlers.add(sendEnvelope);
    handlers.add(grabEnvelope);
    handlers.add(listGrabbers);
}

} // namespace server
