/// A player's achievements, the own or another's: the groups as tabs on the left, the chosen group's achievements as
/// rows with their stars, and the player's achievement points above. A record fetched less than 20 s ago shows again
/// without asking.
#pragma once

#include "Menu/MenuFramed.h"

class AchieveListNode;
class AchieveTypeList;
struct res_get_achievement_info;

class MenuAchieve : public MenuMidBase {
public:
    /// `onMarkCleared`, which may be empty, runs each time a row has shown new stars and so cleared a new mark.
    MenuAchieve(uint32_t uid, std::function<void()> onMarkCleared);

    /// Shows the kept record while it is fresh, and fetches it otherwise.
    void loadData();
    /// Fills the tabs and the rows from the record.
    void onLoadDataOk();
    /// The tabs' callback: shows the group of that index in the rows.
    void updateTable(int index);

private:
    void onReply(const res_get_achievement_info& reply);

    uint32_t mUid;
    std::function<void()> mOnMarkCleared;
    AchieveTypeList* mTypes = nullptr;
    AchieveListNode* mRows = nullptr;
    engine::Label* mPoints = nullptr;
};
