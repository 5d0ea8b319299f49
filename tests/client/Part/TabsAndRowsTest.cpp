/*
 * Shows tab rows and player rows in a test scene, taps or sets them as a player or the code would,
 * and reads back the state of their parts. A chosen tab is recognised by its disabled item, which
 * is also why it takes no further taps.
 */
#include "Config/RemoteConfig.h"
#include "Data/CPlayerDetailInfo.h"
#include "Part/AvatarIcon.h"
#include "Part/PlayerRow.h"
#include "Part/TabRow.h"
#include "support/SceneFixture.h"

using namespace testing;
using engine::ImageItem;
using engine::Sprite;

namespace {

const TabRow::Style kColumn{{"image_menu_shared_bt_switch.png", 3, {300, 500}}, {0, -82}};
/// Two frames: the pressed one marks the chosen tab.
const TabRow::Style kRow{{"image_menu_shared_bt_info.png", 2, {300, 300}}, {100, 0}};

class TabsAndRows : public SceneFixture {
protected:
    // One flag per tab in order; the chosen tab is the one that reads false.
    std::vector<bool> enabled(const TabRow& tabs) const
    {
        std::vector<bool> states;
        for (size_t i = 0; i < tabs.size(); ++i)
            states.push_back(tabs.tab(i)->item()->isEnabled());
        return states;
    }
};

} // namespace

TEST_F(TabsAndRows, ATabTappedIsChosenAndTheOthersStayOpen)
{
    std::vector<int> chosen;
    auto tabs = show(new TabRow(kColumn, {"Friends", "Requests", "Others"}, [&](int tab) { chosen.push_back(tab); }));
    EXPECT_EQ(tabs->chosen(), -1);
    EXPECT_THAT(enabled(*tabs), Each(true));

    tapText("Requests");
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_THAT(enabled(*tabs), ElementsAre(true, false, true));
    tapText("Requests");
    EXPECT_THAT(chosen, ElementsAre(1)) << "the chosen tab takes no taps";

    // Index 7 is out of range for three tabs and must do no harm; after choose(0) only the first
    // tab is disabled.
    tabs->choose(7);
    tabs->choose(0);
    EXPECT_THAT(enabled(*tabs), ElementsAre(false, true, true));
    EXPECT_THAT(chosen, ElementsAre(1)) << "choosing from code calls nobody";
    // Two taps and two calls to choose() leave one sound, that of the tap that changed the tab.
    EXPECT_THAT(sounds(), SizeIs(1));
}

TEST_F(TabsAndRows, ATabOfTwoFramesShowsItsPressedFrameWhenChosen)
{
    auto tabs = show(new TabRow(kRow, {"Day", "Week"}, {}));
    tabs->choose(1);
    const ImageItem* item = tabs->tab(1)->item();
    ASSERT_TRUE(item->disabledImage());
    EXPECT_EQ(static_cast<Sprite*>(item->disabledImage())->frame().rect,
              static_cast<Sprite*>(item->selectedImage())->frame().rect);
    // The second tab stands one step from the first: 300 + 1 * 100 = 400.
    EXPECT_EQ(tabs->tab(1)->position(), (engine::Vec2{400, 300}));
}

TEST_F(TabsAndRows, APlayerRowShowsTheCityOnlyWhereCitiesAreShown)
{
    const PlayerRow::Who who{12, "Ann", 4, 3, 0, "Lisbon"};
    for (const bool cities : {false, true}) {
        RemoteConfig::Get()->z_city_use = cities;
        auto row = show(new PlayerRow({{72, 45}, 125}, who));
        EXPECT_EQ(row->city() != nullptr, cities);
        EXPECT_EQ(row->name()->text(), "Ann");
        EXPECT_EQ(row->avatar()->avatarId(), 3);
        EXPECT_TRUE(showsText("4"));
        // Removed so that the next round's text search cannot find this row.
        row->removeFromParent();
    }
}
