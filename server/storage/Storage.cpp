/*
 * Maps accounts, logins, counters, orders, profiles and likes to rows of one SQLite database,
 * which the mail, friend, ticket and joss stores share. An account is spread over several places:
 * its name goes through Nicknames, its edition is a counter, its profile has a table of its own,
 * and findAccount and save must agree on all of them. Work gathers in the open transaction until
 * the caller commits or rolls back. Where a rule must hold against repeats, as for likes and
 * receipts, a unique key decides it and RETURNING tells whether a row was written.
 */
#include "server/storage/Storage.h"

namespace server {
namespace {

// IF NOT EXISTS leaves an existing table as it is, so a column added here does not reach a
// database that already has the table. Several statements below insert by position, so the order
// of columns matters too.
constexpr Database::Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        device TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        nickname TEXT NOT NULL DEFAULT '',
        location TEXT NOT NULL DEFAULT '',
        avatar INTEGER NOT NULL DEFAULT 0,
        score INTEGER NOT NULL DEFAULT 0 CHECK (score >= 0),
        level INTEGER NOT NULL DEFAULT 1,
        exp INTEGER NOT NULL DEFAULT 0,
        vip_exp INTEGER NOT NULL DEFAULT 0,
        achievement_points INTEGER NOT NULL DEFAULT 0,
        tickets INTEGER NOT NULL DEFAULT 0,
        keys INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS accounts_by_device ON accounts (device);

    CREATE TABLE IF NOT EXISTS logins (
        player INTEGER PRIMARY KEY REFERENCES accounts,
        kind INTEGER NOT NULL,
        name TEXT NOT NULL COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        UNIQUE (kind, name));

