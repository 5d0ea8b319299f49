/*
 * Checks the rule that decides whether a gift may be sent: refusalOf() returns the text key of the
 * reason, or null if nothing stands against it.
 */
#include "Menu/MenuGive.h"

#include <gtest/gtest.h>

#include <string>

TEST(MenuGive, SendsOnlyToAnotherPlayerAndOnlyWhatIsOwned)
{
    constexpr uint32_t kSelf = 240'000'002;
    const struct {
        // With 3 owned, 3 may go but 4 may not.
        uint32_t receiver;
        int count;
        int owned;
        std::string refusal;
    } cases[] = {
        {0, 1, 3, "ItemInvalidUID"},         {240'000'001, 1, 3, "sent"},         {240'000'001, 3, 3, "sent"},
        {240'000'001, 4, 3, "ItemGiveNone"}, {240'000'001, 0, 0, "ItemGiveNone"}, {240'000'001, -1, 3, "ItemGiveNone"},
        {kSelf, 1, 3, "ItemGiveSelf"},
    };
    for (const auto& c : cases) {
        const char* refusal = MenuGive::refusalOf(c.receiver, kSelf, c.count, c.owned);
        EXPECT_EQ(refusal ? refusal : "sent", c.refusal) << c.receiver << " " << c.count << "/" << c.owned;
    }
}
