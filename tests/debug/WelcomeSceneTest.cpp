/*
 * Checks that the welcome scene holds back the login until a server is chosen.
 */
#include "Login/WelcomeScene.h"
#include "Config/ServerSelect.h"
#include "Login/TrdLoginScene.h"
#include "support/SceneFixture.h"

namespace {

using DebugWelcome = SceneFixture;

TEST_F(DebugWelcome, TheStartWaitsUntilAServerIsChosen)
{
    engine::stage().replaceScene(new WelcomeScene(false));
    wait(6);
    ASSERT_EQ(shown<ServerSelect>().size(), 1u);
    EXPECT_TRUE(shown<TrdLoginScene>().empty());

    mJava.serve("http://gate:1/first.json", "{}");
    shown<ServerSelect>().front()->onSelect("gate:1/first.json");
    // The start counts from the choice: six seconds had already passed, yet the login needs more
    // than three new ones.
    wait(3);
    EXPECT_TRUE(shown<TrdLoginScene>().empty());
    wait(3);
    EXPECT_EQ(shown<TrdLoginScene>().size(), 1u);
}

} // namespace
