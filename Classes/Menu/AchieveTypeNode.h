/// A tab of the achievements dialog: a group's name and how far the player has come in it, with a red mark while the
/// own player has new achievements there.
#pragma once

#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class AchieveTypeNode : public velk::MyNode {
public:
    AchieveTypeNode(uint32_t uid, int groupId);

    int groupId() const { return mGroupId; }

    /// The bar shows only once the player has made some progress in the group.
    void updatePercent();
    /// Of the own player only.
    void updateMark();
    void setMark(bool shown);
    void selected(bool chosen);
    /// The background's rectangle, in the tab's parent's space.
    engine::Rect getRect() const;
    engine::Sprite* background() const { return mBackground; }

private:
    uint32_t mUid;
    int mGroupId;
    engine::Sprite* mBackground = nullptr;
    engine::Sprite* mBarBackground = nullptr;
    engine::Sprite* mBar = nullptr;
    engine::Sprite* mMark = nullptr;
};
