/// Every player's joss, robots' too: its points, how long its incense burns, and who prayed there.
#pragma once

#include "server/storage/Database.h"

#include <cstdint>
#include <vector>

namespace server {

struct Joss {
    int64_t points = 0;
    /// When the incense that was lit last burns out, in wall seconds; 0 when none was ever lit.
    int64_t burnsUntil = 0;

    /// 0 once it has burnt out.
    int64_t secondsLeft(int64_t now, int64_t burnSeconds) const;
};

struct Prayer {
    uint32_t visitor = 0;
    /// In wall seconds.
    int64_t at = 0;
    int64_t score = 0;
};

class JossStore {
public:
    /// The newest that a joss keeps; older ones are forgotten.
    static constexpr int64_t kMostKept = 50;

    /// Adds its tables to the database's schema.
    explicit JossStore(Database& database);

    /// An owner who has none yet has an empty one.
    Joss find(uint32_t owner);
    void save(uint32_t owner, const Joss& joss);

    void addPrayer(uint32_t owner, const Prayer& prayer);
    /// Newest first.
    std::vector<Prayer> prayersAt(uint32_t owner);

private:
    Database& mDatabase;
};

} // namespace server
