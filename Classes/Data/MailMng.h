/// The mailbox, newest first.
#pragma once

#include "Data/CItemPair.h"
#include "Signal.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

struct MailItemData {
    /// What the mailbox is sorted by.
    int64_t getValue() const { return time; }
    bool canDelete() const { return !hasAttachment && !permanent; }
    /// A letter from another player.
    bool isPrivate() const { return sender != 0 && !permanent; }

    int mailId = 0;
    std::string title;
    std::string senderName;
    /// 0 for the system.
    uint32_t sender = 0;
    int senderAvatarId = 0;
    int senderVipLevel = 0;
    /// Seconds since 1970.
    int64_t time = 0;
    /// These two come with the detail reply.
    std::string text;
    std::vector<CItemPair> attachments;
    /// Until it is collected.
    bool hasAttachment = false;
    bool read = false;
    bool detailLoaded = false;
    /// It can never be deleted.
    bool permanent = false;
};

class MailMng {
public:
    void init() { mMails.clear(); }

    /// Appends an empty mail for the caller to fill. Call sort() after the last: it announces the change.
    std::shared_ptr<MailItemData> addMail();
    void sort();

    size_t size() const { return mMails.size(); }
    const std::deque<std::shared_ptr<MailItemData>>& mails() const { return mMails; }
    /// Both are empty when there is no such mail.
    std::shared_ptr<MailItemData> getMail(size_t index) const;
    std::shared_ptr<MailItemData> getMailByMailId(int mailId) const;

    /// Announces the change.
    void removeMailByMailId(int mailId);

    /// A mail has come, gone or been sorted in.
    Signal<> changed;

private:
    std::deque<std::shared_ptr<MailItemData>> mMails;
};
