/// The rows of the achievements dialog: one for each achievement of the chosen group, under their column titles. The
/// own player's new stars land when their row first comes into view.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <vector>

class AchieveListItem;
class ScrollViewEx;

class AchieveListNode : public velk::MyNode {
public:
    /// `onStarsShown` runs each time a row has brought in new stars, and so cleared a mark.
    AchieveListNode(uint32_t uid, std::function<void()> onStarsShown);

    /// Builds the rows of the current group anew.
    void updateContainer();
    /// Shows the group of that index of the player's record.
    void showGroup(int index);
    void setGroup(int groupId) { mGroupId = groupId; }

    int groupId() const { return mGroupId; }
    const std::vector<AchieveListItem*>& rows() const { return mRows; }

private:
    void buildTitles();
    void buildScroll();
    void showStarsOf(size_t row);
    /// Brings in the stars of the row that has scrolled into view at the bottom.
    void onOffsetChanged();
    void onPress(engine::Vec2 world);
    void onRelease();

    uint32_t mUid;
    int mGroupId = 0;
    std::function<void()> mOnStarsShown;
    ScrollViewEx* mScroll = nullptr;
    std::vector<AchieveListItem*> mRows;
    float mExtension = 0;
    float mLastOffset = 0;
    AchieveListItem* mHeld = nullptr;
};
