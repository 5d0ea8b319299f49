/*
 * Keeps where each player's prizes are sent and which prizes were exchanged, in two tables of the
 * database it is given. A delivery is one row for a player, replaced as a whole, while exchanges
 * are only added and are read back by their rising numbers. After the constructor, committing is
 * left to the caller.
 */
#include "server/storage/TicketStore.h"

namespace server {

TicketStore::TicketStore(Database& database) : mDatabase(database)
{
    mDatabase.run(R"(
        CREATE TABLE IF NOT EXISTS deliveries (
            player INTEGER PRIMARY KEY,
            name TEXT NOT NULL,
            mobile TEXT NOT NULL,
            address TEXT NOT NULL))");
    mDatabase.run(R"(
        CREATE TABLE IF NOT EXISTS exchanges (
            number INTEGER PRIMARY KEY,
            player INTEGER NOT NULL,
            prize INTEGER NOT NULL,
            prize_name TEXT NOT NULL,
            time INTEGER NOT NULL,
            state INTEGER NOT NULL))");
    mDatabase.run("CREATE INDEX IF NOT EXISTS exchanges_by_player ON exchanges (player)");
    mDatabase.run("CREATE INDEX IF NOT EXISTS exchanges_by_prize ON exchanges (prize)");
    // This commits whatever the database has open, so the store is built before work that may need
    // rolling back.
    mDatabase.commit();
}

Delivery TicketStore::deliveryOf(uint32_t player)
{
    const auto row = mDatabase.run("SELECT name, mobile, address FROM deliveries WHERE player = ?", {player});
    // A player who has given no address gets an empty Delivery.
    return row ? Delivery{row->text(0), row->text(1), row->text(2)} : Delivery{};
}

void TicketStore::setDelivery(uint32_t player, const Delivery& delivery)
{
    mDatabase.run("REPLACE INTO deliveries VALUES (?, ?, ?, ?)",
                  {player, delivery.name, delivery.phone, delivery.address});
}

void TicketStore::add(uint32_t player, const Exchange& exchange)
{
    // The number is left out, so SQLite gives one above the largest, and a higher number means a
    // later exchange.
    mDatabase.run("INSERT INTO exchanges (player, prize, prize_name, time, state) VALUES (?, ?, ?, ?, ?)",
                  {player, exchange.prizeId, exchange.prizeName, exchange.time, exchange.state});
}

std::vector<Exchange> TicketStore::exchangesOf(uint32_t player, int64_t most)
{
    // One statement yields one row at a time here, so the list is read by number, newest first.
    std::vector<Exchange> exchanges;
    // With numbers 3, 8 and 12 and a most of 2, the reads below INT64_MAX and below 12 yield 12
    // and 8, and the loop ends.
    int64_t below = INT64_MAX;
    while (int64_t(exchanges.size()) < most) {
        const auto row = mDatabase.run("SELECT number, prize, prize_name, time, state FROM exchanges "
                                       "WHERE player = ? AND number < ? ORDER BY number DESC LIMIT 1",
                                       {player, below});
        if (!row)
            break;
        below = row->number(0);
        exchanges.push_back({row->number(1), row->text(2), row->number(3), row->number(4)});
    }
    return exchanges;
}

// Counts the exchanges of all players, whatever their state.
int64_t TicketStore::exchangedCount(int64_t prizeId)
{
    return mDatabase.run("SELECT count(*) FROM exchanges WHERE prize = ?", {prizeId}).value().number(0);
}

} // namespace server
