#include "server/storage/MailStore.h"

namespace server {
namespace {

/// Letters and the house's mails take these numbers, under which their owner may delete them once they hold nothing.
constexpr int64_t kFirstNumber = 1;
constexpr int64_t kLastDeletable = MailSimpleInfo::kFirstPermanentId - 1;
/// A house mail that finds every deletable number taken takes one of these, which stay: what it brings is never lost.
constexpr int64_t kLastPermanent = UINT16_MAX;

Mail mailFrom(const Database::Row& row)
{
    Mail mail;
    mail.number = uint16_t(row.number(0));
    mail.owner = uint32_t(row.number(1));
    mail.sender = uint32_t(row.number(2));
    mail.senderName = row.text(3);
    mail.senderAvatar = row.number(4);
    mail.senderVip = row.number(5);
    mail.title = row.text(6);
    mail.text = row.text(7);
    mail.sentAt = row.number(8);
    mail.read = row.number(9) != 0;
    mail.item = {uint16_t(row.number(10)), row.number(11)};
    mail.collected = row.number(12) != 0;
    return mail;
}

} // namespace

MailSimpleInfo Mail::header() const
{
    MailSimpleInfo header;
    header.mailId = number;
    header.senderId = sender;
    header.senderAvatarId = uint8_t(senderAvatar);
    header.senderVipLevel = uint8_t(senderVip);
    header.senderName = senderName;
    header.read = read;
    header.hasAttachments = hasItemToCollect();
    header.sendTime = uint32_t(sentAt);
    header.title = title;
    return header;
}

MailDetailInfo Mail::body() const
{
    MailDetailInfo body;
    body.text = text;
    if (item.itemId != 0)
        body.attachments[0] = item;
    return body;
}

MailStore::MailStore(Database& database) : mDatabase(database)
{
    mDatabase.run(R"(
        CREATE TABLE IF NOT EXISTS mails (
            owner INTEGER NOT NULL,
            number INTEGER NOT NULL,
            sender INTEGER NOT NULL,
            sender_name TEXT NOT NULL,
            sender_avatar INTEGER NOT NULL,
            sender_vip INTEGER NOT NULL,
            title TEXT NOT NULL,
            body TEXT NOT NULL,
            sent_at INTEGER NOT NULL,
            read INTEGER NOT NULL DEFAULT 0,
            item_id INTEGER NOT NULL DEFAULT 0,
            item_count INTEGER NOT NULL DEFAULT 0,
            collected INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (owner, number)) WITHOUT ROWID)");
    mDatabase.commit();
}

std::optional<Mail> MailStore::add(Mail mail)
{
    std::optional<int64_t> number = freeNumber(mail.owner, kFirstNumber, kLastDeletable);
    if (!number && mail.sender == MailSimpleInfo::kSystemSender)
        number = freeNumber(mail.owner, MailSimpleInfo::kFirstPermanentId, kLastPermanent);
    if (!number)
        return std::nullopt;
    mail.number = uint16_t(*number);
    mDatabase.run("INSERT INTO mails VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {mail.owner, int64_t(mail.number), mail.sender, mail.senderName, mail.senderAvatar, mail.senderVip,
                   mail.title, mail.text, mail.sentAt, int64_t(mail.read), int64_t(mail.item.itemId),
                   int64_t{mail.item.count}, int64_t(mail.collected)});
    return mail;
}

std::optional<int64_t> MailStore::freeNumber(uint32_t owner, int64_t first, int64_t last)
{
    // Numbers rise as mails come. Once the last is used, the lowest that a deleted mail has left is taken again:
    // the client forgets a mail that its owner deletes, so the number names one mail at a time there too.
    const int64_t highest = mDatabase
                                .run("SELECT coalesce(max(number), ?2 - 1) FROM mails "
                                     "WHERE owner = ?1 AND number BETWEEN ?2 AND ?3",
                                     {owner, first, last})
                                .value()
                                .number(0);
    if (highest < last)
        return highest + 1;
    // Halving the range that has a gap counts some twice as many mails as the box holds, where looking for the
    // number after each mail looked up every one of them.
    if (countBetween(owner, first, last) > last - first)
        return std::nullopt;
    while (first < last) {
        const int64_t middle = first + (last - first) / 2;
        if (countBetween(owner, first, middle) > middle - first)
            first = middle + 1;
        else
            last = middle;
    }
    return first;
}

int64_t MailStore::countBetween(uint32_t owner, int64_t first, int64_t last)
{
    return mDatabase.run("SELECT count(*) FROM mails WHERE owner = ? AND number BETWEEN ? AND ?", {owner, first, last})
        .value()
        .number(0);
}

std::vector<Mail> MailStore::newestOf(uint32_t owner)
{
    // One statement yields one row at a time here, so the mailbox is read by number, newest first.
    std::vector<Mail> mails;
    int64_t below = INT64_MAX;
    while (int64_t(mails.size()) < kMostListed) {
        const auto row = mDatabase.run("SELECT number, owner, sender, sender_name, sender_avatar, sender_vip, title, "
                                       "body, sent_at, read, item_id, item_count, collected FROM mails "
                                       "WHERE owner = ? AND (sent_at, number) < (?, ?) "
                                       "ORDER BY sent_at DESC, number DESC LIMIT 1",
                                       {owner, below, mails.empty() ? INT64_MAX : int64_t(mails.back().number)});
        if (!row)
            break;
        mails.push_back(mailFrom(*row));
        below = mails.back().sentAt;
    }
    return mails;
}

std::optional<Mail> MailStore::find(uint32_t owner, uint16_t number)
{
    const auto row = mDatabase.run("SELECT number, owner, sender, sender_name, sender_avatar, sender_vip, title, body, "
                                   "sent_at, read, item_id, item_count, collected FROM mails "
                                   "WHERE owner = ? AND number = ?",
                                   {owner, int64_t(number)});
    if (!row)
        return std::nullopt;
    return mailFrom(*row);
}

void MailStore::markRead(const Mail& mail)
{
    mDatabase.run("UPDATE mails SET read = 1 WHERE owner = ? AND number = ?", {mail.owner, int64_t(mail.number)});
}

void MailStore::markCollected(const Mail& mail)
{
    mDatabase.run("UPDATE mails SET collected = 1 WHERE owner = ? AND number = ?", {mail.owner, int64_t(mail.number)});
}

void MailStore::remove(const Mail& mail)
{
    mDatabase.run("DELETE FROM mails WHERE owner = ? AND number = ?", {mail.owner, int64_t(mail.number)});
}

} // namespace server
