/// One channel's lines, newest at the top, at most as many as the channel keeps. A line that comes while the player
/// reads older ones leaves the view where it is and shows the new-messages button.
#pragma once

#include "Part/MyTableView.h"

class ChatItemList : public velk::MyNode {
public:
    explicit ChatItemList(unsigned channel);

    /// Adds the channel's newest line as a row.
    void updateItems();
    /// Shakes again each envelope that the player has not tried.
    void restartPacketAction();

private:
    void buildNewMessagesButton();

    unsigned mChannel;
    MyTableView* mTable;
    engine::Node* mNewMessages = nullptr;
};
