/// Who may go by which name. No two players go by names that read alike (PlayerText::nameKeys), and the database holds
/// their keys apart by itself. Nor does anyone go by a name that the hall gives to another: the numbered name of
/// another account, whether that account exists yet or not, or the name of one of the hall's own players, the robots
/// and the regulars, who may share names among themselves.
#pragma once

#include "Protocol/NameKey.h"
#include "server/Basics.h"
#include "server/storage/Database.h"

#include <array>
#include <unordered_set>

namespace server {

class Nicknames {
public:
    /// `hallsOwn` are the names of the hall's own players. Only reads: a database from before names had the keys of
    /// this version is keyed by `keyOlderNames`.
    Nicknames(Database& database, const std::vector<std::string>& hallsOwn);

    /// What an account goes by until its player chooses a name.
    static std::string numbered(uint32_t playerId, Edition edition);

    /// By anyone but that account. A name that reads as nothing is nobody's.
    bool isTaken(std::string_view name, uint32_t otherThan);
    /// Stores the account's name, and its keys when it has changed. Throws, changing nothing, when another player's
    /// name reads alike.
    void keep(uint32_t playerId, const std::string& nickname);

    /// Keys the players' names of a database from before names had the keys of this version, in place of any that it
    /// held, in the open transaction, which the caller commits. Of names that now read alike, the account
    /// whose numbered name it is keeps it, or else the oldest; the same goes for names that read as nothing and for
    /// those of the hall's own players, which nobody keeps. Returns the accounts that must go back to their numbered
    /// names, with their one change of name to make again.
    std::vector<uint32_t> keyOlderNames();

private:
    /// As written, in one case, looked at in one case.
    static constexpr size_t kKeyKinds = 3;
    static constexpr size_t kDigits = 10;
    using DigitKeys = std::array<std::string, kDigits>;

    void insertKeys(uint32_t playerId, const PlayerText::NameKeys& keys);
    /// Of the account whose numbered name the keys are, whatever letters stand in for its digits.
    std::optional<uint32_t> numberedOwner(const PlayerText::NameKeys& keys) const;
    static std::optional<std::string> digitsAfter(const std::string& key, const std::string& stemKey,
                                                  const DigitKeys& digitKeys);
    bool isHallsOwn(const PlayerText::NameKeys& keys) const;

    Database& mDatabase;
    /// Their keys, each with its kind.
    std::unordered_set<std::string> mHallsOwn;
    /// Of each kind, the keys of each stem of the numbered names, by edition, and of each digit.
    std::array<std::array<std::string, 2>, kKeyKinds> mStemKeys;
    std::array<DigitKeys, kKeyKinds> mDigitKeys;
    bool mUnkeyed = false;
};

} // namespace server
