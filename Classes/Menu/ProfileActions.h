/// What the profile of another player offers: to add or remove a friend, write a letter, see the achievements, report,
/// like, and visit the player's joss.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class TextButton;

class ProfileActions : public velk::MyNode {
public:
    /// `onFriendRemoved` may be empty.
    ProfileActions(uint32_t uid, std::function<void()> onFriendRemoved);

    /// The friend button says whether the player is a friend now.
    void updateOperateFriendButton();

private:
    void loadOperateFriendButton();
    void buildButtons();

    void onFriendPressed();
    void removeFriend();
    void addFriend();
    void like();

    uint32_t mUid;
    std::function<void()> mOnFriendRemoved;
    TextButton* mFriend = nullptr;
};
