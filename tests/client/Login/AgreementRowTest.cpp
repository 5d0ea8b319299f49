#include "Login/AgreementRow.h"
#include "Config/LocalSave.h"
#include "Menu/MenuAgreeMent.h"
#include "support/SceneFixture.h"

namespace {

class AgreementRowTest : public SceneFixture {
protected:
    AgreementRowTest() { LocalSave::Get()->load(); }

    size_t agreementsOpen() { return shown<MenuAgreeMent>().size(); }

    void closeAgreements()
    {
        for (MenuAgreeMent* dialog : shown<MenuAgreeMent>())
            dialog->removeFromParent();
        wait(0.1f);
    }
};

TEST_F(AgreementRowTest, TheFirstStartAgreesAndShowsTheAgreementOnce)
{
    auto row = show(new AgreementRow(20));
    wait(0.1f);
    EXPECT_TRUE(row->agreed());
    EXPECT_EQ(agreementsOpen(), 1u);
    EXPECT_EQ(LocalSave::Get()->getFirstCheckingAgreement(), 1);
    EXPECT_EQ(LocalSave::Get()->getCheckedAgreement(), 1);

    closeAgreements();
    show(new AgreementRow(20));
    wait(0.1f);
    EXPECT_EQ(agreementsOpen(), 0u);
}

TEST_F(AgreementRowTest, AnUntickedBoxIsStoredAndOpensTheAgreementAgain)
{
    auto row = show(new AgreementRow(20));
    wait(0.1f);
    closeAgreements();
    tap(shown<engine::ImageItem>(row.get()).front()->worldBox().centre());
    EXPECT_FALSE(row->agreed());
    EXPECT_EQ(LocalSave::Get()->getCheckedAgreement(), 0);

    auto next = show(new AgreementRow(20));
    wait(0.1f);
    EXPECT_FALSE(next->agreed());
    EXPECT_EQ(agreementsOpen(), 1u);
}

} // namespace
