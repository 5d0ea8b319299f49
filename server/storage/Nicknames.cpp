#include "server/storage/Nicknames.h"

#include "server/storage/Account.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace server {
namespace {

using PlayerText::NameKeys;

constexpr Text kNumberedStem{"Player", "玩家"};
constexpr std::array kEditions{Edition::Overseas, Edition::Domestic};
/// The number of the first player's numbered name.
constexpr uint32_t kFirstNumber = 1001;
/// Within what an id can be.
constexpr size_t kMostDigits = 9;
constexpr int kDecimal = 10;

/// A key meets only keys of its kind, which the database holds beside it.
enum class KeyKind : int64_t { AsWritten, InOneCase, LookedAtInOneCase };

struct KindOfKey {
    KeyKind kind;
    const std::string* key;
};

auto kindsOf(const NameKeys& keys)
{
    return std::array{KindOfKey{KeyKind::AsWritten, &keys.asWritten}, KindOfKey{KeyKind::InOneCase, &keys.inOneCase},
                      KindOfKey{KeyKind::LookedAtInOneCase, &keys.lookedAtInOneCase}};
}

/// A key with its kind, for the sets that hold all kinds at once.
std::string tagged(const KindOfKey& key)
{
    return std::to_string(int64_t(key.kind)) + ':' + *key.key;
}

/// Changes whenever what the keys hold or how they are kept changes, so that a database keyed otherwise is keyed
/// again as it opens.
constexpr int64_t kKeying = 1;

struct Named {
    uint32_t id;
    NameKeys keys;
};

/// In the order of their accounts, the oldest first.
std::vector<Named> namesOfPlayers(Database& database)
{
    std::vector<Named> players;
    for (int64_t after = kFirstPlayerId - 1;;) {
        const auto row = database.run("SELECT id, nickname FROM accounts WHERE id > ? ORDER BY id LIMIT 1", {after});
        if (!row)
            return players;
        after = row->number(0);
        players.push_back({uint32_t(after), PlayerText::nameKeys(row->text(1))});
    }
}

} // namespace

Nicknames::Nicknames(Database& database, const std::vector<std::string>& hallsOwn) : mDatabase(database)
{
    static_assert(std::tuple_size_v<decltype(kindsOf(NameKeys{}))> == kKeyKinds);
    for (const std::string& name : hallsOwn) {
        const NameKeys keys = PlayerText::nameKeys(name);
        for (const KindOfKey& key : kindsOf(keys))
            mHallsOwn.insert(tagged(key));
    }
    for (size_t kind = 0; kind < kKeyKinds; ++kind) {
        for (size_t edition = 0; edition < kEditions.size(); ++edition)
            mStemKeys[kind][edition] = *kindsOf(PlayerText::nameKeys(kNumberedStem.in(kEditions[edition])))[kind].key;
        for (size_t digit = 0; digit < kDigits; ++digit)
            mDigitKeys[kind][digit] = *kindsOf(PlayerText::nameKeys(std::to_string(digit)))[kind].key;
    }

    const bool tablesExist =
        mDatabase
            .run("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('name_keys', 'name_keying')")
            .value()
            .number(0) == 2;
    const auto keying = tablesExist ? mDatabase.run("SELECT version FROM name_keying") : std::nullopt;
    mUnkeyed = !keying || keying->number(0) != kKeying;
}

std::string Nicknames::numbered(uint32_t playerId, Edition edition)
{
    return kNumberedStem.in(edition) + std::to_string(playerId - kFirstPlayerId + kFirstNumber);
}

bool Nicknames::isTaken(std::string_view name, uint32_t otherThan)
{
    const NameKeys keys = PlayerText::nameKeys(name);
    if (keys.asWritten.empty())
        return false;
    if (isHallsOwn(keys))
        return true;
    if (const std::optional<uint32_t> owner = numberedOwner(keys); owner && *owner != otherThan)
        return true;
    const auto [asWritten, inOneCase, lookedAt] = kindsOf(keys);
    return mDatabase
        .run("SELECT 1 FROM name_keys WHERE player != ? AND "
             "(kind = ? AND key = ? OR kind = ? AND key = ? OR kind = ? AND key = ?) LIMIT 1",
             {otherThan, int64_t(asWritten.kind), *asWritten.key, int64_t(inOneCase.kind), *inOneCase.key,
              int64_t(lookedAt.kind), *lookedAt.key})
        .has_value();
}

