/*
 * Checks by bounding boxes that the countdown caption of the newbie dialog lies inside the frame
 * and touches no other picture or label. The fixture prepares the channel and four packs before
 * the dialog is built, since the dialog reads them from shared state.
 */
#include "Config/Channel.h"
#include "Data/ShopItemMng.h"
#include "Menu/MenuNewbie.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

class NewbieCountdown : public SceneFixture {
protected:
    NewbieCountdown()
    {
        // The version is global, so the destructor sets it back to 0 for the tests that follow.
        Version = Channel::kZpgameV1;
        for (int pack = 0; pack < 4; ++pack)
            mHub.shop().newbieList.push_back({30 + pack, 99, CShopData::kNoBadge, "", "tip", {{1, 50'000}}});
    }
    ~NewbieCountdown() override { Version = 0; }

    static std::string imageOf(const engine::Sprite* sprite)
    {
        return sprite->frame().texture ? sprite->frame().texture->name() : "";
    }

    // Returns the first visible picture of that name; a missing one fails the test and yields an
    // empty box.
    static engine::Rect boxOf(const std::string& image)
    {
        for (const engine::Sprite* sprite : shown<engine::Sprite>())
            if (imageOf(sprite) == image)
                return sprite->worldBox();
        ADD_FAILURE() << "no picture " << image;
        return {};
    }
};

} // namespace

TEST_F(NewbieCountdown, TheCaptionOfARunningCountdownStaysInsideTheDialogAndClearOfTheRest)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, hence 01:02:05.
    mHub.shop().setNewbieRest(3725);
    show(new MenuNewbie);
    wait(0.5f);
    const std::string caption = "image_newbie_time_info.png";
    const std::string frame = "image_menu_shared_menu_bg_mid_0.png";
    ASSERT_THAT(shownTexts(), Contains(HasSubstr("01:02:05")));

    const engine::Rect inside = boxOf(frame);
    const engine::Rect box = boxOf(caption);
    EXPECT_TRUE(inside.contains(box.origin()) && inside.contains({box.maxX(), box.maxY()}))
        << "the caption spans y " << box.y << " to " << box.maxY() << ", the dialog " << inside.y;
    MenuNewbie* dialog = shown<MenuNewbie>().front();
    for (const engine::Sprite* sprite : shown<engine::Sprite>(dialog)) {
        // The caption would meet itself, and the frame surrounds it, so both are left out.
        if (imageOf(sprite) != caption && imageOf(sprite) != frame) {
            EXPECT_FALSE(sprite->worldBox().intersects(box)) << imageOf(sprite);
        }
    }
    for (const engine::TextNode* label : shown<engine::TextNode>(dialog))
        EXPECT_FALSE(label->worldBox().intersects(box)) << label->text();
}
