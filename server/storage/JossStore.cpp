/*
 * Stores one josses row for each owner and a bounded list of prayers beside it. An owner without a
 * row reads as a default Joss, and the row first appears when one is saved. Past the constructor,
 * writes stay in an open transaction until the caller commits.
 */
#include "server/storage/JossStore.h"

#include <algorithm>

namespace server {

// With burnsUntil 1000 and burnSeconds 600, a now of 900 gives 100, 1200 gives 0 and 100 gives
// 600. burnSeconds must not be negative, or the clamp's bounds would cross.
int64_t Joss::secondsLeft(int64_t now, int64_t burnSeconds) const
{
    // A clock that has gone back leaves no more to burn than one stick holds.
    return std::clamp<int64_t>(burnsUntil - now, 0, burnSeconds);
}

JossStore::JossStore(Database& database) : mDatabase(database)
{
    mDatabase.run(R"(
        CREATE TABLE IF NOT EXISTS josses (
            owner INTEGER PRIMARY KEY,
            points INTEGER NOT NULL DEFAULT 0,
            burns_until INTEGER NOT NULL DEFAULT 0))");
    mDatabase.run(R"(
        CREATE TABLE IF NOT EXISTS prayers (
            id INTEGER PRIMARY KEY,
            owner INTEGER NOT NULL,
            visitor INTEGER NOT NULL,
            at INTEGER NOT NULL,
            score INTEGER NOT NULL))");
    // Serves both the trimming and the newest-first reading, which look for one owner's highest
    // ids.
    mDatabase.run("CREATE INDEX IF NOT EXISTS prayers_by_owner ON prayers (owner, id)");
    mDatabase.commit();
}

Joss JossStore::find(uint32_t owner)
{
    const auto row = mDatabase.run("SELECT points, burns_until FROM josses WHERE owner = ?", {owner});
    return row ? Joss{row->number(0), row->number(1)} : Joss{};
}

// Writes the whole row, so a caller that changes one field must pass the other as it was found.
void JossStore::save(uint32_t owner, const Joss& joss)
{
    mDatabase.run("REPLACE INTO josses VALUES (?, ?, ?)", {owner, joss.points, joss.burnsUntil});
}

void JossStore::addPrayer(uint32_t owner, const Prayer& prayer)
{
    // SQLite gives the new row an id above the highest in the table, so the order of ids is the
    // order of arrival, whatever the clock said.
    mDatabase.run("INSERT INTO prayers (owner, visitor, at, score) VALUES (?, ?, ?, ?)",
                  {owner, prayer.visitor, prayer.at, prayer.score});
    // With 50 kept, the new prayer makes 51 and the one with the lowest id goes.
    mDatabase.run("DELETE FROM prayers WHERE owner = ? AND id NOT IN "
                  "(SELECT id FROM prayers WHERE owner = ? ORDER BY id DESC LIMIT ?)",
                  {owner, owner, kMostKept});
}

std::vector<Prayer> JossStore::prayersAt(uint32_t owner)
{
    // One statement yields one row at a time here, so the list is read prayer by prayer.
    std::vector<Prayer> prayers;
    int64_t before = INT64_MAX;
    while (std::ssize(prayers) < kMostKept) {
        const auto row = mDatabase.run("SELECT id, visitor, at, score FROM prayers WHERE owner = ? AND id < ? "
                                       "ORDER BY id DESC LIMIT 1",
                                       {owner, before});
        if (!row)
            break;
        // The next query looks strictly below this id, so no prayer is read twice.
        before = row->number(0);
        prayers.push_back({uint32_t(row->number(1)), row->number(2), row->number(3)});
    }
    return prayers;
}

} // namespace server
