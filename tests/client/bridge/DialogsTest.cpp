/*
 * Checks that dialogs and text inputs hand their answers to the right callback. Alerts queue up,
 * and the next is shown once the current one is answered; text inputs do not queue, and the newest
 * request gets the answers.
 */
#include "client/bridge/BridgeFixture.h"

#include "shared/android/Alert.h"
#include "shared/android/TextInput.h"
#include "velk/Exception.h"

using namespace Zorv;
using namespace testing;

class Alerts : public BridgeFixture {
protected:
    void press(int index)
    {
        Callbacks::OnAlertCallBack(index);
        // The button's callback and the next alert wait for the frame after the press.
        nextFrame();
    }
};

TEST_F(Alerts, ShowOneAtATimeAndRunOnlyThePressedButton)
{
    ShowAlert("1", "m", "A", noting("A"), "B", noting("B"));
    ShowAlert("2", "m", "C", noting("C"), "D", nullptr, "E", noting("E"), "F", noting("F"));
    ShowAlert("3", "m");
    EXPECT_EQ(mJava.alerts(), (Calls{{"1", "m", "A", "B"}}));

    // Index 1 runs B and brings up the second alert. That one has buttons 0 to 3, so 4 closes it
    // without running any, and -1 does the same for the third.
    press(1);
    EXPECT_THAT(mJava.alerts(), SizeIs(2));
    press(4);
    press(-1);
    EXPECT_EQ(mJava.alerts(), (Calls{{"1", "m", "A", "B"}, {"2", "m", "C", "D", "E", "F"}, {"3", "m"}}));
    EXPECT_THAT(mHeard, ElementsAre("B"));

    // No alert is left to answer, which is logged and otherwise ignored.
    press(0);
    EXPECT_THAT(mLog, HasSubstr("No Callback Infos"));
}

TEST_F(Alerts, RaisedByAButtonWaitsForItsTurnEvenWhenTheButtonThrows)
{
    ShowAlert("1", "m", "A", [this] {
        // Raised while the first is still being answered, so it must queue, and the exception must
        // not keep it from being shown.
        ShowAlert("2", "m");
        EXPECT_THAT(mJava.alerts(), SizeIs(1));
        throw velk::Exception("broken button");
    });
    press(0);
    EXPECT_EQ(mJava.alerts(), (Calls{{"1", "m", "A"}, {"2", "m"}}));
}

using TextInput = BridgeFixture;

TEST_F(TextInput, AnswersTheNewestRequestAndMarksSecrets)
{
    const auto note = [this](bool confirmed, std::string text) { mHeard.push_back((confirmed ? "+" : "-") + text); };
    Text::InputString(
        "Name", Text::kInputName, [](bool, std::string) { ADD_FAILURE(); }, 18, 0, "Ann", false);
    Text::InputString("Password", Text::kInputAscii, note, 18, 0, "", true);
    EXPECT_EQ(mJava.calls(Java::kInputString),
              (Calls{{"Name", "Ann", "好", "取消", "0"}, {"Password", "", "好", "取消", "1"}}));

    // Both results go to the second request's callback, which is kept after its first use.
    Callbacks::OnInputResult(true, "hunter2");
    Callbacks::OnInputResult(false, "");
    nextFrame();
    EXPECT_THAT(mHeard, ElementsAre("+hunter2", "-"));
    EXPECT_THAT(mLog, Not(HasSubstr("hunter2")));

    mJava.remove(Java::kInputString);
    EXPECT_THAT([] { Text::InputString("", Text::kInputAny, nullptr, 0, 0, "", false); },
                ThrowsMessage<velk::Exception>(StrEq("error")));
}

TEST_F(TextInput, CountsInUtf16Units)
{
    // The letter and the Chinese character take one unit each and the emoji two, which makes 4. A
    // length past the end is cut short, and a start at the end gives nothing.
    EXPECT_EQ(Text::GetWordsCount("a好😀"), 4);
    EXPECT_EQ(Text::GetSubWords("a好😀", 1, 1), "好");
    EXPECT_EQ(Text::GetSubWords("a好😀", 2, 10), "😀");
    EXPECT_EQ(Text::GetSubWords("a好😀", 4, 1), "");
}
