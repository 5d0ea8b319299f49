/// Where the player's prizes are sent.
#pragma once

#include <string>

struct MyPersonalData {
    std::string name;
    std::string phone;
    std::string address;

    void init() { *this = {}; }
    bool isValid() const { return !name.empty() && !phone.empty() && !address.empty(); }
};
