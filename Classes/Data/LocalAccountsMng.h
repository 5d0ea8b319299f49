/// The accounts that signed in on this device, most recent first.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

enum class AccType {
    /// Signs in with the device id.
    Tourist = 0,
    /// Signs in with a user name and a password.
    Own = 1,
    /// Signs in through an SDK, and is never saved.
    Other = 2,
};

struct LocalAccountItem {
    /// 0 stands for no account.
    uint32_t uid = 0;
    AccType type = AccType::Tourist;
    /// The device id, the user name or the platform's account text.
    std::string account;
    std::string nickname;
    /// What it takes to sign in again without asking: an own account's password.
    std::string token;

    /// Takes the account kind of the login reply.
    void setAccountType(int kind);
};

/// Only save() and deleteAccount() write the record.
class LocalAccountsMng {
public:
    /// A missing or damaged record gives an empty list.
    void load();
    /// Writes the first three accounts that are not of the type Other.
    void save() const;

    int getAccountsCount() const { return static_cast<int>(mAccounts.size()); }
    /// May be changed in place. An index outside the list gives an item with uid 0 and the type Other.
    LocalAccountItem& getAccount(int index);

    /// Puts a copy in front, also when that player is listed already.
    void addAccount(const LocalAccountItem& item) { mAccounts.push_front(item); }
    /// Moves the account to the front. False when it is there already, or not in the list.
    bool selectAccount(int index);
    bool deleteAccount(int index);
    /// Removes the accounts of the type Other.
    void cleanOther();

private:
    std::deque<LocalAccountItem> mAccounts;
    LocalAccountItem mNoAccount;
};
