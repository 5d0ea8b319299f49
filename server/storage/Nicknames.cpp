#include "server/storage/Nicknames.h"

#include "server/storage/Account.h"

#include <charconv>
#include <unordered_map>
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

std::array<const std::string*, 2> both(const NameKeys& keys)
{
    return {&keys.asWritten, &keys.inOneCase};
}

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
    for (const std::string& name : hallsOwn) {
        const NameKeys keys = PlayerText::nameKeys(name);
        mHallsOwn.insert({keys.asWritten, keys.inOneCase});
    }
    for (size_t edition = 0; edition < kEditions.size(); ++edition)
        mStemKeys[edition] = PlayerText::nameKeys(kNumberedStem.in(kEditions[edition])).asWritten;
    for (size_t digit = 0; digit < mDigitKeys.size(); ++digit)
        mDigitKeys[digit] = PlayerText::nameKeys(std::to_string(digit)).asWritten;

    mUnkeyed = !mDatabase.run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'name_keys'");
    if (!mUnkeyed)
        return;
    // Every key of every player's name is a row, so that the index holds each apart from all the others.
    mDatabase.run("CREATE TABLE name_keys (key TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES accounts) "
                  "WITHOUT ROWID");
    mDatabase.run("CREATE INDEX name_keys_by_player ON name_keys (player)");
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
    return mDatabase
        .run("SELECT 1 FROM name_keys WHERE key IN (?, ?) AND player != ? LIMIT 1",
             {keys.asWritten, keys.inOneCase, otherThan})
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
    const NameKeys keys = PlayerText::nameKeys(nickname);
    if (!keys.asWritten.empty())
        mDatabase.run("INSERT INTO name_keys VALUES (?, ?)", {keys.asWritten, playerId});
    if (keys.inOneCase != keys.asWritten)
        mDatabase.run("INSERT INTO name_keys VALUES (?, ?)", {keys.inOneCase, playerId});
}

std::vector<uint32_t> Nicknames::keyOlderNames()
{
    if (!std::exchange(mUnkeyed, false))
        return {};
    const std::vector<Named> players = namesOfPlayers(mDatabase);
    std::unordered_map<std::string, uint32_t> holders;
    const auto claim = [&](const Named& named) {
        const std::optional<uint32_t> owner = numberedOwner(named.keys);
        if (named.keys.asWritten.empty() || isHallsOwn(named.keys) || (owner && *owner != named.id) ||
            holders.contains(named.keys.asWritten) || holders.contains(named.keys.inOneCase))
            return false;
        for (const std::string* key : both(named.keys))
            holders.emplace(*key, named.id);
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
    for (const auto& [key, player] : holders)
        mDatabase.run("INSERT INTO name_keys VALUES (?, ?)", {key, player});
    return renumbered;
}

std::optional<uint32_t> Nicknames::numberedOwner(const NameKeys& keys) const
{
    for (const std::string* key : both(keys)) {
        for (size_t edition = 0; edition < kEditions.size(); ++edition) {
            const std::optional<std::string> digits = digitsAfter(*key, mStemKeys[edition]);
            uint32_t number = 0;
            if (!digits || digits->empty() || digits->size() > kMostDigits || digits->front() == '0')
                continue;
            std::from_chars(digits->data(), digits->data() + digits->size(), number, kDecimal);
            // Letters can stand in for the digits, so the name that they stand in for must read as this one.
            const NameKeys numbered = PlayerText::nameKeys(kNumberedStem.in(kEditions[edition]) + *digits);
            if (number >= kFirstNumber &&
                (numbered.asWritten == keys.asWritten || numbered.inOneCase == keys.inOneCase))
                return number - kFirstNumber + kFirstPlayerId;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Nicknames::digitsAfter(const std::string& key, const std::string& stemKey) const
{
    if (!key.starts_with(stemKey))
        return std::nullopt;
    std::string digits;
    for (size_t at = stemKey.size(); at < key.size();) {
        const auto digit = std::ranges::find_if(
            mDigitKeys, [&](const std::string& digitKey) { return key.compare(at, digitKey.size(), digitKey) == 0; });
        if (digit == mDigitKeys.end())
            return std::nullopt;
        digits += char('0' + (digit - mDigitKeys.begin()));
        at += digit->size();
    }
    return digits;
}

bool Nicknames::isHallsOwn(const NameKeys& keys) const
{
    return mHallsOwn.contains(keys.asWritten) || mHallsOwn.contains(keys.inOneCase);
}

} // namespace server
