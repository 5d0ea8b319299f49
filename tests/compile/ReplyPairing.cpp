// Builds one case of a request and the callback of its reply, chosen by the macro that names it. The matched case must
// build; each other case must fail, and fail on the pairing, which its test checks in the compiler's words.

#include "ClientHelper.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/MailMessages.h"
#include "Reply.h"

void pair(engine::Node* owner)
{
#if defined(PAIRING_MATCHED)
    ClientHelper::DoRequestMailList(awaitReply(owner, [](const res_mail_list&) {}));
    request(owner, req_mail_list{}, [](const res_mail_list&) {});
    request(owner, req_mail_list{}, [](const auto&) {});
#elif defined(PAIRING_SENDER)
    ClientHelper::DoRequestMailList(awaitReply(owner, [](const res_rank_list&) {}));
#elif defined(PAIRING_REQUEST)
    request(owner, req_mail_list{}, [](const res_rank_list&) {});
#elif defined(PAIRING_NAMED)
    ClientHelper::DoRequestMailList(awaitReply<res_mail_list>(owner, [](const res_rank_list&) {}));
#elif defined(PAIRING_NO_REPLY)
    request(owner, req_http_get{}, [](const res_mail_list&) {});
#else
#error "no case chosen"
#endif
}
