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
        EXPECT_EQ(list->rows()[0]->worldBox().y, 60) << rows;
    }
    EXPECT_THAT(events, IsEmpty());

    const Vec2 reading = table->topOffset() + Vec2{0, 200};
    table->setOffset(reading);
    addRows(1);
    addRows(1);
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
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("hold", "let go", "tap"));

    stage().press({100, 100});
    for (const int y : {150, 200, 280}) {
        stage().drag({100, y});
        wait(0.2f);
    }
    stage().release({100, 280});
    EXPECT_THAT(events, ElementsAre("pull 0"));
}

} // namespace
