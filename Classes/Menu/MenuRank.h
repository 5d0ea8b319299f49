/// The rankings. Which there are is the remote configuration's: a column of groups on the left, a row of the chosen
/// group's types on top, and below them the chosen type's list, with the player's own row at the bottom.
#pragma once

#include "Menu/MenuFramed.h"

class RankListNode;
class TabRow;

class MenuRank : public MenuMidBase {
public:
    MenuRank();

    /// Shows that group's types and the list of its first. An index out of range is ignored.
    void selectGruop(int group);
    /// Builds the current group's row of types, and shows its first.
    void reloadRank();
    /// Shows that type's list of the current group. An index out of range is ignored.
    void selectRank(int type);

    int currentGroup() const { return mGroup; }
    int currentType() const { return mType; }

private:
    void buildGroups();
    void buildInfoButton();

    TabRow* mGroups = nullptr;
    TabRow* mTypes = nullptr;
    RankListNode* mList = nullptr;
    int mGroup = 0;
    int mType = 0;
};
