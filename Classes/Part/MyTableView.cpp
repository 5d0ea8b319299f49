/*
 * Serves the rows in `mRows` to a table view and restores the scroll position after a reload. The
 * owner changes the rows, then calls `updateData`, which either follows the top or stays put and
 * reports an unseen update. Rows may also be made on demand, and are then kept.
 */
#include "Part/MyTableView.h"

using namespace engine;

namespace {

/// Within this distance of the top, the player is taken to be following the newest rows.
constexpr float kFollowDistance = 100;
constexpr float kScrollSeconds = 0.3f;

} // namespace

MyTableView::MyTableView(Size viewSize, bool horizontal)
{
    using enum ScrollView::Direction;
    mTable = addChild(new TableView(viewSize, horizontal ? Horizontal : Vertical, *this));
    mTable->setPosition(-viewSize.centre());
}

void MyTableView::updateData()
{
    Vec2 offset = mTable->offset();
    const bool overflowed = overflows();
    // Offsets run from a negative top up to 0 at the bottom. With the top at -300, an offset of
    // -250 is following and one of -100 is not. This has to be read before the reload changes the
    // top.
    const bool following = offset.y < mTable->topOffset().y + kFollowDistance;
    mTable->reload();
    if (!overflowed)
        return;

    if (following) {
        offset.y = mTable->topOffset().y;
    } else {
        ++mUpdateCount;
        if (mOnUnseenUpdate)
            mOnUnseenUpdate(mUpdateCount);
    }
    // Offsets count from the bottom, so the old one still shows the same rows when others were
    // added above them.
    mTable->setOffset(offset);
}

void MyTableView::makeRowsWhenNear(Size rowSize, std::function<MyTableViewCell*(size_t)> make)
{
    mRowSize = rowSize;
    mMakeRow = std::move(make);
    mTable->setCellsMadeWhenNear(true);
}

Node* MyTableView::cellAt(size_t index)
{
    if (!mRows[index])
        mRows[index] = mMakeRow(index);
    return mRows[index];
}

Size MyTableView::cellSizeAt(size_t index) const
{
    // With a maker set, a place may still be empty and has no row to ask for its size.
    return mMakeRow ? mRowSize : mRows[index]->getCellSize();
}

void MyTableView::setOnTouchCallBack(std::function<void(int)> callback)
{
    mTable->setOnCellTapped(std::move(callback));
}

void MyTableView::viewFromTop()
{
    if (overflows())
        mTable->scrollTo(mTable->topOffset(), kScrollSeconds);
}

void MyTableView::viewFromBottom()
{
    if (overflows())
        mTable->scrollTo({0, 0}, kScrollSeconds);
}
