/// What the notice overlay needs of the chat panel that it hosts.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class ChatPanel : public velk::MyNode {
public:
    /// Slides in, on that channel.
    virtual void onShow(unsigned channel) = 0;
    virtual void onHide() = 0;
    /// The channel has a new line.
    virtual void updateChat(unsigned channel) = 0;
};
