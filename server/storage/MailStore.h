/// The players' mailboxes: letters from other players and mails from the house, some with an item to collect.
#pragma once

#include "Protocol/Records.h"
#include "server/storage/Database.h"

namespace server {

struct Mail {
    /// Counted for each owner, as the client's 16-bit mail id.
    uint16_t number = 0;
    uint32_t owner = 0;
    /// 0 for the house.
    uint32_t sender = 0;
    std::string senderName;
    int64_t senderAvatar = 0;
    int64_t senderVip = 0;
    std::string title;
    std::string text;
    int64_t sentAt = 0;
    bool read = false;
    /// At most one; none when its id is 0.
    ItemPair item{};
    bool collected = false;

    bool hasItemToCollect() const { return item.itemId != 0 && !collected; }
    MailSimpleInfo header() const;
    MailDetailInfo body() const;
};

class MailStore {
public:
    /// The newest of a mailbox, as many as one list can carry.
    static constexpr int64_t kMostListed = 39;

    /// Adds its tables to the database's schema.
    explicit MailStore(Database& database);

    /// Numbers it, and returns it as stored; none when the mailbox is full. A letter then waits until its owner deletes
    /// mail, while a mail of the house takes a number under which it stays, so that what it brings is not lost.
    std::optional<Mail> add(Mail mail);
    std::vector<Mail> newestOf(uint32_t owner);
    std::optional<Mail> find(uint32_t owner, uint16_t number);
    void markRead(const Mail& mail);
    void markCollected(const Mail& mail);
    void remove(const Mail& mail);

private:
    /// A number from first to last that none of the owner's mails has.
    std::optional<int64_t> freeNumber(uint32_t owner, int64_t first, int64_t last);
    int64_t countBetween(uint32_t owner, int64_t first, int64_t last);

    Database& mDatabase;
};

} // namespace server
