/*
 * Sends the requests that open a session and keep it going: version check, registration, the
 * various logins, server time and heartbeat. The logins use different messages, but all are
 * answered by `res_role_login`, so one kind of handler serves them all. `DoVerifyVersion` installs
 * its handler itself; the other senders leave that to `DoRequest`.
 */
#include "ClientHelper.h"

#include "Protocol/Client.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/LoginMessages.h"
#include "Requests/Send.h"

using namespace Requests;

bool ClientHelper::DoSendHeartbeat()
{
    return tell<req_heartbeat>();
}

bool ClientHelper::DoGetRealTime(const ReplyHandler<res_get_server_time>& handler)
{
    return ask<req_get_server_time>(handler);
}

bool ClientHelper::DoReqGames(const ReplyHandler<res_get_game_switches>& handler)
{
    return ask<req_get_game_switches>(handler);
}

// The handler is installed and its wait begun whatever `tell` returns, so the result is true even
// if the message did not go out.
bool ClientHelper::DoVerifyVersion(const std::string& version, const ReplyHandler<res_verify_version>& handler)
{
    tell<req_verify_version>(version);
    Client::Get()->setHandler(res_verify_version::kId, handler.frames());
    // `tell` knows nothing of the handler, so the step that follows a sent request has to be run
    // here. Without it the wait overlay would not open.
    handler.sent();
    return true;
}

bool ClientHelper::DoRegister(const std::string& deviceId, const std::string& account, const std::string& password,
                              const ReplyHandler<res_rawreg>& handler)
{
    // The device id is the first parameter but the last field. All three are strings, so a wrong
    // order would compile.
    return ask<req_rawreg>(handler, account, password, deviceId);
}

bool ClientHelper::DoBindAccount(const std::string& account, const std::string& password,
                                 const ReplyHandler<res_bind_tourist>& handler)
{
    return ask<req_bind_tourist>(handler, account, password);
}

bool ClientHelper::DoQuickLogin(const std::string& deviceId, const ReplyHandler<res_role_login>& handler)
{
    return ask<req_tourist_login>(handler, deviceId);
}

bool ClientHelper::DoUserLogin(const std::string& deviceId, const std::string& account, const std::string& password,
                               const ReplyHandler<res_role_login>& handler)
{
    return ask<req_raw_login>(handler, account, password, deviceId);
}

bool ClientHelper::DoLogin3RD(const std::string& account, const std::string& deviceId,
                              const ReplyHandler<res_role_login>& handler)
{
    // Here the account comes first and the device id second, the reverse of `DoUserLogin`.
    return ask<req_xy_login>(handler, account, deviceId);
}

bool ClientHelper::DoLoginQe314(const std::string& account, const std::string& token, const std::string& deviceId,
                                const ReplyHandler<res_role_login>& handler)
{
    return ask<req_pendra_login>(handler, account, token, deviceId);
}

bool ClientHelper::DoLoginTRD(const std::string& deviceId, const Texts& lines,
                              const ReplyHandler<res_role_login>& handler)
{
    return ask<req_common_login>(handler, deviceId, lines);
}
