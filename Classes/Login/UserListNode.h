/// One row of the stored-account list: the account, its portrait, and a button that deletes it.
#pragma once

#include "Data/LocalAccountsMng.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class TextButton;

class UserListNode : public velk::MyNode {
public:
    /// `onDone` gets whether the stored accounts changed; `onDelete` asks before deleting the row's account.
    UserListNode(const std::string& accountText, AccType type, int index, std::function<void(bool)> onDone,
                 bool lastRow, std::function<void(int)> onDelete);

    int index() const { return mIndex; }

private:
    TextButton* mButton;
    int mIndex;
};
