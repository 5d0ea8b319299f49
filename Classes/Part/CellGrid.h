/// Cells in lines across a scroll view: the calendar of days, rows of cards, the bag's slots. The grid places them and
/// sizes its content from their count; the cells are the owner's.
#pragma once

#include "engine/ScrollView.h"

#include <functional>

/// Placed by its lower-left corner, like any scroll view.
class CellGrid : public engine::ScrollView {
public:
    /// Where the cells go, in the content's own points. "Along" runs the way the grid scrolls, from the content's start
    /// (its top, or its left edge); "across" is the other way, in the container's coordinates.
    struct Layout {
        engine::Size view;
        Direction direction = Direction::Vertical;
        /// Cells side by side in one line: columns of a vertical grid, rows of a horizontal one.
        int perLine = 1;
        /// The first line's place from the start, and the step to each next line.
        float along = 0;
        float alongStep = 0;
        /// From the last line's place to the content's end.
        float trailing = 0;
        /// The first cell's place across, and the step to each next cell of a line: rightwards in a vertical grid,
        /// downwards in a horizontal one.
        float across = 0;
        float acrossStep = 0;
        /// The content's size across; 0 takes the view's.
        float acrossSize = 0;
        /// Blank cells fill the last line and the lines up to this many.
        int leastLines = 0;
    };
    /// Makes one empty slot.
    using BlankMaker = std::function<engine::Node*()>;

    explicit CellGrid(const Layout& layout, BlankMaker blank = {});

    /// Cells are placed by their anchor, which is the owner's to choose, and in the order they were added.
    void add(engine::Node* cell);
    /// Removes every cell and blank.
    void clear();
    /// Places the cells, adds the blanks and sizes the content. Call it after adding.
    void layOut();

    const std::vector<engine::Node*>& cells() const { return mCells; }
    size_t blankCount() const { return mBlanks.size(); }
    int lineCount() const;

    /// Where the cell of that index stands in the container, whether or not it exists.
    engine::Vec2 placeOf(size_t index) const;

    /// Without moving: the first line, or the last, at the window's start or its end.
    void showFirstLine();
    void showLastLine();

private:
    bool isVertical() const { return direction() != Direction::Horizontal; }
    engine::Size contentSizeFor(int lines) const;

    Layout mLayout;
    BlankMaker mBlank;
    std::vector<engine::Node*> mCells;
    std::vector<engine::Node*> mBlanks;
};
