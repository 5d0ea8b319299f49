/// The column of achievement groups on the left of the achievements dialog, one tab for each group of the player's
/// record, which scrolls when there are more than five.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <vector>

class AchieveTypeNode;
class ScrollViewEx;

class AchieveTypeList : public velk::MyNode {
public:
    /// `onCategory` hears the index of a tab that the player taps, before it shows as chosen.
    AchieveTypeList(uint32_t uid, std::function<void(int)> onCategory);

    /// Builds the tabs anew from the player's record; without one there are none.
    void updateContainer();
    /// Shows the tab of that index as chosen; -1 changes nothing.
    void onType(int index);
    /// Refreshes the chosen tab's red mark.
    void updateCurItem();

    int selectedIndex() const { return mSelected; }
    const std::vector<AchieveTypeNode*>& tabs() const { return mTabs; }

private:
    void onTap(engine::Vec2 world);

    uint32_t mUid;
    std::function<void(int)> mOnCategory;
    ScrollViewEx* mScroll = nullptr;
    std::vector<AchieveTypeNode*> mTabs;
    int mSelected = -1;
};
