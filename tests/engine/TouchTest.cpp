/*
 * Sends presses, drags, releases and keys through the stage and checks who hears them. Listeners
 * and buttons write words into events, where a slash before a name marks the end of a touch. Plain
 * listeners hear touches wherever they fall, whereas menus and tables test the place first. The
 * table fixture builds on the touch fixture and is itself the source of its rows.
 */
#include "engine/EditBox.h"
#include "engine/Menu.h"
#include "engine/TableView.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Node* box(Size size)
{
    auto* node = new Node;
    node->setSize(size);
    return node;
}

struct Touches : StageTest {
    TouchListener* listen(Node* node, std::string name)
    {
        return node->addTouchListener({.began = [=, this](const Touch&) { return events.push_back(name), true; },
                                       .ended = [=, this](const Touch&) { events.push_back("/" + name); }});
    }

    ImageItem* addButton(Node* parent, Vec2 position)
    {
        auto* button = parent->addChild(new Menu)->addChild(new ImageItem(box({100, 40})));
        button->setPosition(position);
        button->setCallback(note("button"));
        return button;
    }
};

TEST_F(Touches, GoFromFrontToBackUntilSwallowed)
{
    Node* parent = scene->addChild(new Node);
    Node* front = parent->addChild(new Node);
    front->setVisible(false);
    TouchListener* middle = listen(parent, "parent");
    listen(parent->addChild(new Node, -1), "behind");
    listen(front, "front");
    listen(parent->addChild(new Node), "later");
    // The point is outside the nodes and one of them is hidden, yet all four listeners hear it.
    // Among equals in z-order the one added later is in front, and a child with a negative order
    // lies behind its parent.
    stage().press({-5, -5});
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("later", "front", "parent", "behind"));

    front->setZOrder(1);
    // The parent still hears the touch that it swallows; what is lost is the node behind it, for
    // the end of the touch as well.
    middle->swallows = true;
    tap({0, 0});
    EXPECT_THAT(events, ElementsAre("front", "later", "parent", "/front", "/later", "/parent"));
}

TEST_F(Touches, OnlyTheOverlayHearsThemWhileSwitchedOff)
{
    listen(scene, "scene");
    listen(stage().overlay(), "overlay");
    stage().setTouchEnabled(false);
    tap({1, 1});
    EXPECT_THAT(events, ElementsAre("overlay", "/overlay"));
}

TEST_F(Touches, AMenuHitsThroughItsAncestorsAndSwallowsOnlyHits)
{
    listen(scene, "scene");
    Node* mirror = scene->addChild(new Node);
    mirror->setPosition({500, 300});
    mirror->setScale(-2, 1);
    mirror->setRotation(90);
    // The button's place of {100, 0} is mirrored and doubled to {-200, 0}, then turned clockwise
    // to {0, 200}, which puts its centre at {500, 500}. Its 100 by 40 now cover 40 across and 200
    // up, so {500, 590} hits and {530, 500} misses.
    addButton(mirror, {100, 0});

    tap({500, 590});
    tap({530, 500});
    mirror->setVisible(false);
    tap({500, 500});
    EXPECT_THAT(events, ElementsAre("button", "scene", "/scene", "scene", "/scene"));
}

TEST_F(Touches, AnItemThatIsLeftOrDisabledUnderTheFingerDoesNotFire)
{
    ImageItem* button = addButton(scene, {100, 100});
    stage().press({100, 100});
    stage().drag({300, 100});
    stage().release({300, 100});
    stage().press({100, 100});
    EXPECT_TRUE(button->normalImage()->isVisible());
    button->setEnabled(false);
    stage().release({100, 100});
    EXPECT_THAT(events, IsEmpty());

    button->setImages(box({10, 10}), nullptr, box({10, 10}));
    EXPECT_TRUE(button->disabledImage()->isVisible());
}

TEST_F(Touches, AnItemReSkinnedInItsOwnCallbackKeepsWorking)
{
    ImageItem* button = addButton(scene, {100, 100});
    button->setCallback([this, button] {
        events.push_back("button");
        // Replaces the images while the item is still handling the touch. The callback must
        // survive that, and with no picture for pressed or disabled the normal one stays in view.
        button->setImages(box({100, 40}), nullptr, nullptr);
    });
    tap({100, 100});
    tap({100, 100});
    EXPECT_THAT(events, ElementsAre("button", "button"));

    stage().press({100, 100});
    EXPECT_TRUE(button->normalImage()->isVisible());
    stage().release({100, 100});
    button->setEnabled(false);
    EXPECT_TRUE(button->normalImage()->isVisible());
}

