/// A page of the friends dialog: the friends, or those who ask to become one. Each showing fetches the list anew, in
/// pages, and shows it by standing: VIP level first, then who is online, then level.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class MyTableView;
class PagedReply;

class MenuFriendsPage : public velk::MyNode {
public:
    enum Kind { kFriends, kRequests };

    explicit MenuFriendsPage(Kind kind);

    void loadData();
    void updateTable();

private:
    void buildTitles();
    void buildTable();
    void listFriends();
    void listRequests();
    void onListed();
    void openProfile(int row);

    Kind mKind;
    MyTableView* mTable = nullptr;
    PagedReply* mLoading = nullptr;
};