void Nicknames::keep(uint32_t playerId, const std::string& nickname)
{
    // An account is saved at every shot, and its name is keyed only when it has changed.
    if (!mDatabase.run("UPDATE accounts SET nickname = ? WHERE id = ? AND nickname IS NOT ? RETURNING id",
                       {nickname, playerId, nickname}) ||
        playerId < kFirstPlayerId)
        return;
    mDatabase.run("DELETE FROM name_keys WHERE player = ?", {playerId});
    insertKeys(playerId, PlayerText::nameKeys(nickname));
}

void Nicknames::insertKeys(uint32_t playerId, const NameKeys& keys)
{
    if (keys.asWritten.empty())
        return;
    for (const KindOfKey& key : kindsOf(keys))
        mDatabase.run("INSERT INTO name_keys VALUES (?, ?, ?)", {int64_t(key.kind), *key.key, playerId});
}

std::vector<uint32_t> Nicknames::keyOlderNames()
{
    if (!std::exchange(mUnkeyed, false))
        return {};
    // In the one transaction that the opening commits once the accounts that lose their names are saved too, so
    // that a database is keyed whole or not at all, however the opening ends.
    mDatabase.run("DROP TABLE IF EXISTS name_keys");
    // Every key of every player's name is a row, so that the index holds each apart from all others of its kind.
    mDatabase.run("CREATE TABLE name_keys (kind INTEGER NOT NULL, key TEXT NOT NULL, "
                  "player INTEGER NOT NULL REFERENCES accounts, PRIMARY KEY (kind, key)) WITHOUT ROWID");
    mDatabase.run("CREATE INDEX name_keys_by_player ON name_keys (player)");
    mDatabase.run("CREATE TABLE IF NOT EXISTS name_keying (version INTEGER NOT NULL)");
    mDatabase.run("DELETE FROM name_keying");
    mDatabase.run("INSERT INTO name_keying VALUES (?)", {kKeying});

    const std::vector<Named> players = namesOfPlayers(mDatabase);
    std::unordered_set<std::string> held;
    const auto claim = [&](const Named& named) {
        const std::optional<uint32_t> owner = numberedOwner(named.keys);
        const auto keys = kindsOf(named.keys);
        if (named.keys.asWritten.empty() || isHallsOwn(named.keys) || (owner && *owner != named.id) ||
            std::ranges::any_of(keys, [&](const KindOfKey& key) { return held.contains(tagged(key)); }))
            return false;
        for (const KindOfKey& key : keys)
            held.insert(tagged(key));
        insertKeys(named.id, named.keys);
        return true;
    };
    // Numbered names first, since no other name may be theirs.
    std::vector<uint32_t> renumbered;
    for (const bool numberedRound : {true, false}) {
        for (const Named& named : players) {
            if ((numberedOwner(named.keys) == named.id) == numberedRound && !claim(named))
                renumbered.push_back(named.id);
        }
    }
    return renumbered;
}

std::optional<uint32_t> Nicknames::numberedOwner(const NameKeys& keys) const
{
    const auto kinds = kindsOf(keys);
    for (size_t kind = 0; kind < kKeyKinds; ++kind) {
        for (size_t edition = 0; edition < kEditions.size(); ++edition) {
            const std::optional<std::string> digits =
                digitsAfter(*kinds[kind].key, mStemKeys[kind][edition], mDigitKeys[kind]);
            uint32_t number = 0;
            if (!digits || digits->empty() || digits->size() > kMostDigits || digits->front() == '0')
                continue;
            std::from_chars(digits->data(), digits->data() + digits->size(), number, kDecimal);
            // Letters can stand in for the digits, so the name that they stand in for must read as this one.
            const NameKeys numbered = PlayerText::nameKeys(kNumberedStem.in(kEditions[edition]) + *digits);
            if (number >= kFirstNumber && *kindsOf(numbered)[kind].key == *kinds[kind].key)
                return number - kFirstNumber + kFirstPlayerId;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Nicknames::digitsAfter(const std::string& key, const std::string& stemKey,
                                                  const DigitKeys& digitKeys)
{
    if (!key.starts_with(stemKey))
        return std::nullopt;
    std::string digits;
    for (size_t at = stemKey.size(); at < key.size();) {
        const auto digit = std::ranges::find_if(
            digitKeys, [&](const std::string& digitKey) { return key.compare(at, digitKey.size(), digitKey) == 0; });
        if (digit == digitKeys.end())
            return std::nullopt;
        digits += char('0' + (digit - digitKeys.begin()));
        at += digit->size();
    }
    return digits;
}

bool Nicknames::isHallsOwn(const NameKeys& keys) const
{
    return std::ranges::any_of(kindsOf(keys), [this](const KindOfKey& key) { return mHallsOwn.contains(tagged(key)); });
}

} // namespace server
