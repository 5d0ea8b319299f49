/*
 * Sends the requests for friends, mail, chat and red envelopes. Each sender passes its arguments
 * to `ask` in wire order and returns the result of `DoRequest`. Chat messages and red envelopes
 * first have their channel translated by `channelByte`, because the client's channel numbers are
 * not those of the wire.
 */
#include "ClientHelper.h"

#include "Data/ChatMng.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/MailMessages.h"
#include "Requests/Send.h"

using namespace Requests;

namespace {

// Only `kWorld` maps to the world channel. Every other number, even one that no channel has, goes
// out as the local channel, so a new channel needs a case of its own here.
ChatChannelByte channelByte(int channel)
{
    return channel == ChatMng::kWorld ? kChannelWorld : kChannelLocal;
}

} // namespace

// The page is passed on unchecked. One call fetches one page, so the caller has to ask again for
// the next.
bool ClientHelper::DoGetFriendsList(int page, const ReplyHandler<res_get_friends_list>& handler)
{
    return ask<req_get_friends_list>(handler, page);
}

bool ClientHelper::DoGetFriendsAppl(int page, const ReplyHandler<res_get_appl_list>& handler)
{
    return ask<req_get_appl_list>(handler, page);
}

bool ClientHelper::DoAddFriend(uint32_t uid, const ReplyHandler<res_add_friend>& handler)
{
    return ask<req_add_friend>(handler, uid);
}

bool ClientHelper::DoAcceptFriend(uint32_t uid, const ReplyHandler<res_accept_friend>& handler)
{
    return ask<req_accept_friend>(handler, uid);
}

bool ClientHelper::DoRefuseFriend(uint32_t uid, const ReplyHandler<res_refuse_friend>& handler)
{
    return ask<req_refuse_friend>(handler, uid);
}

bool ClientHelper::DoRemoveFriend(uint32_t uid, const ReplyHandler<res_remove_friend>& handler)
{
    return ask<req_remove_friend>(handler, uid);
}

bool ClientHelper::DoRequestMailList(const ReplyHandler<res_mail_list>& handler)
{
    return ask<req_mail_list>(handler);
}

bool ClientHelper::DoRequestMailDetail(int mailId, const ReplyHandler<res_mail_detail>& handler)
{
    return ask<req_mail_detail>(handler, mailId);
}

bool ClientHelper::DoRecieveMailAtt(int mailId, const ReplyHandler<res_get_attachment>& handler)
{
    return ask<req_get_attachment>(handler, mailId);
}

bool ClientHelper::DoDeleteMail(int mailId, const ReplyHandler<res_mail_delete>& handler)
{
    return ask<req_mail_delete>(handler, mailId);
}

bool ClientHelper::DoSendLetter(uint32_t uid, const std::string& text, const ReplyHandler<res_private_msg>& handler)
{
    return ask<req_private_msg>(handler, uid, text);
}

// The text parameter is unnamed because it is not sent; only the uid comes from the caller.
bool ClientHelper::DoReportOff(uint32_t uid, const std::string&, const ReplyHandler<res_report_player>& handler)
{
    return ask<req_report_player>(handler, uid, std::string());
}

bool ClientHelper::DoRequestSendChat(int channel, const std::string& text, const ReplyHandler<res_chat>& handler)
{
    return ask<req_chat>(handler, channelByte(channel), text);
}

bool ClientHelper::DoRequestRedPkgList(const ReplyHandler<res_red_envelope_list>& handler)
{
    return ask<req_red_envelope_list>(handler);
}

// The message carries no amount, only the `kind` and `choice` numbers, which the server has to
// interpret.
bool ClientHelper::DoRequestSendRedEnvelop(int channel, int kind, int choice,
                                           const ReplyHandler<res_red_envelope>& handler)
{
    return ask<req_red_envelope>(handler, channelByte(channel), kind, choice);
}

// Envelope ids are 64 bits wide. Holding one in an int on the way here would cut it and name
// another envelope. `DoRequestGrabberList` takes the same id.
bool ClientHelper::DoRequestGrabRedEnvelop(uint64_t envelopeId, const ReplyHandler<res_grab_red_envelope>& handler)
{
    return ask<req_grab_red_envelope>(handler, envelopeId);
}

bool ClientHelper::DoRequestGrabberList(uint64_t envelopeId, const ReplyHandler<res_grabber_list>& handler)
{
    return ask<req_grabber_list>(handler, envelopeId);
}
