/// The customer-service chat.
#pragma once

#include <string>

class ExQiyu {
public:
    static ExQiyu* Get();

    void init(const std::string& appKey, const std::string& title);
    /// Opens the chat.
    void connect();
};
