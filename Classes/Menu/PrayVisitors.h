/// The list beside a joss of who came to pray there and what each won, which the server sends in parts. A tap on a
/// visitor whom the viewer may know opens that player's profile.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class MyTableView;
class PagedReply;
struct res_get_prayers;

class PrayVisitors : public velk::MyNode {
public:
    /// Placed at its spot of the joss.
    explicit PrayVisitors(uint32_t owner);

    /// Asks for the list afresh, under the busy overlay; once all of it has come it shows, and `onLoaded` runs. A
    /// request that cannot be sent leaves the list as it was.
    void load(std::function<void()> onLoaded);

protected:
    void onExitStarted() override;

private:
    void take(const res_get_prayers& part);
    void showRows();
    void onTouched(int row);

    uint32_t mOwner;
    MyTableView* mTable = nullptr;
    PagedReply* mLoading = nullptr;
};
