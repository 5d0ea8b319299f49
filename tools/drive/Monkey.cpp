// Seeded random play, biased toward whatever can be pressed.
#include "Commands.h"

#include "Config/MySceneLoading.h"
#include "Config/TextMng.h"
#include "GameFish2/FishLoading.h"
#include "GameRound/RoundLoading.h"
#include "Lobby/LobbyLoadingLayer.h"
#include "Menu/MenuAlert.h"
#include "Sight.h"
#include "WaitLayer.h"
#include "engine/Menu.h"
#include "engine/Stage.h"
#include "velk/Format.h"

using namespace engine;

namespace drive {
namespace {

/// The client asks whether to restart after some ten seconds of silence, and a loading screen after half a minute
/// without an answer, so a wait this long with no question is stuck.
constexpr double kLongestWait = 60;

// Texts that input handling tends to trip over: nothing at all, characters outside ASCII, format
// specifiers, quotes and braces, bytes that are not valid UTF-8, and a very long word.
const std::string kTypedTexts[] = {
    "", "a", "monkey42", "12345678", "大厅😀", "%s%n%d", "\"{\\}", "\xff\xc3", std::string(300, 'W'),
};

// The range must not be empty, and must outlive the reference returned.
template <typename Range>
const auto& anyOf(Session& session, const Range& range)
{
    return range[session.random().nextBelow(uint32_t(std::size(range)))];
}

Vec2 anyPoint(Session& session)
{
    const Size screen = stage().designSize();
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same points
    // whatever the compiler.
    return {screen.width * session.random().nextFloat(), screen.height * session.random().nextFloat()};
}

void tapAnywhere(Session& session)
{
    session.tap(anyPoint(session));
}

/// The texts of the buttons that the monkey leaves alone.
using Spared = std::vector<std::string>;

/// A caption lies over its button.
bool isSpared(Node& button, const Spared& spared)
{
    // The text must match in full, and only the caption's centre has to lie in the button's box,
    // so a caption wider than its button still counts.
    const Rect box = button.worldBox();
    return !findVisible([&](Node& node) {
                const auto* text = dynamic_cast<TextNode*>(&node);
                return text && std::ranges::count(spared, text->text()) > 0 && box.contains(node.worldBox().centre());
            }).empty();
}

void tapButton(Session& session, const Spared& spared)
{
    const auto buttons = findVisible([&](Node& node) {
        const auto* item = dynamic_cast<MenuItem*>(&node);
        return item && item->isEnabled() && isInReach(node) && (spared.empty() || !isSpared(node, spared));
    });
    // Falls back to any point when no button qualifies, which also keeps `anyOf` from an empty
    // list.
    session.tap(buttons.empty() ? anyPoint(session) : anyOf(session, buttons)->worldBox().centre());
}

void drag(Session& session)
{
    constexpr int kSteps = 6;
    const Vec2 from = anyPoint(session);
    const Vec2 to = anyPoint(session);
    stage().press(from);
    // A frame runs before each step, which spreads the movement over six frames. From x = 0 to x =
    // 60 the steps are 10, 20 and so on up to 60, so the last one already lies where the finger
    // lifts.
    for (int i = 1; i <= kSteps; ++i) {
        session.frame();
        stage().drag(from + (to - from) * (float(i) / kSteps));
    }
    stage().release(to);
}

void pause(Session& session)
{
    constexpr float kLongestPause = 3;
    session.wait(kLongestPause * session.random().nextFloat());
}

void switchAway(Session& session)
{
    session.application().enterBackground();
    pause(session);
    session.application().enterForeground();
}

void answer(Session& session, desktop::Dialog& dialog)
{
    const auto button = int(session.random().nextBelow(uint32_t(dialog.buttons().size())));
    // Confirming a text input submits one of the typed texts in place of the plain press; its
    // other buttons, and other dialogs, are just pressed. The dialog must have at least one button
    // for the draw.
    if (auto* input = session.host().textInput(); input && button == desktop::InputDialog::kConfirm)
        input->submit(anyOf(session, kTypedTexts));
    else
        dialog.press(button);
    session.frame();
}

// These percentages and `kButtonPercent` must add up to 100, as 20 + 9 + 15 + 1 + 55 do; with
// less, some rolls would make no move.
constexpr struct {
    uint32_t percent;
    void (*act)(Session&);
} kMoves[] = {{20, tapAnywhere}, {9, drag}, {15, pause}, {1, switchAway}};
constexpr uint32_t kButtonPercent = 55;

void anyMove(Session& session, const Spared& spared)
{
    uint32_t roll = session.random().nextBelow(100);
    if (roll < kButtonPercent)
        return tapButton(session, spared);
    roll -= kButtonPercent;
    // Each share is taken off the roll until it fits: 78 becomes 23 after the buttons, is not
    // below 20, becomes 3, and is below 9, so it drags.
    for (const auto& move : kMoves) {
        if (roll < move.percent)
            return move.act(session);
        roll -= move.percent;
    }
}

bool isVisible(const NodeTest& test)
{
    return !findVisible(test).empty();
}

/// The busy overlay or a loading screen shows, and nothing asks the player what to do about it.
bool isWaiting()
{
    const auto isBusy = [](Node& node) {
        return dynamic_cast<WaitLayer*>(&node) || dynamic_cast<MySceneLoading*>(&node) ||
               dynamic_cast<LobbyLoadingLayer*>(&node) || dynamic_cast<RoundLoading*>(&node) ||
               dynamic_cast<FishLoading*>(&node);
    };
    const auto isAlert = [](Node& node) {
        return dynamic_cast<MenuAlert*>(&node) || dynamic_cast<MenuAlertMid*>(&node);
    };
    return isVisible(isBusy) && !isVisible(isAlert) && !desktop::Dialog::topmost();
}

} // namespace

// `N [sparing KEY...]`: makes N moves, answering an open dialog before anything else. The words
// after `sparing` are keys of `TextMng`, whose texts are then compared with the captions on
// screen.
void monkey(Session& session, Words& words)
{
    constexpr double kNotWaiting = -1;
    double waitingSince = kNotWaiting;
    const auto moves = long(words.number());
    Spared spared;
    if (words.accept("sparing")) {
        while (!words.empty())
            spared.push_back(TextMng::get(words.word()));
    }
    for (long left = moves; left > 0; --left) {
        if (desktop::Dialog* dialog = desktop::Dialog::topmost())
            answer(session, *dialog);
        else
            anyMove(session, spared);

        // Looked at only after each move. Two loading screens in a row count as one wait if no
        // check falls between them. A wait first seen at 100 s still passes at 160 s and fails at
        // 161 s.
        if (!isWaiting())
            waitingSince = kNotWaiting;
        else if (waitingSince == kNotWaiting)
            waitingSince = session.seconds();
        else if (const double waited = session.seconds() - waitingSince; waited > kLongestWait)
            throw Failure(velk::format("stuck: the client has been waiting for %.0f s", waited));
    }
}

} // namespace drive
