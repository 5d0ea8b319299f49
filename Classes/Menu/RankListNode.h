/// One ranking of the rank dialog: its column titles, the ranked players in a table, and the player's own row below.
/// A list is fetched in pages and kept for a minute; within it, the list shows again without asking.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include <string>

class MyRankItem;
class MyTableView;
class PagedReply;
struct res_rank_list;
namespace engine {
class Label;
}

class RankListNode : public velk::MyNode {
public:
    /// Indexes of the remote configuration's groups and of their types.
    RankListNode(int group, int type);

    /// Shows the kept list while it is fresh, and fetches it otherwise.
    void beginUpdate();
    /// Shows the list as the hub holds it.
    void updateRank();

    int rankId() const { return mRankId; }
    bool isLoading() const { return mLoading != nullptr; }

protected:
    /// A list replaced or closed while it loads takes its wait along; its handler goes with its child.
    void onExitStarted() override;

private:
    void buildTitles(const std::string& valueTitle);
    void buildTable();
    void takePage(const res_rank_list& page);
    void onListed();
    void openProfile(int row);

    int mRankId = 0;
    MyTableView* mTable = nullptr;
    MyRankItem* mOwnRow = nullptr;
    engine::Label* mNoData = nullptr;
    PagedReply* mLoading = nullptr;
};
