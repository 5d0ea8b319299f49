/*
 * Turns a prayer's reply into the tip's text, choosing by result code for a refusal and by what
 * was won for a success.
 */
#include "Menu/PrayReplyText.h"

#include "Config/TextMng.h"
#include "Protocol/LobbyMessages.h"

namespace PrayReplyText {

std::string refused(const res_pray_joss& reply)
{
    std::string why;
    switch (reply.result) {
    case res_pray_joss::kOwnJossBurning: why = TextMng::getFmt("PrayFailedMyJossBurnnin_D", reply.waitSeconds); break;
    case res_pray_joss::kJossBurning: why = TextMng::getFmt("PrayFailedJossBurnnin_D", reply.waitSeconds); break;
    // A result without a text of its own is shown as the message id and the code.
    default: why = TextMng::getFmt("ErrorCode_DD", res_pray_joss::kId, reply.result); break;
    }
    return TextMng::get("PrayFailed") + why;
}

std::string prayed(const res_pray_joss& reply, bool ownJoss)
{
    // The fullest text is tried first. With score 500 and 3 points, the owner reads of both,
    // another player only of the 500; with score 0, another player gets the plain text.
    if (reply.score != 0 && reply.jossPoints != 0 && ownJoss)
        return TextMng::getFmt("PrayOkScoreJoP_LD", int64_t(reply.score), reply.jossPoints);
    if (reply.score != 0)
        return TextMng::getFmt("PrayOkScore_L", int64_t(reply.score));
    if (reply.jossPoints != 0 && ownJoss)
        return TextMng::getFmt("PrayOkJoP_D", reply.jossPoints);
    return TextMng::get("PrayOk");
}

} // namespace PrayReplyText
