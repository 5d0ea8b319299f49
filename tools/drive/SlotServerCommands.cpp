// The `server` commands that look at the slot machines' pools and players' scores, and the peer that a room's list
// shows coming and going.

#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameSlots/SlotBoard.h"
#include "GameSlots/SlotData.h"
#include "GameSlots/SlotJPLabel.h"
#include "GameSlots/SlotUserRow.h"
#include "Lobby/SlotCasinoItem.h"
#include "Part/ActiveNumber.h"
#include "Peer.h"
#include "ServerWords.h"
#include "Sight.h"
#include "server/games/SlotRoom.h"
#include "server/hall/Hall.h"

namespace drive {
namespace {

/// A pool label rolls to a new value for a second or two, and the server pushes its pools every five seconds, and
/// everybody's scores with them.
constexpr double kCatchingUp = 6;

/// The room's pools as the server holds them now, by the client's order of pools.
std::array<int64_t, SlotData::kPoolCount> livePools(const server::SlotRoom& room)
{
    SlotCasinoInfo line;
    int64_t big = 0;
    room.describe(line, big);
    std::array<int64_t, SlotData::kPoolCount> pools{};
    pools[SlotData::kFirstSmallPool] = line.firstSmallPool;
    pools[SlotData::kSecondSmallPool] = line.secondSmallPool;
    pools[SlotData::kBigPool] = big;
    return pools;
}

const server::SlotRoom* slotRoom(server::Hall& hall, GameKind game, size_t roomId)
{
    return dynamic_cast<const server::SlotRoom*>(hall.findRoom(game, roomId));
}

/// The number that a pool's label has settled on, or nothing while it rolls.
std::optional<int64_t> settled(const ActiveNumber& number)
{
    const std::string* text = textOf(*number.label());
    if (!text || *text != std::to_string(number.value()))
        return std::nullopt;
    return number.value();
}

/// Each room card of the lobby's list shows the larger of its room's small pools; the cards say so at once.
std::string cardsDisagree(Session& session, GameKind game, const std::vector<engine::Node*>& cards)
{
    std::string fault;
    session.server().withHall([&](server::Hall& hall) {
        for (engine::Node* node : cards) {
            const auto& card = *static_cast<SlotCasinoItem*>(node);
            const server::SlotRoom* room = slotRoom(hall, game, size_t(card.roomId()));
            if (!room)
                throw Failure("the card of room " + std::to_string(card.roomId()) + " is of no slot room");
            const auto pools = livePools(*room);
            const int64_t wanted = std::max(pools[SlotData::kFirstSmallPool], pools[SlotData::kSecondSmallPool]);
            if (settled(*card.jackpot()) != wanted)
                fault = "the card of room " + std::to_string(card.roomId()) + " shows " +
                        std::to_string(card.jackpot()->value()) + " and the server holds " + std::to_string(wanted);
        }
    });
    return fault;
}

/// The room's labels show the server's pools, the special room's single one included.
std::string labelsDisagree(Session& session, const std::vector<engine::Node*>& labels)
{
    std::string fault;
    withPlayer(session, [&](server::Player& player) {
        const auto* room = dynamic_cast<const server::SlotRoom*>(player.room());
        if (!room)
            throw Failure("the player is in no slot room");
        const auto pools = livePools(*room);
        for (engine::Node* node : labels) {
            const auto& label = *static_cast<SlotJPLabel*>(node);
            const int64_t wanted = pools[size_t(label.pool())];
            if (settled(*label.number()) != wanted)
                fault = "pool " + std::to_string(label.pool()) + " shows " + std::to_string(label.number()->value()) +
                        " and the server holds " + std::to_string(wanted);
        }
    });
    return fault;
}

/// `pooled GAME`: the slot's pools on the screen, the room cards of the lobby's list or the labels over the reels,
/// are the server's live ones, within a few seconds.
void expectPools(Session& session, Words& words)
{
    const GameKind game = choose(words, kGames);
    if (!isSlot(game))
        throw Failure("only the slots have pools");
    std::string fault = "no pool is on the screen";
    const auto agreed = [&] {
        const auto cards = findVisible([](engine::Node& node) { return dynamic_cast<SlotCasinoItem*>(&node); });
        const auto labels = findVisible([](engine::Node& node) { return dynamic_cast<SlotJPLabel*>(&node); });
        if (!cards.empty())
            fault = cardsDisagree(session, game, cards);
        else if (!labels.empty())
            fault = labelsDisagree(session, labels);
        return fault.empty();
    };
    if (!session.waitUntil(agreed, kCatchingUp))
        throw Failure(fault);
}

/// What the server holds for each player and robot of the player's room, by id.
std::map<uint32_t, int64_t> liveScores(server::Hall& hall, server::Player& player)
{
    std::map<uint32_t, int64_t> scores;
    for (const server::Account& robot : player.room()->robots())
        scores[robot.id] = robot.score;
    for (const PlayerSimpleInfo& card : player.room()->cards())
        if (const server::Player* other = hall.findOnline(card.playerId))
            scores[card.playerId] = other->account().score;
    return scores;
}

/// `listed`: each row of a slot room's player list shows the score that the server holds for its player, within a
/// few seconds.
void expectListedScores(Session& session, Words&)
{
    std::string fault;
    const auto agreed = [&] {
        const auto rows = findVisible([](engine::Node& node) { return dynamic_cast<SlotOtherUserItem*>(&node); });
        fault = rows.empty() ? "no row of a slot room's list is on the screen" : "";
        session.server().withHall([&](server::Hall& hall) {
            std::vector<server::Player*> players = hall.playersOnline();
            std::erase_if(players, [](const server::Player* player) { return player->deviceId == Peer::kDevice; });
            if (players.empty() || !dynamic_cast<const server::SlotRoom*>(players.back()->room()))
                throw Failure("the player is in no slot room");
            const std::map<uint32_t, int64_t> scores = liveScores(hall, *players.back());
            for (engine::Node* node : rows) {
                const auto& row = *static_cast<SlotOtherUserItem*>(node);
                const auto live = scores.find(row.uid());
                if (live == scores.end())
                    fault = "player " + std::to_string(row.uid()) + " is listed and not in the room";
                else if (row.score()->value() != live->second)
                    fault = "player " + std::to_string(row.uid()) + " shows " + std::to_string(row.score()->value()) +
                            " and the server holds " + std::to_string(live->second);
            }
        });
        return fault.empty();
    };
    if (!session.waitUntil(agreed, kCatchingUp))
        throw Failure(fault);
}

/// `summed GAME`: the special room's summary names all that the player's last spin paid, its lines, its bonus game and
/// its pool, as the server paid them.
void expectSummary(Session& session, Words& words)
{
    const GameKind game = choose(words, kGames);
    const uint32_t self = DataMng::Get()->self->uid;
    std::optional<int64_t> total;
    session.server().withHall([&](server::Hall& hall) {
        const auto& totals = hall.controls().lastRounds[game].spinTotals;
        if (const auto paid = totals.find(self); paid != totals.end())
            total = paid->second;
    });
    if (!total)
        throw Failure("the player has not spun");
    const std::string wanted = TextMng::getFmt(SlotBoard::kSummaryKey, *total);
    const auto summaries = findVisible([&](engine::Node& node) { return textOf(node) && *textOf(node) == wanted; });
    if (summaries.empty())
        throw Failure("the server paid " + std::to_string(*total) + " for the spin, and no summary says so");
}

/// Speaks the edition of the driver's own client.
/// In the edition of the driver's player, or while nobody is logged in, such as when the server is full, the overseas
/// one.
std::unique_ptr<Peer> newPeer(Session& session)
{
    server::Edition edition = server::Edition::Overseas;
    session.server().withHall([&](server::Hall& hall) {
        for (const server::Player* player : hall.playersOnline()) {
            if (player->deviceId != Peer::kDevice)
                edition = player->edition.value_or(server::Edition::Overseas);
        }
    });
    return std::make_unique<Peer>(session, server::versionOf(edition));
}

/// `peer write "TEXT"`: the peer writes the driver's player a letter. `peer reads "TEXT"`: the newest mail of the
/// peer's mailbox must read so, to the byte.
void peerMail(Session& session, Peer& other, bool writes, const std::string& text)
{
    if (writes) {
        uint32_t receiver = 0;
        withPlayer(session, [&](server::Player& player) { receiver = player.id(); });
        other.write(receiver, text);
    } else if (const std::string read = other.newestMail(); read != text) {
        throw Failure("the peer's newest mail reads \"" + read + "\"");
    }
}

/// `peer enter GAME ROOM`, `peer leave`: another player signs in, enters that room, and leaves it and the game,
/// signing out. `peer name NAME`: the peer that is in, or else one that signs in and out for it, takes that name;
/// and so for its mail.
void peer(Session& session, Words& words)
{
    std::unique_ptr<Peer>& other = session.peer();
    if (words.accept("name")) {
        const std::string name = words.word();
        (other ? *other : *newPeer(session)).rename(name);
        return;
    }
    if (const bool writes = words.accept("write"); writes || words.accept("reads")) {
        const std::string text = words.word();
        peerMail(session, other ? *other : *newPeer(session), writes, text);
        return;
    }
    if (words.accept("leave")) {
        if (!other)
            throw Failure("no peer is in");
        other->leave();
        other.reset();
        return;
    }
    if (!words.accept("enter"))
        throw Failure("a peer can enter, leave, take a name, write or read");
    const GameKind game = choose(words, kGames);
    const auto roomId = uint8_t(words.number());
    if (other)
        throw Failure("the peer is in already");
    other = newPeer(session);
    other->enter(game, roomId);
}

} // namespace

CommandTable slotServerCommands()
{
    return {{"pooled", expectPools}, {"listed", expectListedScores}, {"summed", expectSummary}, {"peer", peer}};
}

} // namespace drive
