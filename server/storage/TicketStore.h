/// What lottery tickets have bought, and where each player's prizes go.
#pragma once

#include "server/storage/Database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct Delivery {
    std::string name;
    std::string phone;
    std::string address;

    bool isComplete() const { return !name.empty() && !phone.empty() && !address.empty(); }
};

struct Exchange {
    /// Of its prize in the table. The name is kept as it was, should the table change.
    int64_t prizeId = 0;
    std::string prizeName;
    int64_t time = 0;
    /// Nobody hands prizes out here, so every exchange waits.
    int64_t state = 0;
};

class TicketStore {
public:
    /// Adds its tables to the database's schema.
    explicit TicketStore(Database& database);

    /// Empty fields when the player has given none.
    Delivery deliveryOf(uint32_t player);
    void setDelivery(uint32_t player, const Delivery& delivery);

    void add(uint32_t player, const Exchange& exchange);
    /// The newest first, at most that many.
    std::vector<Exchange> exchangesOf(uint32_t player, int64_t most);
    /// Of all players.
    int64_t exchangedCount(int64_t prizeId);

private:
    Database& mDatabase;
};

} // namespace server
