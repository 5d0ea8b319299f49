#pragma once

/// Ids 200 to 214: the version check, registration and every way to log in.

#include "Protocol/Message.h"

struct req_verify_version : Message<req_verify_version, 200> {
    using Reply = struct res_verify_version;
    std::string version;

    bool fields(auto& visit) { return visit(version); }
};

/// Any result but kResultOk tells the player to update.
struct res_verify_version : Message<res_verify_version, 201, ResultOnly> {};

/// For the operators' tools.
struct req_gm_login : Message<req_gm_login, 202> {
    using Reply = struct res_gm_login;
    std::string account;
    std::string password;

    bool fields(auto& visit) { return visit(account, password); }
};

struct res_gm_login : Message<res_gm_login, 203> {
    uint8_t result = 0;
    uint8_t accessLevel = 0;

    bool fields(auto& visit) { return visit(result, accessLevel); }
};

/// Registers an own account.
struct req_rawreg : Message<req_rawreg, 204> {
    using Reply = struct res_rawreg;
    std::string account;
    std::string password;
    std::string deviceId;

    bool fields(auto& visit) { return visit(account, password, deviceId); }
};

struct res_rawreg : Message<res_rawreg, 205, ResultOnly> {
    enum Result : uint8_t { kWrongLength = 2, kAccountExists = 3, kTooManyAccounts = 4 };
};

/// Turns the tourist who is logged in into an own account.
struct req_bind_tourist : Message<req_bind_tourist, 206> {
    using Reply = struct res_bind_tourist;
    std::string account;
    std::string password;

    bool fields(auto& visit) { return visit(account, password); }
};

struct res_bind_tourist : Message<res_bind_tourist, 207, ResultOnly> {
    enum Result : uint8_t { kWrongLength = 2, kAccountExists = 4 };
};

/// The answer to every login request. All results from kWrongCredentials to kWrongCredentialsLast mean the same.
struct res_role_login : Message<res_role_login, 208> {
    enum Result : uint8_t {
        kVersionError = 1,
        kWrongLength = 2,
        kWrongAccountType = 3,
        kTooManyAccounts = 4,
        kWrongCredentials = 5,
        kWrongCredentialsLast = 7,
    };
    enum AccountKind : uint8_t { kTourist = 0, kOwnAccount = 1 };

    uint8_t result = 0;
    uint8_t accountKind = 0;
    uint32_t reserved = 0;
    uint32_t playerId = 0;
    std::string nickname;

    bool fields(auto& visit) { return visit(result, accountKind, reserved, playerId, nickname); }
};

struct req_tourist_login : Message<req_tourist_login, 209> {
    using Reply = struct res_role_login;
    std::string deviceId;

    bool fields(auto& visit) { return visit(deviceId); }
};

/// Logs in to an own account.
struct req_raw_login : Message<req_raw_login, 210> {
    using Reply = struct res_role_login;
    std::string account;
    std::string password;
    std::string deviceId;

    bool fields(auto& visit) { return visit(account, password, deviceId); }
};

/// Logs in with a channel SDK's result of a single line.
struct req_xy_login : Message<req_xy_login, 211> {
    using Reply = struct res_role_login;
    std::string account;
    std::string deviceId;

    bool fields(auto& visit) { return visit(account, deviceId); }
};

/// A partner login that this client does not use.
struct req_yijie_login : Message<req_yijie_login, 212> {
    using Reply = struct res_role_login;
    uint64_t userId = 0;
    std::string appId;
    std::string channelId;
    std::string channelUserId;
    std::string userName;
    std::string token;
    std::string deviceId;

    bool fields(auto& visit) { return visit(userId, appId, channelId, channelUserId, userName, token, deviceId); }
};

/// Logs in with the first and the second line of the partner SDK's result.
struct req_pendra_login : Message<req_pendra_login, 213> {
    using Reply = struct res_role_login;
    std::string account;
    std::string token;
    std::string deviceId;

    bool fields(auto& visit) { return visit(account, token, deviceId); }
};

/// Logs in with a channel SDK's result of two lines or more.
struct req_common_login : Message<req_common_login, 214> {
    using Reply = struct res_role_login;
    std::string deviceId;
    std::vector<std::string> lines;

    bool fields(auto& visit) { return visit(deviceId, lines); }
};
