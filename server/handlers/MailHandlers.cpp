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
/// How many letters the player has written on the day that the first names.
constexpr Counter kLetterDay{"letters of"};
constexpr Counter kLettersWritten{"letters written"};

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

int64_t lettersToday(const Player& player)
{
    return player.counter(kLetterDay) == today() ? player.counter(kLettersWritten) : 0;
}

uint8_t refusalOf(Player& player, const std::string& text)
{
    if (text.size() > req_private_msg::kMaxTextBytes)
        return res_private_msg::kTooLong;
    if (const PlayerText::Fault fault = PlayerText::faultOf(text, PlayerText::Lines::Several))
        return fault;
    if (lettersToday(player) >= player.hall().limits().lettersPerDay)
        return res_private_msg::kSendLimit;
    return kResultOk;
}

void letter(Player& player, const req_private_msg& request)
{
    Hall& hall = player.hall();
    // A letter keeps its lines, however the writer's keyboard ends them.
    const std::string text = PlayerText::withLineFeeds(request.text);
    if (const uint8_t refusal = refusalOf(player, text)) {
        player.answer<res_private_msg>(refusal);
        return;
    }
    const Edition edition = player.edition.value_or(Edition::Overseas);
    const std::string title = velk::format(kLetterTitle.in(edition), player.account().nickname.c_str());
    std::optional<Mail> mail = request.receiverId == player.id()
                                   ? std::nullopt
                                   : letterFrom(hall, player.id(), request.receiverId, title, text);
    if (!mail || !hall.findDetail(request.receiverId)) {
        player.answer<res_private_msg>(kRefused);
        return;
    }
    // One that finds the mailbox full counts too, since looking for room costs more than finding it.
    const int64_t written = lettersToday(player);
    player.setCounter(kLetterDay, today());
    player.setCounter(kLettersWritten, written + 1);
    if (!post(hall, std::move(*mail))) {
        player.answer<res_private_msg>(res_private_msg::kMailboxFull);
        return;
    }
    player.answer<res_private_msg>(kResultOk);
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
