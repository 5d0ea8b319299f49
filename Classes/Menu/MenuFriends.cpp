/*
 * Puts two list pages behind a row of tabs and opens on the requests if the hub marks a new one,
 * otherwise on the friends. show() serves both the first display and later tab presses: it sets
 * the tab, shows one page, hides the other and loads the shown one.
 */
#include "Menu/MenuFriends.h"

#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/FriendsMng.h"
#include "Part/TabRow.h"

namespace Src {
const TabRow::Style kFriendsTabs{{"image_menu_rank_bt_switch.png", 3, {-431, 132}}, {0, -82}, 20, 0x3C1E09FF};
} // namespace Src

namespace {

constexpr int kFriendsOpened = 21;
constexpr int kFrameBackground = 4;

} // namespace

MenuFriends::MenuFriends() : MenuMidBase(0, false, 0)
{
    ClientHelper::DoLogAction(kFriendsOpened);
    setTitle(TextMng::get("MyFriends"));
    setBGType(kFrameBackground);

    // A copy, because the button's position has to be worked out from the screen first.
    TabRow::Style style = Src::kFriendsTabs;
    style.button.position = ccex::P::middle(style.button.position);
    mTabs = addChild(new TabRow(style, {TextMng::get("MenuFriendsOptList"), TextMng::get("MenuFriendsOptReqs")},
                                [this](int tab) { show(tab); }));
    // Pages are stored by kind, and show() uses the tab number as the index, so the tab texts must
    // keep the same order.
    mPages[MenuFriendsPage::kFriends] = addChild(new MenuFriendsPage(MenuFriendsPage::kFriends));
    mPages[MenuFriendsPage::kRequests] = addChild(new MenuFriendsPage(MenuFriendsPage::kRequests));

    const bool asked = DataMng::Get()->friends().marks & FriendsMng::kNewRequestMark;
    const int first = asked ? MenuFriendsPage::kRequests : MenuFriendsPage::kFriends;
    mTabs->choose(first);
    show(first);
}

void MenuFriends::show(int tab)
{
    mTabs->choose(tab);
    for (int page = 0; page < 2; ++page)
        mPages[page]->setVisible(page == tab);
    mPages[tab]->loadData();
}