struct Table : Touches, TableSource {
    std::vector<Ref<Node>> rows;
    // The table gets a reference to its source while that is still being built, so the rows are
    // declared before it and loaded by the reload at the end of the constructor.
    TableView* table = scene->addChild(new TableView({200, 300}, ScrollView::Direction::Vertical, *this));

    Table()
    {
        for (int i = 0; i < 10; ++i)
            rows.push_back(box({200, i == 0 ? 50 : 100}));
        table->setPosition({100, 100});
        table->setOnCellTapped([this](size_t row) { events.push_back("row " + std::to_string(row)); });
        table->reload();
    }

    size_t cellCount() const override { return rows.size(); }
    Node* cellAt(size_t index) override { return rows[index]; }
    Size cellSizeAt(size_t index) const override { return rows[index]->size(); }
};

TEST_F(Table, AButtonWinsOverItsRowAndClippedContentIsDeaf)
{
    // The view spans 100 to 400 in height and the rows hang from its top: row 0 from 350, row 1
    // from 250. This button is centred on {250, 300}; the one in row 3 comes to {250, 60}, below
    // the view, and must not hear its tap.
    addButton(rows[1], {150, 50});
    addButton(rows[3], {150, 10});
    tap({120, 380});
    tap({120, 300});
    tap({250, 300});
    tap({250, 60});
    EXPECT_THAT(events, ElementsAre("row 0", "row 1", "button"));
}

TEST_F(Table, ADragPastTheEndCanBeReadAndSpringsBack)
{
    const float top = table->topOffset().y;
    stage().press({200, 350});
    stage().drag({200, 250});
    // Past the end the content follows at half the finger's speed: 100 of drag moves it 50.
    EXPECT_EQ(table->offset().y, top - 50);
    stage().release({200, 250});
    wait(1);
    EXPECT_EQ(table->offset().y, top);
    EXPECT_THAT(events, IsEmpty());

    // The spring belongs to a drag; an offset set by code stays as it is.
    table->setOffset({0, 77});
    wait(1);
    EXPECT_EQ(table->offset().y, 77);
}

TEST_F(Table, AReloadKeepsTheCellsTimersAndAShortListSitsAtTheTop)
{
    rows[0]->scheduleOnce("t", 1, note("tick"));
    wait(0.5f);
    rows.resize(2);
    table->reload();
    // The two halves make up the timer's second only if the reload neither stops nor restarts the
    // cell.
    wait(0.5f);
    EXPECT_THAT(events, ElementsAre("tick"));
    EXPECT_EQ(rows[0]->worldBox().maxY(), 400);
}

TEST_F(Touches, AnEditBoxEditsWholeCharactersUpToItsLimit)
{
    auto* input = scene->addChild(new EditBox({300, 60}, nullptr, 24, kBlack));
    input->setMaxLength(4);
    tap({0, 0});
    ASSERT_EQ(keyboard::receiver(), input);

    // The line break is dropped and the limit counts characters, not bytes, so four fit and the c
    // is refused.
    input->onText("a\n大厅bc");
    EXPECT_EQ(input->text(), "a大厅b");
    // Left and Backspace take out 厅, Home, Right and Delete take out 大, and Enter gives up the
    // keyboard.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Right, Key::Delete, Key::Enter})
        input->onKey(key);
    EXPECT_EQ(input->text(), "ab");
    EXPECT_EQ(keyboard::receiver(), nullptr);

    // Whole emoji or none: a heart is two code points, a family five.
    input->onKey(Key::End);
    // There is room for two code points: the family needs five and is left out whole. Below, the c
    // fits, but the heart then needs two where one is left.
    input->onText("\U0001f468\u200d\U0001f469\u200d\U0001f467");
    input->onText("c\u2764\ufe0f");
    EXPECT_EQ(input->text(), "abc");

    // Nor a joiner at the end of what fits, which joined it to a letter that does not.
    input->setText("ab");
    input->onText("\u0645\u200c\u062e");
    EXPECT_EQ(input->text(), "ab\u0645");
}

} // namespace
