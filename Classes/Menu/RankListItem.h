/// A row of a ranking: the rank as a medal or a number, the player on a plate of the rank's metal, the ranked value
/// and the award. The table's rows stand on a background of their own; the player's own row stands below the table.
#pragma once

#include "Part/MyTableView.h"

struct CRankItem;

class RankListItem : public MyTableViewCell {
public:
    /// `index` is the rank less one; a negative one is a player who is not ranked.
    RankListItem(const CRankItem& item, int index);

    engine::Size getCellSize() const override { return {825, 85}; }

private:
    void buildRank(int index);
    void buildValues(const CRankItem& item);
};

/// A row of the table.
class OthersRankItem : public RankListItem {
public:
    OthersRankItem(const CRankItem& item, int index);

    uint32_t uid() const { return mUid; }

private:
    uint32_t mUid;
};

/// The player's own row.
class MyRankItem : public velk::MyNode {
public:
    MyRankItem(const CRankItem& item, int index);
};
