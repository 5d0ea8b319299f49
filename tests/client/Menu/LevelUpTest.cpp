/*
 * Checks the layout of the reward lines in the VIP level popup for one to six rewards. Up to three
 * have to form one column at a fixed place. From four on there are two columns, which must fit
 * between the message and the OK button. Positions are compared as world boxes, so parts from
 * different parents can be measured against each other.
 */
#include "Config/TextMng.h"
#include "Menu/MenuVipLevelUp.h"
#include "Part/PropList.h"
#include "Protocol/Records.h"
#include "support/SceneFixture.h"

using namespace testing;

namespace {

class LevelUp : public SceneFixture {
protected:
    static engine::Rect boxOfText(const std::string& text)
    {
        for (const engine::TextNode* label : shown<engine::TextNode>())
            if (label->text() == text)
                return label->worldBox();
        // The failure is reported without stopping the test, which goes on with an empty box.
        ADD_FAILURE() << "no label reads " << text;
        return {};
    }

    /// The icons and texts of the reward lines.
    static std::vector<engine::Rect> rewardBoxes()
    {
        // A line has two parts, so count rewards give 2 * count boxes.
        std::vector<engine::Rect> boxes;
        for (engine::Node* line : shown<PropNode>())
            for (const engine::Node* part : line->children())
                boxes.push_back(part->worldBox());
        return boxes;
    }
};

} // namespace

TEST_F(LevelUp, UpToThreeVipRewardsKeepOneColumnAndMoreStandBetweenTheMessageAndOk)
{
    const std::vector<CItemPair> all{{kItemScore, 4'070'000},     {kItemExp, 7},     {kItemVipExp, 8},
                                     {kItemAchievementPoints, 1}, {kItemTickets, 5}, {kItemMonthCard, 1}};
    for (const size_t count : {1, 2, 3, 4, 5, 6}) {
        auto popup = show(new MenuVipLevelUp(8, {all.begin(), all.begin() + std::ptrdiff_t(count)}));
        wait(0.5f);
        const std::vector<PropList*> columns = shown<PropList>(popup.get());
        const std::vector<engine::Rect> rewards = rewardBoxes();
        EXPECT_EQ(rewards.size(), 2 * count);
        if (count <= 3) {
            // The column starts higher the more lines it has, and its top icon just meets the message's box.
            const engine::Vec2 column = ccex::P::middle(-20, (4 - float(count)) * 25 - 107);
            // Measured from the middle of the screen, the position is -32 for one reward, -57 for
            // two and -82 for three.
            EXPECT_THAT(columns, ElementsAre(Property(&engine::Node::position, column)));
        } else {
            const engine::Rect message = boxOfText(TextMng::getFmt("AlertOnVipLevelUp_D", 8));
            // The popup's last image item is the OK button.
            const engine::Rect ok = shown<engine::ImageItem>(popup.get()).back()->worldBox();
            for (const engine::Rect& reward : rewards) {
                // The y axis points up, so a reward's top edge has to stay below the message's
                // lower edge.
                EXPECT_LT(reward.maxY(), message.y) << count << " rewards reach the message";
                EXPECT_GT(reward.y, ok.maxY()) << count << " rewards reach OK";
            }
            EXPECT_EQ(columns.size(), 2u) << count;
        }
        popup->removeFromParent();
        wait(0.1f);
    }
}
