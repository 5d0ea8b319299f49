/*
 * Writes letters and delivers them. A letter is filled in from its sender's card, then post stamps
 * it, stores it and tells the owner if they are online. A robot's answer takes the same path as
 * any other mail.
 */
#include "server/hall/Post.h"

#include "Protocol/MailMessages.h"
#include "server/hall/Hall.h"
#include "velk/Clock.h"
#include "velk/Format.h"

namespace server {
namespace {

constexpr Text kRobotTitle{"Re: your letter", "回复：您的来信"};
constexpr Text kRobotAnswer{"Thank you for writing! Good luck at the tables, and see you in the rooms.",
                            "谢谢你的来信！祝你好运，我们房间里见。"};

} // namespace

bool post(Hall& hall, Mail mail)
{
    // Replaces whatever time the caller has set.
    mail.sentAt = velk::Clock::wallSeconds();
    // The argument is moved away here, so the notice below is made from the stored mail.
    const std::optional<Mail> stored = hall.storage().mails().add(std::move(mail));
    if (!stored)
        return false;
    if (Player* owner = hall.findOnline(stored->owner)) {
        ntf_new_mail notice;
        notice.mail = stored->header();
        owner->send(notice);
    }
    return true;
}

std::optional<Mail> letterFrom(Hall& hall, uint32_t sender, uint32_t receiver, const std::string& title,
                               const std::string& text)
{
    const std::optional<PlayerDetailInfo> card = hall.findDetail(sender);
    if (!card)
        return std::nullopt;
    // The name, avatar and VIP level are those of this moment, copied into the mail.
    return Mail{.owner = receiver,
                .sender = sender,
                .senderName = card->card.nickname.str(),
                .senderAvatar = card->card.avatarId,
                .senderVip = card->card.vipLevel,
                .title = title,
                .text = text};
}

void answerAsRobot(Hall& hall, uint32_t robot, const Player& writer)
{
    const Edition edition = writer.edition.value_or(Edition::Overseas);
    // A robot without a card writes nothing, and an answer that finds the mailbox full is dropped
    // without a word.
    if (std::optional<Mail> answer =
            letterFrom(hall, robot, writer.id(), kRobotTitle.in(edition), kRobotAnswer.in(edition)))
        post(hall, std::move(*answer));
}

} // namespace server
