/*
 * Keeps friendships and open requests in two tables of the shared database. A friendship is two
 * rows, one for each direction, so that a lookup or a count needs only the player column; a
 * request is one row from asker to receiver. Past the constructor, the writing methods leave their
 * transaction open, and the caller must commit it.
 */
#include "server/storage/FriendStore.h"

namespace server {

FriendStore::FriendStore(Database& database) : mDatabase(database)
{
    mDatabase.run(R"(
        CREATE TABLE IF NOT EXISTS friends (
            player INTEGER NOT NULL,
            friend INTEGER NOT NULL,
            PRIMARY KEY (player, friend)) WITHOUT ROWID)");
    mDatabase.run(R"(
        CREATE TABLE IF NOT EXISTS friend_requests (
            asker INTEGER NOT NULL,
            receiver INTEGER NOT NULL,
            day INTEGER NOT NULL,
            PRIMARY KEY (receiver, asker)) WITHOUT ROWID)");
    mDatabase.commit();
}

// Repeating it is harmless, as rows already there are ignored. Both rows fall in one transaction
// unless the caller commits between them, which it cannot do here.
void FriendStore::befriend(uint32_t one, uint32_t other)
{
    mDatabase.run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {one, other});
    mDatabase.run("INSERT OR IGNORE INTO friends VALUES (?, ?)", {other, one});
}

void FriendStore::unfriend(uint32_t one, uint32_t other)
{
    mDatabase.run("DELETE FROM friends WHERE player = ? AND friend = ?", {one, other});
    mDatabase.run("DELETE FROM friends WHERE player = ? AND friend = ?", {other, one});
}

bool FriendStore::areFriends(uint32_t one, uint32_t other)
{
    return mDatabase.run("SELECT 1 FROM friends WHERE player = ? AND friend = ?", {one, other}).has_value();
}

int64_t FriendStore::friendCount(uint32_t player)
{
    // A count yields a row even for a player without friends, so value() does not throw.
    return mDatabase.run("SELECT count(*) FROM friends WHERE player = ?", {player}).value().number(0);
}

std::vector<uint32_t> FriendStore::friendsOf(uint32_t player)
{
    // One statement yields one row at a time here, so the list is read id by id.
    std::vector<uint32_t> friends;
    // Lies below any id, which is unsigned. With friends 5 and 9 the queries run after -1, 5 and
    // 9, and the last finds nothing and ends the loop.
    int64_t after = -1;
    while (const auto row = mDatabase.run(
               "SELECT friend FROM friends WHERE player = ? AND friend > ? ORDER BY friend LIMIT 1", {player, after})) {
        friends.push_back(uint32_t(after = row->number(0)));
    }
    return friends;
}

// A pair has one row at most: asking again replaces the day, so the request then counts on the new
// day and no longer on the earlier one.
void FriendStore::ask(uint32_t asker, uint32_t receiver, int64_t day)
{
    mDatabase.run("REPLACE INTO friend_requests VALUES (?, ?, ?)", {asker, receiver, day});
}

bool FriendStore::hasAsked(uint32_t asker, uint32_t receiver)
{
    return mDatabase.run("SELECT 1 FROM friend_requests WHERE asker = ? AND receiver = ?", {asker, receiver})
        .has_value();
}

// Counts the rows still stored, so a request that was dropped no longer counts.
int64_t FriendStore::requestsOn(uint32_t asker, int64_t day)
{
    return mDatabase.run("SELECT count(*) FROM friend_requests WHERE asker = ? AND day = ?", {asker, day})
        .value()
        .number(0);
}

void FriendStore::dropRequest(uint32_t asker, uint32_t receiver)
{
    mDatabase.run("DELETE FROM friend_requests WHERE asker = ? AND receiver = ?", {asker, receiver});
}

// Steps through the askers in the order of their ids, as friendsOf does; the primary key begins
// with the receiver, which keeps each step a short search.
std::vector<uint32_t> FriendStore::askersOf(uint32_t receiver)
{
    std::vector<uint32_t> askers;
    int64_t after = -1;
    while (const auto row = mDatabase.run("SELECT asker FROM friend_requests WHERE receiver = ? AND asker > ? "
                                          "ORDER BY asker LIMIT 1",
                                          {receiver, after})) {
        askers.push_back(uint32_t(after = row->number(0)));
    }
    return askers;
}

} // namespace server
