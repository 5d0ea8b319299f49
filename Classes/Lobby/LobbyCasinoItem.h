/// The base of every room card of the room lists: the lock of a room above the player's level, and the badge of a
/// room reserved for VIP players. Also the row in which most lists stand their cards.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

struct CRoomBase;

class LobbyCasinoItem : public velk::MyNode {
public:
    /// The y of a row of cards, and its width.
    static constexpr float kRowY = 373;
    static constexpr float kRowWidth = 1334;

    /// Up to four cards stand 325 apart, centred; more are squeezed into 1234 units.
    static float RowX(int index, int count);

    /// The room must outlive the card.
    LobbyCasinoItem(int index, const CRoomBase* room, int gameKind);

    bool isLocked() const { return mLock != nullptr; }
    /// Null for a room that is open to all.
    engine::Node* vipBadge() const { return mVipBadge; }

protected:
    int index() const { return mIndex; }

private:
    void buildLock(int gameKind);
    void buildVipBadge(int gameKind);
    void checkUnlock();

    engine::Node* mVipBadge = nullptr;
    engine::Node* mLock = nullptr;
    const CRoomBase* mRoom;
    int mIndex;
};
