#include "host/HostFixture.h"

#include "engine/Label.h"
#include "engine/Stage.h"
#include "shared/android/Alert.h"
#include "shared/android/Device.h"
#include "shared/android/TextInput.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

void collectLabels(Node* node, std::vector<Label*>& labels)
{
    if (auto* label = dynamic_cast<Label*>(node))
        labels.push_back(label);
    for (Node* child : node->children()) {
        if (child->isVisible())
            collectLabels(child, labels);
    }
}

Label* shownLabel(const std::string& part)
{
    std::vector<Label*> labels;
    collectLabels(stage().overlay(), labels);
    const auto found =
        std::ranges::find_if(labels, [&](Label* label) { return label->text().find(part) != part.npos; });
    return found != labels.end() ? *found : nullptr;
}

} // namespace

class HostDialogs : public HostFixture {
protected:
    void tap(Vec2 point)
    {
        stage().press(point);
        stage().release(point);
        settle();
    }

    void askText(const std::string& title, const std::string& text, bool secret = false)
    {
        const auto note = [this](bool confirmed, std::string answer) { noting(confirmed ? "+" : "-")(answer); };
        Zorv::Text::InputString(title, Zorv::Text::kInputAny, note, 0, 0, text, secret);
    }

    void hit(std::initializer_list<Key> keys)
    {
        for (const Key key : keys)
            keyboard::receiver()->onKey(key);
        settle();
    }
};

TEST_F(HostDialogs, AlertComesBeforeAnySceneOutlivesItAndBlocksIt)
{
    Zorv::ShowAlert("Tip", "Offline", "Restart", noting("restart"), "Wait", noting("wait"));
    stage().setDesignSize({1625, 750});
    for (int start = 0; start < 2; ++start) {
        auto* scene = new Scene;
        scene->addTouchListener({.began = [this](const Touch&) { return noting("scene")(), false; }});
        stage().replaceScene(scene);
        settle();
    }
    ASSERT_TRUE(shownLabel("Offline") && shownLabel("Wait"));
    EXPECT_NEAR(shownLabel("Offline")->worldBox().centre().x, 1625 / 2.0, 1);

    tap({5, 5});
    hit({Key::Enter, Key::Escape});
    EXPECT_THAT(mHeard, IsEmpty());

    tap(shownLabel("Wait")->worldBox().centre());
    tap({5, 5});
    EXPECT_THAT(mHeard, ElementsAre("wait", "scene"));
}

TEST_F(HostDialogs, AlertWithoutButtonsCanBeDismissedHoweverLongItIs)
{
    Zorv::ShowAlert("Error", std::string(100'000, '\n') + "end");
    Zorv::ShowAlert("提示", "second");
    EXPECT_FALSE(mHost->alert()->press(1));
    ASSERT_TRUE(shownLabel("OK"));
    EXPECT_GT(shownLabel("OK")->worldBox().y, 0);
    hit({Key::Enter});

    ASSERT_TRUE(mHost->alert());
    EXPECT_EQ(mHost->alert()->message(), "second");
    EXPECT_THAT(mHost->alert()->buttons(), ElementsAre("好"));
    mApplication.pressBack();
    EXPECT_FALSE(mHost->alert());
}

TEST_F(HostDialogs, InputEditsWholeCharacters)
{
    askText("Name", "a好😀");
    EXPECT_THAT(mHost->textInput()->buttons(), ElementsAre("OK", "Cancel"));
    hit({Key::Right, Key::Delete, Key::Backspace, Key::Left});
    keyboard::receiver()->onText("pas\nted");
    hit({Key::Home, Key::Left, Key::Backspace, Key::Delete, Key::End});

    keyboard::receiver()->onComposition("ni");
    EXPECT_TRUE(shownLabel("pasted好ni"));
    hit({Key::Backspace, Key::Enter});
    keyboard::receiver()->onText("你");
    hit({Key::Enter});
    EXPECT_THAT(mHeard, ElementsAre("+pasted好你"));
    EXPECT_FALSE(keyboard::receiver());
}

TEST_F(HostDialogs, SecretIsMaskedAndWaitsBeneathAnAlert)
{
    askText("密码", "hunter2", true);
    EXPECT_THAT(mHost->textInput()->buttons(), ElementsAre("好", "取消"));
    EXPECT_TRUE(shownLabel("•••••••") && !shownLabel("hunter"));

    Zorv::ShowAlert("Tip", "Offline");
    EXPECT_FALSE(mHost->textInput());
    hit({Key::Escape});
    hit({Key::Enter});

    askText("Password", "hunter2", true);
    hit({Key::Escape});
    EXPECT_THAT(mHeard, ElementsAre("+hunter2", "-"));
}

TEST_F(HostDialogs, BackKeyAsksToLeaveUnlessTheGameTakesIt)
{
    Zorv::SetOnBackAction([] { return true; });
    mApplication.pressBack();
    EXPECT_FALSE(mHost->alert());

    Zorv::SetOnBackAction(nullptr);
    mApplication.pressBack();
    press(1);
    EXPECT_FALSE(mApplication.isQuitting());
    // A second back key takes the question back.
    mApplication.pressBack();
    mApplication.pressBack();
    settle();
    EXPECT_FALSE(mHost->alert());
    EXPECT_FALSE(mApplication.isQuitting());
    mApplication.pressBack();
    press(0);
    EXPECT_TRUE(mApplication.isQuitting());
}
