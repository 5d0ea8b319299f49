/*
 * Builds a real lobby on a prepared player and remote config, then reads the menu layer to see
 * which dialogs came up without a tap. Each test sets the config and the hub's fields first,
 * because openLobby constructs the layer and the choice of dialogs follows from that state. Store
 * dialogs are compared by type and order, sign-in dialogs and web pages by number.
 */
#include "Lobby/LobbyLayer.h"

#include "Config/Locz.h"
#include "Config/RemoteConfig.h"
#include "Data/CommonInfoMng.h"
#include "Data/SignInData.h"
#include "Menu/MenuLayer.h"
#include "Menu/MenuMCard.h"
#include "Menu/MenuNewbie.h"
#include "Menu/MenuSignin.h"
#include "Menu/MenuSignin2.h"
#include "Menu/MenuStore.h"
#include "Menu/MenuVipShop.h"
#include "Menu/MenuWebView.h"
#include "Protocol/GameKind.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

/// The dialogs that a lobby opens by itself.
class AutoPopTest : public SceneFixture {
protected:
    // Level 3 with some experience keeps the default player out of the newcomer case, which a test
    // has to set for itself.
    AutoPopTest()
    {
        Locz::Get()->remote = false;
        mSelf.level = 3;
        mSelf.exp = 10;
        RemoteConfig::Get()->setGameAccess({kGameCars});
    }

    void openLobby()
    {
        scene().replaceGame(new LobbyLayer(false));
        wait(0.25f);
    }

    /// The names of the shown dialogs of the store's family, in the order they opened.
    static Texts shownDialogs()
    {
        // Children that match none of the four types are skipped, so an open sign-in dialog or web
        // page does not disturb the compared list.
        Texts names;
        for (engine::Node* dialog : scene().menuLayer()->children()) {
            if (dynamic_cast<MenuStore*>(dialog))
                names.emplace_back("MenuStore");
            else if (dynamic_cast<MenuVipShop*>(dialog))
                names.emplace_back("MenuVipShop");
            else if (dynamic_cast<MenuMCard*>(dialog))
                names.emplace_back("MenuMCard");
            else if (dynamic_cast<MenuNewbie*>(dialog))
                names.emplace_back("MenuNewbie");
        }
        return names;
    }

    static void readConfig(const std::string& document)
    {
        // The access list is set after the read, so it ends as the car game alone whatever the
        // read left there.
        RemoteConfig::Get()->read(document);
        RemoteConfig::Get()->setGameAccess({kGameCars});
    }
};

constexpr const char* kShopActivity = R"({"f_activity": {"spring": {"state": true, "auto": true, "open": "shop",
    "name": "Spring Festival", "url": "http://127.0.0.1:9/spring.html"}}, "lob_vip_store": true, "lob_mcard_pop": true})";

} // namespace

TEST_F(AutoPopTest, ANewPlayerMeetsTheHallFirst)
{
    // The same document opens three store dialogs for the level 3 player further down, so the
    // empty result here comes from the player's state.
    readConfig(kShopActivity);
    mHub.canSignIn = true;
    mSelf.level = 1;
    mSelf.exp = 0;
    openLobby();
    EXPECT_THAT(shownDialogs(), IsEmpty());
    EXPECT_TRUE(shown<MenuWebView>().empty());
}

TEST_F(AutoPopTest, ThirtyDaysOfSigningInTakeTheMonthlyCalendar)
{
    // The two cases sit on either side of the switch: 29 days give the weekly dialog, 30 the
    // monthly one.
    const struct {
        size_t days;
        size_t weekly;
        size_t monthly;
    } cases[] = {{29, 1, 0}, {30, 0, 1}};
    for (const auto& c : cases) {
        // Without this the dialogs of the previous turn would be counted again.
        scene().menuLayer()->removeAllChildren();
        mHub.canSignIn = true;
        mHub.signInDays().assign(c.days, {});
        openLobby();
        EXPECT_EQ(shown<MenuSignin>().size(), c.weekly) << c.days;
        EXPECT_EQ(shown<MenuSignin2>().size(), c.monthly) << c.days;
    }
    scene().menuLayer()->removeAllChildren();
    // The 30 days from the last turn are still set, so the missing calendar is due to this flag.
    mHub.canSignIn = false;
    openLobby();
    EXPECT_TRUE(shown<MenuSignin>().empty() && shown<MenuSignin2>().empty());
}

TEST_F(AutoPopTest, TheDaysActivityOpensTheStoreUnderItsPageOnceARun)
{
    readConfig(kShopActivity);
    mHub.canSignIn = true;
    mHub.commonInfo().monthCardCollectable = true;
    mHub.commonInfo().monthCardDaysLeft = 12;
    openLobby();
    EXPECT_THAT(shownDialogs(), ElementsAre("MenuStore", "MenuVipShop", "MenuMCard"));
    ASSERT_EQ(shown<MenuWebView>().size(), 1u) << "the activity's page";
    EXPECT_EQ(shown<MenuSignin>().size(), 1u);

    // The config is not read again and the card is still collectable. The second lobby therefore
    // shows what is limited to once a run: the store, the VIP shop and the page stay away, the
    // card returns.
    scene().menuLayer()->removeAllChildren();
    openLobby();
    EXPECT_THAT(shownDialogs(), ElementsAre("MenuMCard"));
    EXPECT_TRUE(shown<MenuWebView>().empty());
}

TEST_F(AutoPopTest, TheLicenceEditionOffersNoPacks)
{
    // Both pack switches are on, so the third one has to overrule them.
    readConfig(R"({"lob_vip_store": true, "lob_newbie": true, "k_banhao": true})");
    mHub.canSignIn = false;
    openLobby();
    EXPECT_THAT(shownDialogs(), IsEmpty());
}
