#include "Login/OurLoginLayer.h"
#include "Login/OurRegisterLayer.h"
#include "shared/android/JavaCallbacks.h"
#include "shared/android/JavaMethods.h"
#include "support/SceneFixture.h"

using namespace Zorv;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LoginForms : public SceneFixture {
protected:
    CredentialsCallback keep()
    {
        return [this](const std::string& account, const std::string& password) {
            mEvents.push_back(account + "/" + password);
        };
    }

    /// Taps the box, and answers the text entry that it opens.
    void enter(const std::string& caption, const std::string& text)
    {
        tapText(caption);
        Callbacks::OnInputResult(true, text);
        wait(0.1f);
    }

    std::vector<std::string> alertMessages() const
    {
        std::vector<std::string> messages;
        for (const auto& alert : mJava.alerts())
            messages.push_back(alert.at(1));
        return messages;
    }
};

TEST_F(LoginForms, PasswordsAreAskedForMaskedAndShownAsStars)
{
    show(new OurLoginLayer(keep()));
    enter(TextMng::get("UsernameBtn"), "alice01");
    enter(TextMng::get("PasswordBtn"), "secret12");

    const auto inputs = mJava.calls(Java::kInputString);
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0].back(), "0");
    EXPECT_EQ(inputs[1].back(), "1");
    EXPECT_TRUE(showsText("alice01"));
    EXPECT_TRUE(showsText("********"));
    EXPECT_FALSE(showsText("secret12"));
}

TEST_F(LoginForms, AnInvalidPasswordKeepsTheLastValidOneForTheLogin)
{
    show(new OurLoginLayer(keep()));
    enter(TextMng::get("UsernameBtn"), "alice01");
    enter(TextMng::get("PasswordBtn"), "secret12");
    enter("********", "bad_pw");
    EXPECT_TRUE(showsText(TextMng::get("InvalidPasswordTip")));

    tapText(TextMng::get("LoginBtn"));
    EXPECT_THAT(mEvents, ElementsAre("alice01/secret12"));
}

TEST_F(LoginForms, TheAccountFormRefusesWhatIsInvalidInOrder)
{
    show(new OurLoginLayer(keep()));
    tapText(TextMng::get("LoginBtn"));
    enter(TextMng::get("UsernameBtn"), "alice");
    EXPECT_TRUE(showsText(TextMng::get("InvalidUsernameTip")));
    enter(TextMng::get("InvalidUsernameTip"), "alice01");
    Callbacks::OnAlertCallBack(0);
    tapText(TextMng::get("LoginBtn"));
    wait(0.1f);
    EXPECT_THAT(alertMessages(), ElementsAre(TextMng::get("InvalidUsernameTip"), TextMng::get("InvalidPasswordTip")));
    EXPECT_THAT(mEvents, IsEmpty());
}

TEST_F(LoginForms, TheRepeatIsComparedWhenEnteredAndAgainOnSubmission)
{
    show(new OurRegisterLayer(keep(), false));
    enter(TextMng::get("UsernameBtn"), "bobby22");
    enter(TextMng::get("VerifyBtn"), "secret12");
    EXPECT_TRUE(showsText(TextMng::get("IncampitablePassword")));

    enter(TextMng::get("PasswordBtn"), "secret12");
    tapText(TextMng::get("RegisterBtn"));
    wait(0.1f);
    EXPECT_THAT(mEvents, ElementsAre("bobby22/secret12"));
    EXPECT_THAT(alertMessages(), IsEmpty());

    enter("********", "secret99");
    EXPECT_TRUE(showsText(TextMng::get("IncampitablePassword")));
    tapText(TextMng::get("RegisterBtn"));
    wait(0.1f);
    EXPECT_THAT(alertMessages(), ElementsAre(TextMng::get("IncampitablePassword")));
    EXPECT_THAT(mEvents, ElementsAre("bobby22/secret12"));
}

TEST_F(LoginForms, BindModeOnlyRenamesTheButton)
{
    show(new OurRegisterLayer(keep(), true));
    EXPECT_TRUE(showsText(TextMng::get("BindBtn")));
    EXPECT_FALSE(showsText(TextMng::get("RegisterBtn")));
}

TEST_F(LoginForms, AnAnswerForAFormThatIsGoneIsDropped)
{
    auto form = show(new OurLoginLayer(keep()));
    tapText(TextMng::get("UsernameBtn"));
    form->removeFromParent();
    wait(0.1f);
    Callbacks::OnInputResult(true, "alice01");
    wait(0.1f);
    EXPECT_FALSE(form);
    EXPECT_FALSE(showsText("alice01"));
}

} // namespace
