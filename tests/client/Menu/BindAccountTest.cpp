/*
 * Runs the binding dialog against a fake server and checks the stored accounts, the screen, the
 * event list and the log afterwards. The fixture's bind() makes the round trip: it opens the
 * dialog, submits a name and password, takes the request, queues a reply with the given result and
 * waits for it to be handled. A refusal has to leave the account list empty and the dialog open. A
 * success stores the account at once, but the callback waits until the confirmation is dismissed.
 * The last test reaches the same dialog through the profile.
 */
#include "Config/Channel.h"
#include "Config/TextMng.h"
#include "Data/LocalAccountsMng.h"
#include "Menu/MenuBindAccount.h"
#include "Menu/MenuProfile.h"
#include "Protocol/LoginMessages.h"
#include "support/FakeServer.h"
#include "support/SceneFixture.h"
#include "velk/Log.h"

using namespace testing;

namespace {

class BindAccount : public SceneFixture {
protected:
    LocalAccountsMng& accounts() { return mHub.getAccountsMng(); }

    void bind(uint8_t result)
    {
        // The weak reference is overwritten by a further call, so a test that binds repeatedly
        // closes the previous dialog first.
        mDialog = show(new MenuBindAccount(note("bound")));
        mDialog->doBind("hallfan1", "lucky777");
        EXPECT_EQ(mServer.take<req_bind_tourist>().password, "lucky777");
        res_bind_tourist reply;
        reply.result = result;
        mServer.push(reply);
        wait(0.25f);
    }

    FakeServer mServer;
    engine::WeakRef<MenuBindAccount> mDialog;
};

} // namespace

TEST_F(BindAccount, ARefusalStoresNothingAndLeavesTheDialogOpen)
{
    const struct {
        uint8_t result;
        std::string text;
    } cases[] = {{res_bind_tourist::kAccountExists, TextMng::get("AccEExist")},
                 {res_bind_tourist::kWrongLength, TextMng::get("AccEWordLength")},
                 {9, TextMng::getFmt("AccEBindOther_D", 9)}};
    // Result 9 has no text of its own here, so the general text with the number in it is expected.
    for (const auto& c : cases) {
        bind(c.result);
        EXPECT_TRUE(showsText(c.text)) << +c.result;
        EXPECT_TRUE(mDialog) << +c.result;
        EXPECT_EQ(accounts().getAccountsCount(), 0) << +c.result;
        tapText(TextMng::get("Okay"));
        // Okay dismisses just the refusal text, so the dialog itself is closed by hand before the
        // next case opens another.
        mDialog->closeMenu();
        wait(0.25f);
    }
    EXPECT_THAT(mEvents, IsEmpty());
}

TEST_F(BindAccount, APlayerWithNoStoredAccountIsStoredAsTheBoundOne)
{
    std::string logged;
    // setSink hands back the sink it replaces, which is kept so that it can be put back.
    const velk::Log::Sink before = velk::Log::setSink(
        [&](velk::Log::Priority, std::string_view, std::string_view line) { logged.append(line).append("\n"); });
    bind(kResultOk);
    ASSERT_EQ(accounts().getAccountsCount(), 1);
    const LocalAccountItem& stored = accounts().getAccount(0);
    EXPECT_EQ(stored.uid, kSelfUid);
    EXPECT_EQ(stored.type, AccType::Own);
    EXPECT_EQ(stored.account, "hallfan1");
    EXPECT_EQ(stored.token, "lucky777");

    const std::string confirmation = TextMng::getFmt("BindSuccessed_S_S", "hallfan1", "********");
    EXPECT_TRUE(showsText(confirmation));
    EXPECT_THAT(mEvents, IsEmpty()) << "before the confirmation is seen";
    tapText(TextMng::get("Okay"));
    wait(0.5f);
    EXPECT_THAT(mEvents, ElementsAre("bound"));
    EXPECT_FALSE(mDialog);
    velk::Log::setSink(before);
    EXPECT_THAT(logged, HasSubstr("Bind Result:0"));
    EXPECT_THAT(logged, Not(HasSubstr("lucky777"))) << "no log holds the password";
}

TEST_F(BindAccount, AProfileWithNoStoredAccountOffersTheBindingAndThenNamesTheAccount)
{
    // The channel is a global that outlives the test, so its old value is kept and restored at the
    // end.
    const int channel = std::exchange(Version, Channel::kGplay1);
    show(new MenuProfile(nullptr, {}));
    wait(0.5f);
    tapText(TextMng::get("BindAccount"));
    wait(0.5f);
    auto dialogs = shown<MenuBindAccount>();
    ASSERT_THAT(dialogs, SizeIs(1));
    dialogs[0]->doBind("hallfan1", "lucky777");
    mServer.take<req_bind_tourist>();
    mServer.push(res_bind_tourist{});
    wait(0.25f);
    tapText(TextMng::get("Okay"));
    wait(0.5f);
    // The profile was open all along, so it has to refresh itself when the binding succeeds.
    EXPECT_FALSE(showsText(TextMng::get("BindAccount")));
    EXPECT_TRUE(showsText(TextMng::getFmt("MenuProfileAccount_S", "hallfan1")));
    Version = channel;
}
