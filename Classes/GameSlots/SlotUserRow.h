/// A row of a slot room's player list: the shared row, with a rocket for the player's VIP level and the player's last
/// notable win in the room.
#pragma once

#include "GameSlots/SlotJPLook.h"
#include "Part/OtherUserNode.h"

class SlotOtherUserItem : public OtherUserNode {
public:
    /// The last-win kinds of the list.
    enum WinKind : int { kNoWin = 0, kBonusWin = 1, kFullBoardWin = 2, kSmallPoolWin = 3, kBigPoolWin = 4 };

    explicit SlotOtherUserItem(const SlotJPLook& look);

    void updateSHInfo(uint32_t uid, int vip);
    void updateBigWin(int kind, int64_t amount);

    engine::Sprite* vipRocket() const { return mVipRocket; }
    engine::Label* winLabel() const { return mWinLabel; }

private:
    const SlotJPLook& mLook;
    engine::Sprite* mVipRocket;
    engine::Label* mWinLabel;
};

class SHOtherUserItem : public SlotOtherUserItem {
public:
    SHOtherUserItem();
};

class YZMOtherUserItem : public SlotOtherUserItem {
public:
    YZMOtherUserItem();
};
