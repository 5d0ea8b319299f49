/// A row of the achievements dialog: an achievement's stars, the texts of the level that is next to reach, how far the
/// player has come toward it, and its reward. A finger held on a star shows that star's texts.
#pragma once

#include "Data/AchieveConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <array>

class AchieveListItem : public velk::MyNode {
public:
    AchieveListItem(uint32_t uid, int groupId, const AchieveItem& item);

    /// Reads the player's progress anew.
    void updateData();
    /// That level's name, description and reward.
    void showTips(int level);
    /// Back to the level that is next to reach, or the last one once all are reached.
    void resetTips();
    /// Shows that many stars.
    void setStar(int stars);
    /// Brings in the own player's new stars, once, and clears their mark. False when none wait.
    bool showStar();
    /// The star, 0 to 2, under a point of the row's parent; -1 for none.
    int beenTouched(engine::Vec2 point) const;

    int achieveId() const { return mItem.id; }

private:
    void buildTexts();
    void buildProgress();

    uint32_t mUid;
    int mGroupId;
    AchieveItem mItem;
    std::array<engine::Sprite*, AchieveItem::kStars> mStars{};
    engine::Label* mName = nullptr;
    engine::Label* mDescription = nullptr;
    engine::Label* mReward = nullptr;
    engine::Label* mProgress = nullptr;
    engine::Sprite* mBar = nullptr;
    /// The level that shows while no finger holds a star.
    int mLevel = 0;
    int mStarsWaiting = 0;
};

/// The description with its one "%d" made the target; anything else in it, another "%" too, stays as it is written.
std::string describeTarget(const std::string& pattern, int target);
