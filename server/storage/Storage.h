/// Everything that outlasts the server: accounts, the ways to log in to them, and orders.
#pragma once

#include "server/storage/Account.h"
#include "server/storage/Database.h"
#include "server/storage/FriendStore.h"
#include "server/storage/JossStore.h"
#include "server/storage/MailStore.h"
#include "server/storage/Nicknames.h"
#include "server/storage/TicketStore.h"

namespace server {

/// As the login reply names them.
enum class LoginKind : int64_t { Tourist = 0, Own = 1, Channel = 2 };

/// A way in to an account. Only an own account has a password and a name in the clear; the others' name is a digest.
struct Login {
    LoginKind kind = LoginKind::Tourist;
    std::string name;
    std::string passwordHash;
    uint32_t playerId = 0;
};

struct Order {
    int64_t id = 0;
    int shopIndex = 0;
    bool credited = false;
};

/// One of a player's small numbers, such as how many bets of a room are unlocked. It is 0 until it is set.
struct Counter {
    const char* name;
    int64_t index = 0;
};

/// What the rankings order the accounts by, from the most.
enum class AccountOrder { Score, Level, VipExp, AchievementPoints };

/// Nothing is on disk before `commit`, but for what opening the database puts right.
class Storage {
public:
    /// The names of the hall's own players are taken (Nicknames).
    Storage(const std::string& path, const std::vector<std::string>& hallsOwnNames);

    void commit() { mDatabase.commit(); }

    MailStore& mails() { return mMails; }
    FriendStore& friends() { return mFriends; }
    TicketStore& tickets() { return mTickets; }
    JossStore& josses() { return mJosses; }
    Nicknames& nicknames() { return mNicknames; }
    void rollBack() noexcept { mDatabase.rollBack(); }

    /// An account that has nothing yet.
    Account createAccount(const std::string& deviceDigest, int64_t now);
    /// Stores a robot's account under its own id, which lies below those of the players.
    void createRobot(const Account& robot);
    std::optional<Account> findAccount(uint32_t id);
    void save(const Account& account);
    int64_t countAccountsOf(const std::string& deviceDigest);
    /// The ids of the first accounts in that order; of two alike, the older first.
    std::vector<uint32_t> leadingAccounts(AccountOrder order, size_t count);

    /// One like a day from one player to another. The likes that the receiver has had, or none when this one was
    /// given today already.
    std::optional<int64_t> like(uint32_t giver, uint32_t receiver, int64_t day);

    std::optional<Login> findLogin(LoginKind kind, const std::string& name);
    /// It takes the place of the account's earlier login.
    void setLogin(const Login& login);

    int64_t counter(uint32_t playerId, Counter counter);
    void setCounter(uint32_t playerId, Counter counter, int64_t value);

    Order createOrder(uint32_t playerId, int shopIndex);
    /// Finds none of another player.
    std::optional<Order> findOrder(uint32_t playerId, int64_t orderId);
    std::optional<Order> newestOrder(uint32_t playerId);
    /// False, changing nothing, when the order is credited already or the receipt has paid for another.
    bool markCredited(const Order& order, const std::string& receiptDigest);

private:
    Profile findProfile(uint32_t id);

    Database mDatabase;
    Nicknames mNicknames;
    MailStore mMails{mDatabase};
    FriendStore mFriends{mDatabase};
    TicketStore mTickets{mDatabase};
    JossStore mJosses{mDatabase};
};

} // namespace server
