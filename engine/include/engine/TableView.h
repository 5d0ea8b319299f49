/// A scrolling list of cells that its owner makes and keeps.
#pragma once

#include "engine/ScrollView.h"

namespace engine {

class TableSource {
public:
    virtual size_t cellCount() const = 0;
    /// Placed by its lower-left corner. Cells are never recycled.
    virtual Node* cellAt(size_t index) = 0;
    virtual Size cellSizeAt(size_t index) const = 0;

protected:
    ~TableSource() = default;
};

class TableView : public ScrollView {
public:
    enum class Order { TopDown, BottomUp };

    /// The source must outlive the view. Nothing is asked of it before the first `reload`.
    TableView(Size viewSize, Direction direction, TableSource& source);

    /// Of a vertical table; a horizontal one runs from the left. Takes effect at the next `reload`.
    void setOrder(Order order) { mOrder = order; }
    /// Asks the source for a cell only once it comes near the window, so that a long list holds the cells that have
    /// been seen and no others. Their sizes are still asked for at each `reload`. Takes effect at the next one.
    void setCellsMadeWhenNear(bool onlyNear) { mCellsMadeWhenNear = onlyNear; }
    /// Takes the cells from the source again, leaving their timers and actions running. A list that was empty or
    /// that fits the window shows its first cell; otherwise the offset stays as near as the new length allows.
    void reload();
    /// Called with the index of a cell that is tapped and not dragged.
    void setOnCellTapped(std::function<void(size_t)> callback) { mOnCellTapped = std::move(callback); }

protected:
    void onTouchEnded(const Touch& touch) override;
    bool restsAtBottom() const override { return mOrder == Order::BottomUp; }
    void onOffsetChanged() override { addCellsInReach(); }

private:
    std::vector<Rect> layOutCells();
    void addCellsInReach();

    TableSource& mSource;
    Order mOrder = Order::TopDown;
    bool mCellsMadeWhenNear = false;
    std::vector<Rect> mCellBoxes;
    /// Since the last reload, by index.
    std::vector<bool> mCellAdded;
    std::function<void(size_t)> mOnCellTapped;
};

} // namespace engine
