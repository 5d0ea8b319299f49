#include "server/handlers/Handlers.h"

#include "Protocol/MailMessages.h"
#include "Protocol/PlayerText.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/hall/Post.h"
#include "velk/Format.h"

namespace server {
namespace {

constexpr Text kLetterTitle{"A letter from %s", "%s的来信"};

MailStore& mailsOf(Player& player)
{
    return player.hall().storage().mails();
}

void mailbox(Player& player, const req_mail_list&)
{
    res_mail_list reply;
    for (const Mail& mail : mailsOf(player).newestOf(player.id()))
        reply.mails.push_back(mail.header());
    player.send(reply);
}

void mailDetail(Player& player, const req_mail_detail& request)
{
    res_mail_detail reply;
    reply.mailId = request.mailId;
    if (const std::optional<Mail> mail = mailsOf(player).find(player.id(), request.mailId)) {
        mailsOf(player).markRead(*mail);
        reply.body = mail->body();
    }
    player.send(reply);
}

void collectAttachment(Player& player, const req_get_attachment& request)
{
    const std::optional<Mail> mail = mailsOf(player).find(player.id(), request.mailId);
    if (!mail || !mail->hasItemToCollect()) {
        player.answer<res_get_attachment>(kRefused);
        return;
    }
    mailsOf(player).markCollected(*mail);
    player.answer<res_get_attachment>(kResultOk);
    grant(player, mail->item);
}

void deleteMail(Player& player, const req_mail_delete& request)
{
    const std::optional<Mail> mail = mailsOf(player).find(player.id(), request.mailId);
    const bool deletable = mail && !mail->hasItemToCollect() && mail->number < MailSimpleInfo::kFirstPermanentId;
    if (deletable)
        mailsOf(player).remove(*mail);
    player.answer<res_mail_delete>(deletable ? kResultOk : kRefused);
}

void letter(Player& player, const req_private_msg& request)
{
    Hall& hall = player.hall();
    if (request.text.size() > req_private_msg::kMaxTextBytes) {
        player.answer<res_private_msg>(res_private_msg::kTooLong);
        return;
    }
    if (const PlayerText::Fault fault = PlayerText::faultOf(request.text, PlayerText::Lines::Several)) {
        player.answer<res_private_msg>(fault);
        return;
    }
    const Edition edition = player.edition.value_or(Edition::Overseas);
    const std::string title = velk::format(kLetterTitle.in(edition), player.account().nickname.c_str());
    std::optional<Mail> mail = request.receiverId == player.id()
                                   ? std::nullopt
                                   : letterFrom(hall, player.id(), request.receiverId, title, request.text);
    if (!mail || !hall.findDetail(request.receiverId)) {
        player.answer<res_private_msg>(kRefused);
        return;
    }
    player.answer<res_private_msg>(kResultOk);
    post(hall, std::move(*mail));
    if (isRobotId(request.receiverId))
        answerAsRobot(hall, request.receiverId, player);
}

} // namespace

void addMailHandlers(Handlers& handlers)
{
    handlers.add(mailbox);
    handlers.add(mailDetail);
    handlers.add(collectAttachment);
    handlers.add(deleteMail);
    handlers.add(letter);
}

} // namespace server
