#pragma once

/// Ids 150 to 158: the heartbeat, the server's clock and the list of open games.

#include "Protocol/GameKind.h"
#include "Protocol/Message.h"

/// An alert written by the server.
struct ntf_interrupt_client : Message<ntf_interrupt_client, 150> {
    enum Kind : uint8_t { kPlain = 0, kOffersRestart = 1 };

    uint8_t kind = 0;
    std::string text;

    bool fields(auto& visit) { return visit(kind, text); }
};

struct req_heartbeat : Message<req_heartbeat, 151> {
    using Reply = struct res_heartbeat;
};
struct res_heartbeat : Message<res_heartbeat, 152> {};

/// Between servers only. No reply.
struct req_http_get : Message<req_http_get, 153> {
    std::string host;
    std::string path;
    std::vector<std::string> keys;
    std::vector<std::string> values;

    bool fields(auto& visit) { return visit(host, path, keys, values); }
};

/// Between servers only. No reply.
struct req_http_post : Message<req_http_post, 154> {
    std::string url;
    std::string content;

    bool fields(auto& visit) { return visit(url, content); }
};

struct req_get_server_time : Message<req_get_server_time, 155> {
    using Reply = struct res_get_server_time;
};

struct res_get_server_time : Message<res_get_server_time, 156> {
    uint32_t time = 0; ///< Seconds since 1970.

    bool fields(auto& visit) { return visit(time); }
};

struct req_get_game_switches : Message<req_get_game_switches, 157> {
    using Reply = struct res_get_game_switches;
};

/// The open games, as GameKind values, in the order that the lobby shows them.
struct res_get_game_switches : Message<res_get_game_switches, 158> {
    std::vector<int32_t> gameKinds;

    bool fields(auto& visit) { return visit(gameKinds); }
};
