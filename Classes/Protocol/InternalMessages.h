/*
 * Describes connection events, log entries and orders to connect, listen and close. None of these
 * messages names a Reply; an event and a close order name their connection by connectionId.
 */
#pragma once

/// Ids 5001 to 5052: what a server's own threads tell each other. No client sends or reads them.

#include "Protocol/Message.h"

struct ntf_ioevent : Message<ntf_ioevent, 5001> {
    uint32_t connectionId = 0;
    // A bare number: no value is refused on reading.
    uint8_t event = 0;
    std::string data;

    bool fields(auto& visit) { return visit(connectionId, event, data); }
};

struct ntf_log : Message<ntf_log, 5004> {
    uint8_t level = 0;
    uint8_t category = 0;
    uint32_t time = 0;
    std::string text;

    bool fields(auto& visit) { return visit(level, category, time, text); }
};

struct req_create_connection : Message<req_create_connection, 5050> {
    uint8_t kind = 0;
    std::string host;
    uint16_t port = 0;

    bool fields(auto& visit) { return visit(kind, host, port); }
};

struct req_create_listener : Message<req_create_listener, 5051> {
    std::string address;
    uint16_t port = 0;
    uint16_t backlog = 0;

    // The port and the backlog are both 16-bit, so exchanging them here would go unnoticed by the
    // compiler.
    bool fields(auto& visit) { return visit(address, port, backlog); }
};

struct req_close_connection : Message<req_close_connection, 5052> {
    uint32_t connectionId = 0;

    bool fields(auto& visit) { return visit(connectionId); }
};
