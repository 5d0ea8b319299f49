/// Players who are always in the hall, though nobody plays them: they stand in the rankings beside the accounts, so
/// that a hall of one player still ranks that player against someone. Like the robots of the rooms they are robots,
/// whose profiles open as theirs do; unlike those they stay from one start of the server to the next.
#pragma once

#include "server/storage/Account.h"

#include <span>
#include <vector>

namespace server {

class Regulars {
public:
    /// The same players on every start.
    Regulars();

    static std::span<const char* const> names();

    const std::vector<Account>& accounts() const { return mAccounts; }
    /// Null for any other id.
    const Account* find(uint32_t id) const;

private:
    std::vector<Account> mAccounts;
};

} // namespace server
