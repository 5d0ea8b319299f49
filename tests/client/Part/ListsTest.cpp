/*
 * Checks the scrolling containers: a table that follows its newest rows, a scroll view that tells
 * gestures apart, and a grid that works out content size, positions and blank cells from a layout.
 * The tests act on real nodes in a scene and compare offsets, positions and the events collected
 * in order. The grid tests go through gridOf(), and their expected numbers follow from the
 * layout's steps and margins.
 */
#include "Part/CellGrid.h"
#include "Part/MyTableView.h"
#include "Part/ScrollViewEx.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Lists = StageTest;

TEST_F(Lists, AReloadFollowsTheTopOrCountsWhatThePlayerHasNotSeen)
{
    auto* list = scene->addChild(new MyTableView({300, 200}, false));
    TableView* table = list->getTabelView();
    list->setOnUnseenUpdate([this](int count) { events.push_back(std::to_string(count)); });
    const auto addRows = [list](int count) {
        std::generate_n(std::back_inserter(list->rows()), count, [] { return new MyTableViewCell; });
        list->updateData();
    };

    for (const int rows : {2, 18, 5}) {
        addRows(rows);
        // Rows are added until there are 2, 20 and 25. The first stays at the same height on the
        // screen each time, and as the player is at the top, none counts as unseen.
        EXPECT_EQ(list->rows()[0]->worldBox().y, 60) << rows;
    }
    EXPECT_THAT(events, IsEmpty());

    const Vec2 reading = table->topOffset() + Vec2{0, 200};
    table->setOffset(reading);
    addRows(1);
    addRows(1);
    // Away from the top the list must not move under the reader. The count adds up over reloads, 1
    // and then 2, until the player looks.
    EXPECT_EQ(table->offset(), reading);
    EXPECT_THAT(events, ElementsAre("1", "2"));

    list->viewFromTop();
    wait(0.3f);
    EXPECT_EQ(table->offset(), table->topOffset());
}

TEST_F(Lists, AScrollViewTellsALongPressFromAPull)
{
    auto* view = scene->addChild(new ScrollViewEx({300, 300}, [this](Vec2) { events.push_back("tap"); }));
    view->setContentSize({300, 900});
    view->setOnLongPress([this](Vec2) { events.push_back("hold"); }, note("let go"));
    view->setOnPull([this](ScrollViewEx::Pull pull) { events.push_back("pull " + std::to_string(int(pull))); });

    stage().press({100, 100});
    wait(1);
    stage().release({105, 100});
    // A long press does not replace the tap: with only 5 units of movement, the release reports
    // both. The exchange also empties the events for the second gesture.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("hold", "let go", "tap"));

    stage().press({100, 100});
    for (const int y : {150, 200, 280}) {
        stage().drag({100, y});
        wait(0.2f);
    }
    stage().release({100, 280});
    // The whole drag gives one pull, although it moves in three steps, and neither a hold nor a
    // tap.
    EXPECT_THAT(events, ElementsAre("pull 0"));
}

/// A calendar of six columns that scrolls down, and a row of cards that scrolls across.
const CellGrid::Layout kCalendar{
    .view = {1018, 500}, .perLine = 6, .along = 80, .alongStep = 155, .trailing = 75, .across = 90, .acrossStep = 167};
const CellGrid::Layout kCards{.view = {1334, 600},
                              .direction = ScrollView::Direction::Horizontal,
                              .along = 136,
                              .alongStep = 215,
                              .trailing = 136,
                              .across = 372,
                              .acrossSize = 750};

CellGrid* gridOf(Scene* scene, const CellGrid::Layout& layout, int cells, CellGrid::BlankMaker blank = {})
{
    auto* grid = scene->addChild(new CellGrid(layout, std::move(blank)));
    for (int i = 0; i < cells; ++i)
        grid->add(new Node);
    // Adding cells is not enough: sizes and positions are read after this call, so it has to
    // follow the last add().
    grid->layOut();
    return grid;
}

