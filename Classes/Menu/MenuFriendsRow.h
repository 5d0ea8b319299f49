/// One player in the friends dialog: a friend with their score and whether they play now, or one who asks to become
/// a friend, with the buttons that answer.
#pragma once

#include "Part/MyTableView.h"

#include <functional>

class MenuFriendsRow : public MyTableViewCell {
public:
    /// A friend.
    MenuFriendsRow(uint32_t uid, bool online, int serverGameType);
    /// One who asks. `onChanged` runs once the request has been answered here.
    MenuFriendsRow(uint32_t uid, std::function<void()> onChanged);

    engine::Size getCellSize() const override { return {825, 85}; }
    uint32_t uid() const { return mUid; }

private:
    void buildPlayer(const char* background);
    void agree();
    void reject();

    uint32_t mUid;
    std::function<void()> mOnChanged;
};
