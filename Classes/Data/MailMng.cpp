/*
 * Holds the mails as shared records, so a caller can fill one after addMail() has put it in the
 * list.
 */
#include "Data/MailMng.h"

#include "Data/Lookup.h"

std::shared_ptr<MailItemData> MailMng::addMail()
{
    return mMails.emplace_back(std::make_shared<MailItemData>());
}

void MailMng::sort()
{
    // Later times come first, and mails with equal times keep their order.
    std::ranges::stable_sort(mMails, std::greater(), &MailItemData::getValue);
    changed.emit();
}

std::shared_ptr<MailItemData> MailMng::getMail(size_t index) const
{
    return index < mMails.size() ? mMails[index] : nullptr;
}

std::shared_ptr<MailItemData> MailMng::getMailByMailId(int mailId) const
{
    const auto* mail = findFirst(mMails, mailId, &MailItemData::mailId);
    return mail ? *mail : nullptr;
}

void MailMng::removeMailByMailId(int mailId)
{
    eraseFirst(mMails, mailId, &MailItemData::mailId);
    // Emitted even when no mail had that id.
    changed.emit();
}