TEST_F(Lists, AGridSizesItsContentFromItsLinesAndPutsTheFirstAtTheStart)
{
    // The length is along + (lines - 1) * alongStep + trailing. For 42 calendar cells in 7 lines
    // that is 80 + 6 * 155 + 75 = 1085. With no cells the same sum gives 80 - 155 + 75 = 0 for the
    // calendar, but 136 - 215 + 136 = 57 for the cards.
    const struct {
        const CellGrid::Layout& layout;
        int cells;
        Size content;
    } cases[] = {
        {kCalendar, 0, {1018, 0}},     {kCalendar, 6, {1018, 155}}, {kCalendar, 7, {1018, 310}},
        {kCalendar, 42, {1018, 1085}}, {kCards, 0, {57, 750}},      {kCards, 1, {272, 750}},
        {kCards, 3, {702, 750}},
    };
    for (const auto& c : cases) {
        CellGrid* grid = gridOf(scene, c.layout, c.cells);
        EXPECT_EQ(grid->contentSize(), c.content) << c.cells;
        grid->removeFromParent();
    }

    CellGrid* calendar = gridOf(scene, kCalendar, 42);
    // Heights count from the bottom, so the first line lies at 1085 - 80 = 1005. Cell 13 is in the
    // third line, second column: x = 90 + 167 = 257 and y = 1005 - 2 * 155 = 695.
    EXPECT_EQ(calendar->cells()[0]->position(), Vec2(90, 1005));
    EXPECT_EQ(calendar->cells()[5]->position(), Vec2(925, 1005));
    EXPECT_EQ(calendar->cells()[13]->position(), Vec2(257, 695));
    calendar->showFirstLine();
    EXPECT_EQ(calendar->offset(), Vec2(0, 500 - 1085));
    calendar->showLastLine();
    EXPECT_EQ(calendar->offset(), Vec2(0, 0));

    CellGrid* cards = gridOf(scene, kCards, 8);
    // Across, the distance counts from the left: 136 + 2 * 215 = 566.
    EXPECT_EQ(cards->cells()[2]->position(), Vec2(566, 372));
    cards->showLastLine();
    EXPECT_EQ(cards->offset(), Vec2(1334 - (7 * 215 + 272), 0));
}

TEST_F(Lists, BlankCellsFillTheLastLineAndTheLeastLines)
{
    const CellGrid::Layout bag{.view = {1030, 452},
                               .perLine = 4,
                               .along = 130,
                               .alongStep = 204,
                               .trailing = 118,
                               .across = 173,
                               .acrossStep = 227,
                               .leastLines = 2};
    const auto blank = [] { return new Node; };
    // Two lines of four are the least, so no cells give 8 blanks and a height of 130 + 204 + 118 =
    // 452. Nine cells need a third line, which leaves 12 - 9 = 3 blanks and adds another 204.
    const struct {
        int cells;
        size_t blanks;
        float height;
    } cases[] = {{0, 8, 452}, {8, 0, 452}, {9, 3, 656}};
    for (const auto& c : cases) {
        CellGrid* grid = gridOf(scene, bag, c.cells, blank);
        EXPECT_EQ(grid->blankCount(), c.blanks) << c.cells;
        EXPECT_EQ(grid->contentSize().height, c.height) << c.cells;
        grid->removeFromParent();
    }

    CellGrid* grid = gridOf(scene, bag, 3, blank);
    // The first layout made 5 blanks for 3 cells. With 5 cells only 3 are needed, and 5 + 3 = 8
    // children show that the old ones are gone.
    grid->add(new Node);
    grid->add(new Node);
    grid->layOut();
    EXPECT_EQ(grid->blankCount(), 3u) << "a layout takes the old blanks away";
    EXPECT_EQ(grid->container()->childCount(), 8u);
    // Clearing has to take away the blanks as well as the cells.
    grid->clear();
    EXPECT_EQ(grid->container()->childCount(), 0u);
}

} // namespace
