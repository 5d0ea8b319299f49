/// One player's row in a room's list: avatar, name, VIP level, score, and a medal for a round's first three.
#pragma once

#include "Part/MyTableView.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class ActiveNumber;
class AvatarIcon;

class OtherUserNode : public MyTableViewCell {
public:
    static constexpr engine::Size kCellSize{329, 86};

    OtherUserNode();

    engine::Size getCellSize() const override { return kCellSize; }

    /// The variation is written to the cached player, so it shows wherever that player's score does. The badge is a
    /// place from 1 to 3, or 0 for none.
    virtual void updateInfo(uint32_t uid, int64_t scoreVariation, int badge);
    /// A short nudge to the left and back.
    void doAct();

    uint32_t uid() const { return mUid; }
    int badge() const { return mBadge; }
    ActiveNumber* score() const { return mScore; }
    /// Where a game's row adds what it shows beside the score.
    engine::Node* content() const { return mContent; }

protected:
    ~OtherUserNode() override;

private:
    void _updatePlayer(int64_t scoreVariation);
    void updateMedal(int badge);
    void dropMedal(int badge);

    static inline int sLiveCount = 0;

    engine::Sprite* mBackground = nullptr;
    engine::Node* mContent = nullptr;
    AvatarIcon* mAvatar = nullptr;
    engine::Label* mName = nullptr;
    ActiveNumber* mScore = nullptr;
    engine::StripLabel* mVipTag = nullptr;
    engine::Sprite* mMedal = nullptr;
    uint32_t mUid = 0;
    int mBadge = 0;
};
