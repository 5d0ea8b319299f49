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

bool ClientHelper::DoGetRealTime(const Handler& handler)
{
    return ask<req_get_server_time, res_get_server_time>(handler);
}

bool ClientHelper::DoReqGames(const Handler& handler)
{
    return ask<req_get_game_switches, res_get_game_switches>(handler);
}

bool ClientHelper::DoVerifyVersion(const std::string& version, const Handler& handler)
{
    tell<req_verify_version>(version);
    Client::Get()->setHandler(res_verify_version::kId, handler);
    return true;
}

bool ClientHelper::DoRegister(const std::string& deviceId, const std::string& account, const std::string& password,
                              const Handler& handler)
{
    return ask<req_rawreg, res_rawreg>(handler, account, password, deviceId);
}

bool ClientHelper::DoBindAccount(const std::string& account, const std::string& password, const Handler& handler)
{
    return ask<req_bind_tourist, res_bind_tourist>(handler, account, password);
}

bool ClientHelper::DoQuickLogin(const std::string& deviceId, const Handler& handler)
{
    return ask<req_tourist_login, res_role_login>(handler, deviceId);
}

bool ClientHelper::DoUserLogin(const std::string& deviceId, const std::string& account, const std::string& password,
                               const Handler& handler)
{
    return ask<req_raw_login, res_role_login>(handler, account, password, deviceId);
}

bool ClientHelper::DoLogin3RD(const std::string& account, const std::string& deviceId, const Handler& handler)
{
    return ask<req_xy_login, res_role_login>(handler, account, deviceId);
}

bool ClientHelper::DoLoginQe314(const std::string& account, const std::string& token, const std::string& deviceId,
                                const Handler& handler)
{
    return ask<req_pendra_login, res_role_login>(handler, account, token, deviceId);
}

bool ClientHelper::DoLoginTRD(const std::string& deviceId, const Texts& lines, const Handler& handler)
{
    return ask<req_common_login, res_role_login>(handler, deviceId, lines);
}
