/// A list of ready-made rows that can reload without jumping away from where the player is reading.
#pragma once

#include "engine/TableView.h"
#include "velk_engine2dx/BaseNodes.h"

class MyTableViewCell : public velk::MyNode {
public:
    virtual engine::Size getCellSize() const { return {100, 40}; }
};

/// Placed by its centre.
class MyTableView : public velk::MyNode, private engine::TableSource {
public:
    MyTableView(engine::Size viewSize, bool horizontal);

    /// Row 0 first. The owner changes them and then calls `updateData`.
    std::vector<engine::Ref<MyTableViewCell>>& rows() { return mRows; }
    void updateData();
    /// For a long list of rows alike: a row is made, by `make` with its index, only once it comes near the window.
    /// The owner leaves the places of the others empty in `rows()`.
    void makeRowsWhenNear(engine::Size rowSize, std::function<MyTableViewCell*(size_t)> make);

    void setOnTouchCallBack(std::function<void(int row)> callback);
    /// Told how many updates have come while the player was scrolled away from the top.
    void setOnUnseenUpdate(std::function<void(int count)> callback) { mOnUnseenUpdate = std::move(callback); }
    void clearUpdateCount() { mUpdateCount = 0; }

    void viewFromTop();
    void viewFromBottom();
    engine::TableView* getTabelView() const { return mTable; }

private:
    size_t cellCount() const override { return mRows.size(); }
    engine::Node* cellAt(size_t index) override;
    engine::Size cellSizeAt(size_t index) const override;

    bool overflows() const { return mTable->topOffset().y < 0; }

    std::vector<engine::Ref<MyTableViewCell>> mRows;
    std::function<MyTableViewCell*(size_t)> mMakeRow;
    engine::Size mRowSize;
    engine::TableView* mTable;
    int mUpdateCount = 0;
    std::function<void(int)> mOnUnseenUpdate;
};
