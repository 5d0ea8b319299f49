/// The friends dialog: the friends on one tab, those who ask to become one on the other.
#pragma once

#include "Menu/MenuFramed.h"
#include "Menu/MenuFriendsPage.h"

class TabRow;

class MenuFriends : public MenuMidBase {
public:
    MenuFriends();

    /// 0 the friends, 1 the requests; each showing fetches its list again.
    void show(int tab);

private:
    TabRow* mTabs = nullptr;
    MenuFriendsPage* mPages[2] = {};
};
