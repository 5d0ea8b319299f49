/*
 * Places cells in lines inside a scroll view and fills the gaps with blanks. add and clear change
 * only the lists and the children; layOut derives the line count, the content size and the
 * positions from them.
 */
#include "Part/CellGrid.h"

#include <algorithm>

using engine::Node;
using engine::Size;
using engine::Vec2;

CellGrid::CellGrid(const Layout& layout, BlankMaker blank)
    : ScrollView(layout.view, layout.direction), mLayout(layout), mBlank(std::move(blank))
{
    // The line count and the positions divide by this.
    mLayout.perLine = std::max(mLayout.perLine, 1);
    layOut();
}

void CellGrid::add(Node* cell)
{
    mCells.push_back(container()->addChild(cell));
}

void CellGrid::clear()
{
    for (Node* node : mCells)
        node->removeFromParent();
    for (Node* node : mBlanks)
        node->removeFromParent();
    mCells.clear();
    mBlanks.clear();
}

int CellGrid::lineCount() const
{
    // Rounds up: 7 cells at 3 per line give (7 + 2) / 3 = 3 lines.
    const auto filled = int((mCells.size() + size_t(mLayout.perLine) - 1) / size_t(mLayout.perLine));
    return std::max(filled, mLayout.leastLines);
}

Size CellGrid::contentSizeFor(int lines) const
{
    // An empty grid still has its margins, less the one step that no line takes.
    const float along = std::max(mLayout.along + float(lines - 1) * mLayout.alongStep + mLayout.trailing, 0.0f);
    if (isVertical())
        return {mLayout.acrossSize > 0 ? mLayout.acrossSize : mLayout.view.width, along};
    return {along, mLayout.acrossSize > 0 ? mLayout.acrossSize : mLayout.view.height};
}

Vec2 CellGrid::placeOf(size_t index) const
{
    const auto line = float(index / size_t(mLayout.perLine));
    const auto within = float(index % size_t(mLayout.perLine));
    const float along = mLayout.along + line * mLayout.alongStep;
    const float across = within * mLayout.acrossStep;
    if (isVertical())
        return {mLayout.across + across, contentSize().height - along};
    return {along, mLayout.across - across};
}

void CellGrid::layOut()
{
    // Blanks are made anew each time, so layOut can be repeated as cells are added.
    for (Node* node : mBlanks)
        node->removeFromParent();
    mBlanks.clear();

    const int lines = lineCount();
    // Set before any placing, because placeOf measures a vertical grid down from the content's
    // height.
    setContentSize(contentSizeFor(lines));
    if (mBlank) {
        // Starts after the real cells: 7 cells in 3 lines of 3 get 2 blanks.
        for (size_t i = mCells.size(); i < size_t(lines) * size_t(mLayout.perLine); ++i)
            mBlanks.push_back(container()->addChild(mBlank()));
    }
    for (size_t i = 0; i < mCells.size(); ++i)
        mCells[i]->setPosition(placeOf(i));
    for (size_t i = 0; i < mBlanks.size(); ++i)
        mBlanks[i]->setPosition(placeOf(mCells.size() + i));
}

void CellGrid::showFirstLine()
{
    setOffset(isVertical() ? topOffset() : Vec2{0, 0});
}

void CellGrid::showLastLine()
{
    // A view 300 wide over content of 500 scrolls to -200; content narrower than the view stays at
    // 0.
    setOffset(isVertical() ? Vec2{0, 0} : Vec2{std::min(size().width - contentSize().width, 0.0f), 0});
}
