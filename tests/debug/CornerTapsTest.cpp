/*
 * Taps points of the screen and checks that the corners switch the chat on only in the right
 * order.
 */
#include "Config/RemoteConfig.h"
#include "Part/ButtonChat.h"
#include "support/SceneFixture.h"

using CornerTapsTest = SceneFixture;

TEST_F(CornerTapsTest, TheFourCornersInTurnForceTheChatOn)
{
    const engine::Vec2 bottomLeft{10, 10}, bottomRight{1324, 10}, topRight{1324, 740}, topLeft{10, 740};
    const engine::Vec2 middle{667, 375};

    for (const engine::Vec2 point : {bottomLeft, bottomRight, topRight, bottomLeft, topLeft, topRight, topLeft})
        tap(point);
    EXPECT_FALSE(RemoteConfig::Get()->chat_use);

    // The tap in the middle does not break the order, and a second round neither switches the chat
    // off nor adds another button.
    for (int pass = 0; pass < 2; ++pass) {
        for (const engine::Vec2 point : {bottomLeft, bottomRight, middle, topRight, topLeft})
            tap(point);
        EXPECT_TRUE(RemoteConfig::Get()->chat_use);
        EXPECT_EQ(shown<ButtonChat>().size(), 1u);
    }
}
