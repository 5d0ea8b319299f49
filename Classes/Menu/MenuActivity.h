/// The activity centre: a card for each activity of the remote configuration that is on and in its time.
#pragma once

#include "Menu/MenuFullBase.h"

#include <vector>

struct ActivityConfig;
class ActivityItem;

class MenuActivity : public MenuFullBase {
public:
    /// With `storeOnClose`, closing the centre opens the store when an activity asks for it.
    explicit MenuActivity(bool storeOnClose);

    bool onClose() override;
    /// Null for an activity that is not to be shown.
    ActivityItem* load(const ActivityConfig* activity);
    /// The sign-in card's mark follows today's claim, the rating card's the reward that waits.
    void updateStates();

private:
    void buildCards(const std::vector<ActivityItem*>& cards);
    void buildScrollingRow(const std::vector<ActivityItem*>& cards);
    void openSignIn();

    std::vector<ActivityConfig> mActivities;
    std::string mOpen;
    ActivityItem* mSignIn = nullptr;
    ActivityItem* mRating = nullptr;
    bool mStoreOnClose;
};
