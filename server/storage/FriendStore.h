/// Who is friends with whom, and who has asked whom, robots too.
#pragma once

#include "server/storage/Database.h"

#include <cstdint>
#include <vector>

namespace server {

class FriendStore {
public:
    /// As many as the list can carry.
    static constexpr int64_t kMostFriends = 56;

    /// Adds its tables to the database's schema.
    explicit FriendStore(Database& database);

    /// Both ways.
    void befriend(uint32_t one, uint32_t other);
    void unfriend(uint32_t one, uint32_t other);
    bool areFriends(uint32_t one, uint32_t other);
    int64_t friendCount(uint32_t player);
    /// In the order of their ids.
    std::vector<uint32_t> friendsOf(uint32_t player);

    void ask(uint32_t asker, uint32_t receiver, int64_t day);
    bool hasAsked(uint32_t asker, uint32_t receiver);
    int64_t requestsOn(uint32_t asker, int64_t day);
    void dropRequest(uint32_t asker, uint32_t receiver);
    std::vector<uint32_t> askersOf(uint32_t receiver);

private:
    Database& mDatabase;
};

} // namespace server
