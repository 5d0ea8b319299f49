/*
 * Checks what the display widgets show for given player, item and VIP data, including data that is
 * missing or out of range. Most tests fill the records behind mHub or mSelf, show a widget and
 * compare its label texts or the names of its textures. The player with kOtherUid is kept in the
 * shared cache, so a widget that is only given the uid finds the same record that the test
 * changes.
 */
#include "Data/ItemMng.h"
#include "Data/PlayerCache.h"
#include "Data/VipMng.h"
#include "Part/ActiveNumber.h"
#include "Part/AvatarIcon.h"
#include "Part/ItemProp.h"
#include "Part/PropList.h"
#include "Part/ShopVipInfoBar.h"
#include "Part/UserList.h"
#include "Part/VipAddition.h"
#include "support/SceneFixture.h"
#include "velk_engine2dx/Kit.h"

using namespace testing;

namespace {

class DisplaysTest : public SceneFixture {
protected:
    static constexpr uint32_t kOtherUid = 2002;

    DisplaysTest()
    {
        mOther.uid = kOtherUid;
        mOther.setName("Ben");
        mOther.score = 500;
    }

    // The names keep the order in which shown() gives the sprites, and the avatar test relies on
    // it: picture first, frame second.
    static Texts images(Node* root)
    {
        Texts names;
        for (const Sprite* sprite : shown<Sprite>(root))
            names.push_back(sprite->frame().texture->name());
        return names;
    }

