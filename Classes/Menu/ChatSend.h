/// The chat's send bar: the line being typed and the send button. A line goes through the player's own limits first;
/// one that they refuse is shown to the player alone, with the reason in front. A line that breaks the rule for
/// players' texts, or that the server refuses, stays in the box, and a tip says why.
#pragma once

#include "engine/EditBox.h"
#include "velk_engine2dx/BaseNodes.h"

struct res_chat;

class ChatSend : public velk::MyNode {
public:
    ChatSend();

    void sendMsg();
    /// Holds the line to its longest.
    void editBoxTextChanged(const std::string& text);

    engine::EditBox* input() const { return mInput; }

private:
    void buildInput();
    /// A line that only this player sees, in the current channel.
    static void showLocally(const std::string& text);
    void onRefused(const std::string& line, const res_chat& reply);

    engine::EditBox* mInput = nullptr;
};
