/// The login screen's entry to our other games.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class NodeMoreGame : public velk::MyNode {
public:
    explicit NodeMoreGame(const std::string& url);

    /// Without an address the ad network's wall stands in for the page, if it is switched on. The dialog layer takes a
    /// `delayed` dialog at once, like any other.
    static void OpenMoreGame(const std::string& url, bool delayed);
};