    // Bound to the cached record itself, so what a row writes to the player can be read back
    // through it.
    CPlayerDetailInfo& mOther = *mHub.players().getPlayerOrNew(kOtherUid);
};

TEST_F(DisplaysTest, AnAvatarOrFrameThatDoesNotExistFallsBack)
{
    // The choice of avatars depends on the uid: 17 is accepted for uid 5, while 16 is not for uid
    // 1000. The fallback differs too, 15 for the former and 0 for the latter. A frame out of
    // range, 11 or -1, becomes 0.
    const struct {
        uint32_t uid;
        int avatar, frame, shownAvatar, shownFrame;
    } cases[] = {{5, 17, 10, 17, 10}, {5, 20, 11, 15, 0}, {1000, 15, -1, 15, 0}, {1000, 16, 3, 0, 3}};
    for (const auto& c : cases) {
        EXPECT_THAT(images(show(new AvatarIcon(c.uid, c.avatar, 0, c.frame))),
                    ElementsAre(TextMng::Format("image_menu_avatar_icon%d.png", c.shownAvatar),
                                TextMng::Format("image_menu_avatar_%d.png", c.shownFrame)));
    }
}

TEST_F(DisplaysTest, AnAvatarWaitsForItsCustomPictureUntilAnotherIsChosen)
{
    auto icon = show(new AvatarIcon(kOtherUid, CPlayerSimpleInfo::kCustomAvatar, 1, 0));
    wait(1.1f);
    EXPECT_THAT(images(icon), Contains("image_menu_avatar_icon14.png"));
    EXPECT_TRUE(icon->isScheduled("load"));

    // Choosing an ordinary avatar has to end the scheduled "load" as well, or the custom picture
    // could still replace it later.
    icon->update(3, 0);
    EXPECT_THAT(images(icon), Contains("image_menu_avatar_icon3.png"));
    EXPECT_FALSE(icon->isScheduled("load"));
}

TEST_F(DisplaysTest, ARowWritesItsVariationToThePlayerAndKeepsWhatItShowsForAStranger)
{
    mOther.vipLevel = 10;
    auto row = show(new OtherUserNode);
    // The variation is added to the score, 500 - 200 = 300, and the sum is both shown and stored
    // with the player.
    row->updateInfo(kOtherUid, -200, 0);
    EXPECT_THAT(shownTexts(), ElementsAre(mOther.getName(), "300", "/10"));
    EXPECT_EQ(mOther.getScoreShow(), 300);

    // No player with uid 404 has been set up, so the row leaves its texts alone and ignores the 7.
    row->updateInfo(404, 7, 0);
    EXPECT_THAT(shownTexts(), ElementsAre(mOther.getName(), "300", "/10"));
}

TEST_F(DisplaysTest, AMedalDropsOnceAndThenFollowsTheBadge)
{
    auto row = show(new OtherUserNode);
    row->updateInfo(kOtherUid, 0, 2);
    // The pointer is used again after later updates, so the row has to keep this sprite and change
    // it rather than make a new one.
    const Sprite* medal = shown<Sprite>(row).back();
    wait(0.3f);
    EXPECT_EQ(medal->opacity(), 0);
    wait(0.6f);
    EXPECT_EQ(medal->opacity(), 255);
    EXPECT_EQ(row->zOrder(), 0);

    // A new badge on a row that already has its medal changes the picture at once: no action may
    // run, so there is no second drop. The background depends on whether the row is the player's
    // own.
    row->updateInfo(kSelfUid, 0, 1);
    EXPECT_EQ(medal->actionCount(), 0u);
    EXPECT_THAT(images(row), IsSupersetOf({"image_menu_profile_item_bg.png", "image_menu_profile_1.png"}));

    row->updateInfo(kOtherUid, 0, 4);
    EXPECT_THAT(images(row),
                AllOf(Contains("image_menu_profile_other_bg.png"), Not(Contains("image_menu_profile_1.png"))));
}

TEST_F(DisplaysTest, TheListKeepsItsFirstRowsAndRollsTheOwnScore)
{
    auto list = show(new UserList);
    list->setRowCount(3);
    // Weak references do not keep a row alive, so they show that shrinking from 3 rows to 2
    // destroys the third and keeps the first object.
    const WeakRef<OtherUserNode> first = list->rowAt(0);
    const WeakRef<OtherUserNode> last = list->rowAt(2);
    list->setRowCount(2);

    mSelf.score = 9000;
    mSelf.setScoreVar(-1000);
    list->updateMyScore();
    wait(0.6f);
    EXPECT_EQ(list->rowAt(0), first.get());
    EXPECT_FALSE(last);
    EXPECT_EQ(list->profile()->score()->label()->text(), "8000");
}

TEST_F(DisplaysTest, RewardsShowTheirFullCountsAndNameOnlyRealItems)
{
    CItemInfo rose;
    rose.id = 40;
    rose.name = "Rose";
    mHub.items().addItemInfo(rose);

    // 5,000,000,000 does not fit into 32 bits, so a narrower count would show here. Item 1 is
    // written without a name, and a count of 0 leaves the name alone.
    auto list = show(new PropList({{1, 5'000'000'000}, {40, 3}, {40, 0}}));
    show(new ItemProp({40, 6'000'000'000}, true));
    EXPECT_THAT(shownTexts(), ElementsAre("x 5000000000", "Rose x 3", "Rose", "Rose", "6000000000"));
    EXPECT_EQ(list->children().front()->position().y, 50);
    EXPECT_EQ(list->children().back()->position().y, -50);
}

TEST_F(DisplaysTest, ANarrowListWritesALongNamesCountUnderIt)
{
    CItemInfo pouch;
    pouch.id = 101;
    pouch.name = "Coin Pouch";
    mHub.items().addItemInfo(pouch);
    constexpr float kNarrow = 235;

    // A list of the usual width keeps every line whole, as the first test shows.
    show(new PropList({{101, 1}, {1, 30'000}, {101, 0}}, kNarrow));
    EXPECT_THAT(shownTexts(), ElementsAre("Coin Pouch\nx 1", "x 30000", "Coin Pouch"));
}

TEST_F(DisplaysTest, AVipBonusIsOneCentredLine)
{
    show(new VipAddition(false, 0, 0))->setVip(10, GetVipTicketAddition(10));
    ASSERT_THAT(shownTexts(), ElementsAre("V10", "+", "20%"));
    // The left edge of the first label mirrors the right edge of the last, so the line is centred
    // on x = 0.
    EXPECT_NEAR(shown<Label>().front()->boundingBox().x, -shown<Label>().back()->boundingBox().maxX(), 0.01);
    EXPECT_EQ(GetVipTicketAddition(11), 0);
    EXPECT_EQ(GetVipJPAddition(-1), 0);
}

TEST_F(DisplaysTest, TheVipBarShowsTheWayToTheNextLevel)
{
    // The second number is the experience at which a level ends. At level 1 with 200, the player
    // has 200 - 100 = 100 of 500 - 100 = 400, a quarter, so the fill is 744 / 4 = 186 wide. At the
    // last level the 777 is not shown and the bar is full, as it is for a level beyond the table
    // or an empty table.
    const std::vector<CVipData> table{{0, 100, {}}, {1, 500, {}}, {2, 900, {}}};
    // In English the experience counts cents, as the message above the bar does.
    const struct {
        std::vector<CVipData> levels;
        int level, exp;
        const char* numbers;
        float fillWidth;
        int language = TextMng::kEnglish;
    } cases[] = {
        {table, 0, 40, "$0.40/$1.00", 0},
        {table, 1, 200, "$1.00/$4.00", 186},
        {table, 2, 777, "$5.00/$5.00", 744},
        // A rise that came ahead of its experience: none of the way yet, and never a figure below 0.
        {table, 1, 0, "$0.00/$4.00", 0},
        {table, 3, 999, "", 744},
        {{}, 0, 0, "", 744},
        {table, 1, 200, "100/400", 186, TextMng::kChinese},
    };
    for (const auto& c : cases) {
        // The language is shared by all texts, so it is set for each case before the bar writes
        // its numbers.
        TextMng::getShared()->setLangIndex(c.language);
        mHub.vip().levels = c.levels;
        auto bar = show(new ShopVipInfoBar(c.level, c.exp));
        EXPECT_EQ(shown<Label>(bar).at(1)->text(), c.numbers);
        EXPECT_FLOAT_EQ(shown<Sprite>(bar).at(1)->size().width, c.fillWidth) << c.numbers;
    }
}

} // namespace
