#include "Commands.h"

#include "Sight.h"
#include "engine/Audio.h"
#include "engine/Keyboard.h"
#include "engine/Stage.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace engine;

namespace drive {
namespace {

constexpr double kDefaultPatience = 60;
/// How long `answer N all` waits for the next alert, which the client opens a frame or two after the last one goes.
constexpr double kNextAlertWait = 2;
/// More alerts than this in a row to `answer N all` means that answering them opens the next.
constexpr int kMostAlertsInTurn = 20;

Vec2 readPoint(Words& words)
{
    return {words.number(), words.number()};
}

/// The visible nodes that pass the test and are in reach of a finger.
std::vector<Node*> findInReach(const NodeTest& test)
{
    return findVisible([&](Node& node) { return test(node) && isInReach(node); });
}

/// A point, or a target. Of several that match it takes the last in drawing order, or the one whose number follows;
/// "by DX DY" moves from the target's middle, to a place that has no node of its own but moves with one. The place is
/// found each time it is asked for, so that a condition can watch it.
std::function<Vec2()> readPlaceLater(Words& words)
{
    if (words.nextIsNumber())
        return [point = readPoint(words)] { return point; };

    NodeTest test = readTarget(words);
    const auto number = words.nextIsNumber() ? std::optional(size_t(words.number())) : std::nullopt;
    const Vec2 offset = words.accept("by") ? readPoint(words) : Vec2{};
    return [test = std::move(test), number, offset] {
        const auto found = findInReach(test);
        const size_t which = number.value_or(found.size());
        if (which < 1 || which > found.size())
            throw Failure("the target is not on the screen");
        return found[which - 1]->worldBox().centre() + offset;
    };
}

Vec2 readPlace(Words& words)
{
    return readPlaceLater(words)();
}

/// Within half a design unit: what the screen shows at the same place.
bool isAt(Node& node, Vec2 place)
{
    constexpr float kNear = 0.5f;
    const Vec2 middle = node.worldBox().centre();
    return std::abs(middle.x - place.x) <= kNear && std::abs(middle.y - place.y) <= kNear;
}

} // namespace

std::function<bool()> readCondition(Session& session, Words& words)
{
    if (words.accept("gone"))
        return std::not_fn(readCondition(session, words));
    if (words.accept("alert"))
        return [&session] { return session.host().alert() != nullptr; };
    if (words.accept("input"))
        return [&session] { return session.host().textInput() != nullptr; };
    if (words.accept("ended"))
        return [&session] { return session.application().isQuitting(); };
    if (words.accept("sound")) {
        // Without a number, any.
        const auto count = words.nextIsNumber() ? std::optional(long(words.number())) : std::nullopt;
        return [count, part = words.word()] {
            const auto playing = std::ranges::count_if(audio::sounding(), [&](const audio::Sounding& sound) {
                return sound.file.find(part) != std::string::npos;
            });
            return count ? playing == *count : playing > 0;
        };
    }
    if (words.accept("shown"))
        return [test = readTarget(words)] { return !findInReach(test).empty(); };
    if (words.nextIsNumber()) {
        const auto count = size_t(words.number());
        return [count, test = readTarget(words)] { return findVisible(test).size() == count; };
    }
    NodeTest test = readTarget(words);
    if (words.accept("at")) {
        return [test = std::move(test), place = readPlaceLater(words)] {
            return std::ranges::any_of(findVisible(test), [spot = place()](Node* node) { return isAt(*node, spot); });
        };
    }
    return [test = std::move(test)] { return !findVisible(test).empty(); };
}

namespace {

void until(Session& session, Words& words)
{
    const auto condition = readCondition(session, words);
    if (!session.waitUntil(condition, words.numberOr(kDefaultPatience)))
        throw Failure("it did not happen in time");
}

void expect(Session& session, Words& words)
{
    if (!readCondition(session, words)())
        throw Failure("it is not so");
}

/// Answers the host's text input, or else types into the field that has the keyboard, as a player's keys would.
void type(Session& session, Words& words)
{
    const std::string text = words.word();
    session.waitUntil([&] { return session.host().textInput() != nullptr || keyboard::receiver() != nullptr; }, 1);
    if (desktop::InputDialog* input = session.host().textInput())
        input->submit(text);
    else if (KeyReceiver* field = keyboard::receiver())
        field->onText(text);
    else
        throw Failure("no text input is open and no field has the keyboard");
    session.frame();
    session.frame();
}

void pressAlertButton(Session& session, int button)
{
    desktop::Dialog* dialog = desktop::Dialog::topmost();
    if (!dialog || !dialog->press(button))
        throw Failure("no alert with that button is open");
    session.frame();
    session.frame();
}

/// `answer N`, or `answer N all`: the client's queue of alerts, which random play or spoiled frames may have filled
/// with any number of them, answered until it is empty; none at all is no failure.
void answer(Session& session, Words& words)
{
    const int button = int(words.number());
    if (!words.accept("all"))
        return pressAlertButton(session, button);
    for (int answered = 0; session.waitUntil([&] { return session.host().alert() != nullptr; }, kNextAlertWait);
         ++answered) {
        if (answered == kMostAlertsInTurn)
            throw Failure("each answered alert opens another");
        pressAlertButton(session, button);
    }
}

/// Sets what the stand-in store SDKs answer to a command; with no result, they never answer it.
void sdk(Session& session, Words& words)
{
    const std::string command = words.word();
    session.host().sdk().setAnswer(command, words.empty() ? std::nullopt : std::optional(words.word()));
}
/// Keeps the finger on a target that moves, a frame at a time, for at most that many seconds; it stays put while the
/// target is out of reach, and the command ends once a target that was in reach has gone. The finger must be down.
void follow(Session& session, Words& words, Vec2& finger)
{
    const NodeTest test = readTarget(words);
    bool seen = false;
    session.waitUntil(
        [&] {
            const auto found = findVisible([&](Node& node) { return test(node) && isInReach(node); });
            if (found.empty())
                return seen && findVisible(test).empty();
            seen = true;
            stage().drag(finger = found.back()->worldBox().centre());
            return false;
        },
        words.number());
}

} // namespace

CommandTable playerCommands()
{
    auto finger = std::make_shared<Vec2>();
    return {
        {"wait", [](Session& session, Words& words) { session.wait(words.number()); }},
        {"until", until},
        {"expect", expect},
        {"tap", [](Session& session, Words& words) { session.tap(readPlace(words)); }},
        {"press", [finger](Session&, Words& words) { stage().press(*finger = readPlace(words)); }},
        {"move", [finger](Session&, Words& words) { stage().drag(*finger = readPlace(words)); }},
        {"follow", [finger](Session& session, Words& words) { follow(session, words, *finger); }},
        {"release", [finger](Session&, Words&) { stage().release(*finger); }},
        {"type", type},
        {"answer", answer},
        {"sdk", sdk},
        {"back", [](Session& session, Words&) { session.application().pressBack(); }},
        {"background", [](Session& session, Words&) { session.application().enterBackground(); }},
        {"foreground", [](Session& session, Words&) { session.application().enterForeground(); }},
        {"monkey", monkey},
    };
}

} // namespace drive