    CREATE TABLE IF NOT EXISTS counters (
        player INTEGER NOT NULL REFERENCES accounts,
        name TEXT NOT NULL,
        slot INTEGER NOT NULL,
        value INTEGER NOT NULL,
        PRIMARY KEY (player, name, slot)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS orders (
        id INTEGER PRIMARY KEY,
        player INTEGER NOT NULL REFERENCES accounts,
        shop_index INTEGER NOT NULL,
        receipt TEXT UNIQUE);
    CREATE INDEX IF NOT EXISTS orders_by_player ON orders (player);

    CREATE TABLE IF NOT EXISTS profiles (
        player INTEGER PRIMARY KEY REFERENCES accounts,
        nickname_changed INTEGER NOT NULL DEFAULT 0,
        picture_version INTEGER NOT NULL DEFAULT 0,
        location_shown INTEGER NOT NULL DEFAULT 1);
    -- Names are told apart by what they read as, which their keys hold (Nicknames.h), not by their letters.
    DROP INDEX IF EXISTS accounts_by_nickname;

    CREATE TABLE IF NOT EXISTS likes (
        giver INTEGER NOT NULL,
        receiver INTEGER NOT NULL,
        day INTEGER NOT NULL,
        PRIMARY KEY (giver, receiver, day)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS likes_by_receiver ON likes (receiver);
)";

/// Set where the VIP experience counts in cents; accounts from before it counted in yuan.
constexpr Counter kVipExpInCents{"vip exp in cents"};

// Expects the columns id, shop_index and whether a receipt is set, in that order. An order counts
// as credited once it has a receipt.
std::optional<Order> orderFrom(const std::optional<Database::Row>& row)
{
    if (!row)
        return std::nullopt;
    return Order{row->number(0), int(row->number(1)), row->number(2) != 0};
}

} // namespace

// The stores are members, so their tables, and the commit that TicketStore makes, come before this
// body. The keying and the new names of the accounts that lost theirs then share one transaction,
// and a failure between them leaves the database unkeyed, to be done again at the next opening.
Storage::Storage(const std::string& path, const std::vector<std::string>& hallsOwnNames)
    : mDatabase(path, kSchema), mNicknames(mDatabase, hallsOwnNames)
{
    for (const uint32_t id : mNicknames.keyOlderNames()) {
        Account account = findAccount(id).value();
        // The number follows from the id: the account at kFirstPlayerId + 4 becomes number 1005.
        // No other player can hold that name, since the keying refuses it to everyone else.
        account.nickname = Nicknames::numbered(id, account.currency);
        account.profile.nicknameChanged = false;
        save(account);
    }
    // Here, where no request can roll it back with its own work.
    commit();
}

// The new id is one above the highest player's, or kFirstPlayerId when there is none, as max over
// no rows is null. The row has no name, profile or edition counter until the account is saved, and
// findAccount would read it as Domestic until then.
Account Storage::createAccount(const std::string& deviceDigest, int64_t now)
{
    // Robots' accounts lie below the players'.
    const auto row =
        mDatabase.run("INSERT INTO accounts (id, device, created_at) "
                      "VALUES ((SELECT coalesce(max(id) + 1, ?1) FROM accounts WHERE id >= ?1), ?2, ?3) RETURNING id",
                      {kFirstPlayerId, deviceDigest, now});
    return {.id = uint32_t(row.value().number(0)), .createdAt = now};
}

void Storage::createRobot(const Account& robot)
{
    // A robot has no device, which no digest of a player's device can equal.
    mDatabase.run("INSERT INTO accounts (id, device, created_at) VALUES (?, '', ?)", {robot.id, robot.createdAt});
    // Saving only updates an accounts row, so the insert has to come first. The robot's name gets
    // no keys, because Nicknames keys only ids from kFirstPlayerId on.
    save(robot);
}

std::optional<Account> Storage::findAccount(uint32_t id)
{
    const auto row = mDatabase.run("SELECT nickname, location, created_at, avatar, score, level, exp, vip_exp, "
                                   "achievement_points, tickets, keys FROM accounts WHERE id = ?",
                                   {id});
    if (!row)
        return std::nullopt;
    // Filled by position: the columns of the SELECT must stay in the order of Account's members.
    Account account{id,
                    row->text(0),
                    row->text(1),
                    row->number(2),
                    row->number(3),
                    row->number(4),
                    row->number(5),
                    row->number(6),
                    row->number(7),
                    row->number(8),
                    row->number(9),
                    row->number(10)};
    account.profile = findProfile(id);
    // A counter that was never set reads as 0, so an account without one is Domestic.
    account.currency = counter(id, kVipExpInCents) != 0 ? Edition::Overseas : Edition::Domestic;
    return account;
}

Profile Storage::findProfile(uint32_t id)
{
    const auto row =
        mDatabase.run("SELECT nickname_changed, picture_version, location_shown FROM profiles WHERE player = ?", {id});
    // An account that was never saved has no profile row and gets the defaults.
    if (!row)
        return {};
    return {row->number(0) != 0, row->number(1), row->number(2) != 0};
}

void Storage::save(const Account& account)
{
    // The name goes first, since this throws when another player's name reads alike, before the
    // rest of the account is touched. The update below therefore leaves out the nickname.
    mNicknames.keep(account.id, account.nickname);
    mDatabase.run("UPDATE accounts SET location = ?, avatar = ?, score = ?, level = ?, exp = ?, vip_exp = ?, "
                  "achievement_points = ?, tickets = ?, keys = ? WHERE id = ?",
                  {account.location, account.avatarId, account.score, account.level, account.exp, account.vipExp,
                   account.achievementPoints, account.tickets, account.keys, account.id});
    setCounter(account.id, kVipExpInCents, account.currency == Edition::Overseas ? 1 : 0);
    const Profile& profile = account.profile;
    mDatabase.run(
        "REPLACE INTO profiles VALUES (?, ?, ?, ?)",
        {account.id, int64_t(profile.nicknameChanged), profile.pictureVersion, int64_t(profile.locationShown)});
}

std::optional<int64_t> Storage::like(uint32_t giver, uint32_t receiver, int64_t day)
{
    // The key is giver, receiver and day, and an ignored insert returns no row. If 7 likes 9 twice
    // on day 3, the second call gives none; on day 4 it succeeds, and the count, over all givers
    // and days, is 2.
    if (!mDatabase.run("INSERT OR IGNORE INTO likes VALUES (?, ?, ?) RETURNING day", {giver, receiver, day}))
        return std::nullopt;
    return mDatabase.run("SELECT count(*) FROM likes WHERE receiver = ?", {receiver}).value().number(0);
}

// Robots are stored with an empty device, so an empty digest would count them.
int64_t Storage::countAccountsOf(const std::string& deviceDigest)
{
    return mDatabase.run("SELECT count(*) FROM accounts WHERE device = ?", {deviceDigest}).value().number(0);
}

// Each order ends in the id, which makes it total. Without that, accounts that tie could come
// twice or be skipped between one statement and the next. Every place runs a query that skips the
// places before it, so the cost grows faster than the count.
std::vector<uint32_t> Storage::leadingAccounts(AccountOrder order, size_t count)
{
    // One statement yields one row at a time here, so the list is read place by place. The robots of the rooms have
    // accounts too, but only the players rank beside the regulars.
    const auto at = [this, order](int64_t place) {
        switch (order) {
        case AccountOrder::Score:
            return mDatabase.run("SELECT id FROM accounts WHERE id >= ? ORDER BY score DESC, id LIMIT 1 OFFSET ?",
                                 {kFirstPlayerId, place});
        case AccountOrder::Level:
            return mDatabase.run(
                "SELECT id FROM accounts WHERE id >= ? ORDER BY level DESC, exp DESC, id LIMIT 1 OFFSET ?",
                {kFirstPlayerId, place});
        case AccountOrder::VipExp:
            return mDatabase.run("SELECT id FROM accounts WHERE id >= ? ORDER BY vip_exp DESC, id LIMIT 1 OFFSET ?",
                                 {kFirstPlayerId, place});
        case AccountOrder::AchievementPoints:
            return mDatabase.run(
                "SELECT id FROM accounts WHERE id >= ? ORDER BY achievement_points DESC, id LIMIT 1 OFFSET ?",
                {kFirstPlayerId, place});
        }
        return std::optional<Database::Row>();
    };
    std::vector<uint32_t> ids;
    while (ids.size() < count) {
        const std::optional<Database::Row> row = at(int64_t(ids.size()));
        // There are fewer players than asked for, and the list stays shorter.
        if (!row)
            break;
        ids.push_back(uint32_t(row->number(0)));
    }
    return ids;
}

// The name column ignores the case of ASCII letters, so "ANN" finds a login stored as "ann". The
// result carries the name as it was asked for, not as it is stored.
std::optional<Login> Storage::findLogin(LoginKind kind, const std::string& name)
{
    const auto row =
        mDatabase.run("SELECT password_hash, player FROM logins WHERE kind = ? AND name = ?", {int64_t(kind), name});
    if (!row)
        return std::nullopt;
    return Login{kind, name, row->text(0), uint32_t(row->number(1))};
}

void Storage::setLogin(const Login& login)
{
    // Removes the login under whatever kind and name it had, as a player has one row. The insert
    // is plain, not a REPLACE, so a name that another account holds in this kind makes it fail
    // instead of taking that login away; the caller must then roll back to keep the old one.
    mDatabase.run("DELETE FROM logins WHERE player = ?", {login.playerId});
    mDatabase.run("INSERT INTO logins VALUES (?, ?, ?, ?)",
                  {login.playerId, int64_t(login.kind), login.name, login.passwordHash});
}

int64_t Storage::counter(uint32_t playerId, Counter counter)
{
    const auto row = mDatabase.run("SELECT value FROM counters WHERE player = ? AND name = ? AND slot = ?",
                                   {playerId, counter.name, counter.index});
    return row ? row->number(0) : 0;
}

void Storage::setCounter(uint32_t playerId, Counter counter, int64_t value)
{
    // The counter's name is part of the key, so renaming one in the code makes its stored values
    // read as 0.
    mDatabase.run("REPLACE INTO counters VALUES (?, ?, ?, ?)", {playerId, counter.name, counter.index, value});
}

Order Storage::createOrder(uint32_t playerId, int shopIndex)
{
    // SQLite gives an id one above the largest in the table, which is why newestOrder can go by
    // the id.
    const auto row =
        mDatabase.run("INSERT INTO orders (player, shop_index) VALUES (?, ?) RETURNING id", {playerId, shopIndex});
    return {row.value().number(0), shopIndex};
}

std::optional<Order> Storage::findOrder(uint32_t playerId, int64_t orderId)
{
    return orderFrom(mDatabase.run("SELECT id, shop_index, receipt NOTNULL FROM orders WHERE player = ? AND id = ?",
                                   {playerId, orderId}));
}

std::optional<Order> Storage::newestOrder(uint32_t playerId)
{
    return orderFrom(mDatabase.run(
        "SELECT id, shop_index, receipt NOTNULL FROM orders WHERE player = ? ORDER BY id DESC LIMIT 1", {playerId}));
}

// One statement settles both refusals. If order 5 is credited with receipt R, a second receipt for
// order 5 finds no row without one, and R for order 6 breaks the unique column and is ignored;
// both return no row. The stored row decides, not order.credited, which may be out of date and is
// not changed here.
bool Storage::markCredited(const Order& order, const std::string& receiptDigest)
{
    return mDatabase
        .run("UPDATE OR IGNORE orders SET receipt = ? WHERE id = ? AND receipt ISNULL RETURNING id",
             {receiptDigest, order.id})
        .has_value();
}

} // namespace server
