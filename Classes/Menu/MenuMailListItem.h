/// One mail in the mailbox's list: read or not, from a player or the house, with its gift, its date, and the button
/// that deletes it where it may be deleted.
#pragma once

#include "Part/MyTableView.h"

#include <functional>

class MenuMailListItem : public MyTableViewCell {
public:
    /// `onChanged` runs once the mail has been deleted.
    MenuMailListItem(int mailId, std::function<void()> onChanged);

    engine::Size getCellSize() const override { return {860, 90}; }
    int mailId() const { return mMailId; }

private:
    void deleteMail();

    int mMailId;
    std::function<void()> mOnChanged;
};
