/*
 * Takes the events of the transport and runs frames, closings and ticks each as one transaction
 * over players, rooms and storage. Handlers and rooms do the work, then the storage commits, and
 * only flush lets messages out and erases the players that are closing. Since players leave the
 * map nowhere else, pointers to them hold until the running transaction ends. The lookups below
 * serve handlers and rooms with live state first and stored state after it.
 */
#include "server/hall/Hall.h"

#include "server/games/Room.h"
#include "server/hall/Prayers.h"
#include "server/net/ServerFull.h"
#include "velk/Log.h"

#include <algorithm>

namespace server {
namespace {

/// Long, since a client sends no heartbeats while it shows an alert, downloads or is in the background.
constexpr std::chrono::minutes kSilenceLimit(30);
/// Keeps the server's draws apart from those of a client that starts from the same seed.
constexpr uint32_t kSeedSalt = 0x9E3779B9;

std::vector<std::string> hallsOwnNames()
{
    std::vector<std::string> names;
    for (const std::span<const char* const> some : {Robots::names(), Regulars::names()})
        names.insert(names.end(), some.begin(), some.end());
    return names;
}

} // namespace

Hall::Hall(Transport& transport, Controls& controls, const std::string& databasePath, const Limits& limits)
    : mTransport(transport), mControls(controls), mLimits(limits), mStorage(databasePath, hallsOwnNames()),
      mRandom(velk::Seed::value() * kSeedSalt)
{
    // Rooms are made last, in the body, because they are given the hall and may use its other
    // members.
    for (int game = 0; game < kGameKindCount; ++game)
        mRooms[game] = makeRooms(*this, GameKind(game));
}

// Members go in reverse order of declaration: first the rooms, then the password checks with their
// threads, while players and storage still stand.
Hall::~Hall() = default;

void Hall::onConnected(ConnectionId connection, const std::string& address)
{
    mPlayers.try_emplace(connection, *this, connection, address);
}

void Hall::onFrame(ConnectionId connection, std::span<uint8_t> frame)
{
    const auto entry = mPlayers.find(connection);
    // flush may already have erased the player, in which case a late frame is dropped.
    if (entry == mPlayers.end())
        return;

    Player& player = entry->second;
    // Set outside the transaction, so the client counts as heard even when its request fails.
    player.lastHeard = velk::Clock::steady();
    transactOrLog([&] {
        // Marks the player before any work, so that an exception in the handler disconnects them.
        player.touch();
        mHandlers.dispatch(player, frame);
    });
}

void Hall::onClosed(ConnectionId connection)
{
    if (const auto entry = mPlayers.find(connection); entry != mPlayers.end())
        transactOrLog([&] { entry->second.close("the connection has ended"); });
}

void Hall::onTick()
{
    // The whole tick is one transaction: an exception in one room rolls back what all of them
    // stored in it.
    transactOrLog([this] {
        closeOverdue();
        mPasswords.tick();
        for (const auto& rooms : mRooms) {
            for (const auto& room : rooms)
                room->tick();
        }
    });
}

std::optional<ConnectionId> Hall::makeWay(const std::set<std::string>& addresses)
{
    // Busy or not counts only among an address's own connections: a crowd whose connections are all in a slow login
    // must not keep them at a household's cost.
    std::map<std::string, Player*> idlestOf;
    // Pairs compare busyness first, and false sorts before true: a free connection heard 10
    // seconds ago goes before a busy one that has been silent for 60.
    const auto idleness = [](const Player& player) { return std::pair(player.isBusy(), player.lastHeard); };
    for (auto& [connection, player] : mPlayers) {
        if (player.isClosing() || !addresses.contains(player.address()))
            continue;
        Player*& idlest = idlestOf[player.address()];
        if (!idlest || idleness(player) < idleness(*idlest))
            idlest = &player;
    }
    if (idlestOf.empty())
        return std::nullopt;
    Player* leaving =
        std::ranges::min_element(idlestOf, {}, [](const auto& entry) { return entry.second->lastHeard; })->second;
    // The transaction lets go of the player as it ends.
    const ConnectionId connection = leaving->connection();
    transactOrLog([&] {
        ntf_interrupt_client notice = serverFullNotice(leaving->edition);
        leaving->send(notice);
        leaving->close("it makes way for a newcomer of an address that holds fewer places");
    });
    return connection;
}

/// A connection that has not logged in holds a place that a player could have.
void Hall::closeOverdue()
{
    const velk::Clock::Duration now = velk::Clock::steady();
    // close only marks the player here, so the loop can go on over the map; flush erases them
    // later.
    for (auto& [connection, player] : mPlayers) {
        if (now - player.lastHeard > kSilenceLimit)
            player.close("it has long been silent");
        else if (!player.isLoggedIn() && now > player.loginDeadline)
            player.close("it has not logged in in time");
    }
}

void Hall::transact(const std::function<void()>& work)
{
    try {
        work();
        // Closing players leave their rooms before the commit, so that whatever this stores is
        // part of it, and before flush destroys them.
        vacateSeatsOfClosing();
        mStorage.commit();
    } catch (...) {
        mStorage.rollBack();
        // The rollback does not reach accounts in memory, so each touched player is dropped. That
        // makes more players closing, hence the second round of vacating and the flush before the
        // exception goes on.
        for (auto& [connection, player] : mPlayers)
            player.abandonIfTouched();
        vacateSeatsOfClosing();
        flush();
        throw;
    }
    flush();
}

void Hall::transactOrLog(const std::function<void()>& work)
try {
    // Only exceptions derived from std::exception stop here; by then transact has already cleaned
    // up.
    transact(work);
} catch (const std::exception& error) {
    velk::Log::Error(kLogTag, "%s", error.what());
}

void Hall::vacateSeatsOfClosing()
{
    for (auto& [connection, player] : mPlayers) {
        if (player.isClosing())
            player.leaveRoom();
    }
}

void Hall::flush()
{
    for (auto entry = mPlayers.begin(); entry != mPlayers.end();) {
        auto& [connection, player] = *entry;
        // Sends before erasing, so that a closing player still gets the last notice, such as the
        // one from makeWay.
        player.flush(mTransport, connection);
        entry = player.isClosing() ? mPlayers.erase(entry) : std::next(entry);
    }
}

std::vector<Player*> Hall::playersOnline()
{
    std::vector<Player*> players;
    for (auto& [connection, player] : mPlayers) {
        if (player.isLoggedIn() && !player.isClosing())
            players.push_back(&player);
    }
    return players;
}

int Hall::registrationsUnderway(const std::string& address) const
{
    return int(std::ranges::count_if(mPlayers, [&](const auto& entry) {
        // A closing connection no longer counts, even if its password is still being hashed.
        const Player& player = entry.second;
        return player.registering && !player.isClosing() && player.address() == address;
    }));
}

Player* Hall::findConnection(ConnectionId connection)
{
    const auto entry = mPlayers.find(connection);
    return entry == mPlayers.end() ? nullptr : &entry->second;
}

Player* Hall::findOnline(uint32_t playerId)
{
    const std::vector<Player*> players = playersOnline();
    const auto found = std::ranges::find(players, playerId, &Player::id);
    return found == players.end() ? nullptr : *found;
}

std::optional<PlayerDetailInfo> Hall::findDetail(uint32_t playerId)
{
    // The order matters: an online player's account in memory comes before the stored one, and a
    // seated robot's before any stored state. A robot id that sits in no room falls through to the
    // storage and the regulars.
    std::optional<PlayerDetailInfo> detail;
    if (const Player* player = findOnline(playerId))
        detail = player->detail();
    else if (const std::optional<Account> robot = isRobotId(playerId) ? findSeatedRobot(playerId) : std::nullopt)
        detail = robot->detail();
    else if (const std::optional<Account> account = mStorage.findAccount(playerId))
        detail = account->detail();
    else if (const Account* regular = mRegulars.find(playerId))
        detail = regular->detail();
    // The joss is added in one place, whichever source gave the detail.
    if (detail)
        describeJoss(*this, *detail);
    return detail;
}

std::optional<Account> Hall::findSeatedRobot(uint32_t robotId)
{
    for (const auto& rooms : mRooms) {
        for (const auto& room : rooms) {
            for (const Account& robot : room->robots()) {
                if (robot.id == robotId)
                    return robot;
            }
        }
    }
    return std::nullopt;
}

Room* Hall::findRoom(GameKind game, size_t roomId)
{
    // Only the room number is checked; the game must be a valid kind, as it indexes the array
    // directly.
    return roomId < mRooms[game].size() ? mRooms[game][roomId].get() : nullptr;
}

} // namespace server
