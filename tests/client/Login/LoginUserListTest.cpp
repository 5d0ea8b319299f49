#include "Login/LoginUserList.h"
#include "Data/LocalAccountsMng.h"
#include "Menu/MenuAlert.h"
#include "shared/android/Device.h"
#include "support/SceneFixture.h"

using testing::ElementsAre;

namespace {

class LoginUserListTest : public SceneFixture {
protected:
    LoginUserListTest()
    {
        LocalAccountsMng& accounts = mHub.getAccountsMng();
        accounts.addAccount({3, AccType::Tourist, "another-device", "", ""});
        accounts.addAccount({2, AccType::Tourist, Zorv::GetDeviceID(), "", ""});
        accounts.addAccount({1, AccType::Own, "alice01", "", "secret12"});
    }

    engine::WeakRef<LoginUserList> open()
    {
        return show(new LoginUserList([this](bool changed) { mEvents.push_back(changed ? "changed" : "closed"); },
                                      note("other")));
    }

    std::string confirmationTitle(int index)
    {
        mList->_onDeleteRecord(index);
        wait(0.5f);
        EXPECT_EQ(shown<MenuAlert>().size(), 1u);
        const std::string warning = TextMng::get("ForgetGuestTitle");
        const std::string ask = TextMng::get("ForgetAccountTitle");
        const std::string title = showsText(warning) ? warning : showsText(ask) ? ask : "";
        tapText(TextMng::get("ForgetAccountCancel"));
        wait(1);
        return title;
    }

    engine::WeakRef<LoginUserList> mList;
};

TEST_F(LoginUserListTest, RowsHangBelowTheAccountRowAndTheTouchAreaStaysPut)
{
    EXPECT_FLOAT_EQ(LoginUserList::rowY(0), 750 - 582);
    EXPECT_FLOAT_EQ(LoginUserList::rowY(2), 750 - 730);
    EXPECT_FLOAT_EQ(LoginUserList::rowY(3), 750 - 804);
    const engine::Rect area = LoginUserList::touchArea(3);
    EXPECT_FLOAT_EQ(area.x, 467);
    EXPECT_FLOAT_EQ(area.y, -6);
    EXPECT_FLOAT_EQ(area.maxX(), 867);
    EXPECT_FLOAT_EQ(area.maxY(), 216);
}

TEST_F(LoginUserListTest, TheFirstRowChangesNothingAndALaterOneComesFirst)
{
    mList = open();
    tapText("alice01");
    EXPECT_FALSE(mList);
    mList = open();
    tap({667, LoginUserList::rowY(2)});
    EXPECT_FALSE(mList);
    EXPECT_THAT(mEvents, ElementsAre("closed", "changed"));
    EXPECT_EQ(mHub.getAccountsMng().getAccount(0).uid, 3u);
}

TEST_F(LoginUserListTest, ATouchOutsideTheRowsClosesIt)
{
    mList = open();
    tap({667, 600});
    EXPECT_FALSE(mList);
    EXPECT_THAT(mEvents, ElementsAre("closed"));
}

TEST_F(LoginUserListTest, OnlyATouristOfAnotherDeviceIsWarnedOf)
{
    mList = open();
    EXPECT_EQ(confirmationTitle(0), "Forget This Account?");
    EXPECT_EQ(confirmationTitle(1), "Forget This Account?");
    EXPECT_EQ(confirmationTitle(2), "Warning");
    EXPECT_TRUE(mList);
    EXPECT_EQ(mHub.getAccountsMng().getAccountsCount(), 3);
}

TEST_F(LoginUserListTest, AConfirmedDeletionRemovesTheAccountAndCloses)
{
    mList = open();
    mList->_onDeleteRecord(1);
    wait(0.5f);
    tapText(TextMng::get("ForgetAccountConfirm"));
    wait(0.5f);
    EXPECT_FALSE(mList);
    EXPECT_THAT(mEvents, ElementsAre("changed"));
    EXPECT_EQ(mHub.getAccountsMng().getAccountsCount(), 2);

    mList = open();
    mList->_onDeleteRecord(5);
    wait(0.5f);
    EXPECT_TRUE(mList);
    EXPECT_TRUE(shown<MenuAlert>().empty());
}

} // namespace
