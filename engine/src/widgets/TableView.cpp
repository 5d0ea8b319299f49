/*
 * Lays out a scrolling row or column of cells and asks the source for a cell node when it is due.
 * reload() rebuilds the boxes, then addCellsInReach() adds nodes for the boxes near the window;
 * nothing here removes one before the next reload(). Boxes and flags are indexed like the source,
 * so a tap on a box yields the source's index.
 */
#include "engine/TableView.h"

#include <algorithm>

namespace engine {
namespace {

/// Of the window's size.
constexpr float kReachBeyondWindow = 0.5f;

} // namespace

TableView::TableView(Size viewSize, Direction direction, TableSource& source)
    : ScrollView(viewSize, direction), mSource(source)
{}

void TableView::reload()
{
    // Decided before layOutCells() replaces the content size, so that it describes the list as it
    // stood until now.
    const bool startsOver = direction() != Direction::Horizontal && !restsAtBottom() && topOffset().y >= 0;
    for (Node* cell : container()->children())
        cell->detach();

    mCellBoxes = layOutCells();
    mCellAdded.assign(mCellBoxes.size(), false);
    setOffset(restingOffset(startsOver ? topOffset() : offset()));
    addCellsInReach();
}

void TableView::addCellsInReach()
{
    // Half a window beyond each edge: a glide shows no empty place before the next step adds what it reaches.
    const Size margin = size() * kReachBeyondWindow;
    // The negated offset is the visible corner: an offset y of -1000 in a window 400 high makes
    // the reach run from 800 to 1600.
    const Rect reach(-offset().x - margin.width, -offset().y - margin.height, size().width + 2 * margin.width,
                     size().height + 2 * margin.height);
    for (size_t i = 0; i < mCellBoxes.size(); ++i) {
        if (mCellAdded[i] || (mCellsMadeWhenNear && !mCellBoxes[i].intersects(reach)))
            continue;
        Node* cell = mSource.cellAt(i);
        cell->setPosition(mCellBoxes[i].origin());
        container()->addChild(cell);
        mCellAdded[i] = true;
    }
}

std::vector<Rect> TableView::layOutCells()
{
    const bool horizontal = direction() == Direction::Horizontal;
    std::vector<Rect> boxes;
    float length = 0;
    for (size_t i = 0; i < mSource.cellCount(); ++i) {
        const Size cell = mSource.cellSizeAt(i);
        boxes.push_back(horizontal ? Rect(length, 0, cell.width, size().height)
                                   : Rect(0, length, size().width, cell.height));
        length += horizontal ? cell.width : cell.height;
    }

    setContentSize(horizontal ? Size(length, size().height) : Size(size().width, length));
    if (!horizontal && mOrder == Order::TopDown) {
        // Flipped because y grows upwards: cells 50 and 30 high start at 0 and 50, and move to 30
        // and 0, which puts the first cell on top.
        for (Rect& box : boxes)
            box.y = length - box.maxY();
    }
    return boxes;
}

void TableView::onTouchEnded(const Touch& touch)
{
    // Taken before the base class handles the end of the touch and may change the dragging state.
    const bool tapped = !isDragging() && isHitBy(touch.location);
    ScrollView::onTouchEnded(touch);
    if (!tapped || !mOnCellTapped)
        return;

    const Vec2 point = container()->toLocal(touch.location);
    const auto box = std::ranges::find_if(mCellBoxes, [point](const Rect& cell) { return cell.contains(point); });
    if (box != mCellBoxes.end())
        mOnCellTapped(size_t(box - mCellBoxes.begin()));
}

} // namespace engine
