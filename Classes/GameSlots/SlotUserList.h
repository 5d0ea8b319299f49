/// A slot room's list of the other players: the latest winners first, each with a VIP rocket and the last win, under
/// a line with the room's level and head count. While it is on stage it hears the room's reward notices: the winner's
/// row shows the win, and a card rises for it.
#pragma once

#include "GameSlots/SlotJPLook.h"
#include "Part/UserList.h"

#include <memory>

class CPlayerDetailInfo;
class SlotOtherUserItem;

/// The line above the rows: the room's level and how many are in it.
class SlotOnlinesStatusItem : public velk::MyNode {
public:
    SlotOnlinesStatusItem();

    void updateOnline(unsigned long count, const std::string& roomName);
    engine::Label* label() const { return mLabel; }

private:
    engine::Label* mLabel;
};

class SHOnlinesStatusItem : public SlotOnlinesStatusItem {};
class YZMOnlinesStatusItem : public SlotOnlinesStatusItem {};

class SlotUserList : public UserList {
public:
    SlotUserList(const SlotJPLook& look, SlotOnlinesStatusItem* onlineStatus);

    void updateUserDataList();
    void popUserWin(int kind, int64_t amount, int count, const std::shared_ptr<CPlayerDetailInfo>& winner);

    SlotOtherUserItem* row(size_t index) const;
    SlotOnlinesStatusItem* onlineStatus() const { return mOnlineStatus; }

protected:
    virtual SlotOtherUserItem* newRow() const = 0;
    void onEnterFinished() override;
    void onExitStarted() override;

private:
    void onReward(const SlotRewardBody& reward);
    void openProfile(int row) const;
    std::string roomName() const;

    const SlotJPLook& mLook;
    SlotOnlinesStatusItem* mOnlineStatus;
};

class SHUserList : public SlotUserList {
public:
    SHUserList();

protected:
    SlotOtherUserItem* newRow() const override;
};

class YZMUserList : public SlotUserList {
public:
    YZMUserList();

protected:
    SlotOtherUserItem* newRow() const override;
};
