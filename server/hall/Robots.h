/// The robots who sit in the rooms. Each is an account of its own, made the first time that it sits down and kept from
/// then on, so that players can befriend it, like it, write to it and pray at its joss, and meet it again another day.
#pragma once

#include "Protocol/CasinoMessages.h"
#include "server/storage/Account.h"

#include <span>

namespace server {

class Hall;

class Robots {
public:
    /// So many take turns in the seats, however many rooms are open.
    static constexpr uint32_t kRosterSize = 500;

    explicit Robots(Hall& hall) : mHall(hall) {}

    /// What the robots go by, several of them by each.
    static std::span<const char* const> names();

    /// The next robot in turn who sits nowhere now, at the level and VIP level that the door asks at least, and with a
    /// purse for the room.
    Account seat(const CasinoBaseInfo& door);
    /// What a robot brings to a room behind that door, and buys again when it has run dry.
    int64_t purseFor(const CasinoBaseInfo& door);

private:
    uint32_t nextFreeId();
    Account newcomer(uint32_t id, const CasinoBaseInfo& door);
    /// Raises what the door asks for.
    void fit(Account& robot, const CasinoBaseInfo& door);

    Hall& mHall;
    uint32_t mTurn = 0;
};

} // namespace server
