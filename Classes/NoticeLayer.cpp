/*
 * Runs the marquee and the chat entry above the game's screens. A timer feeds waiting notices to
 * the marquee one at a time, while the chat's change signal passes new lines to the panel and the
 * button. Panel and button share one root, which showChat shows or hides as a whole; opening the
 * panel hides only the button. Until loadChatNode has built them their pointers are null, which
 * the chat methods test for.
 */
#include "NoticeLayer.h"

#include "Audio.h"
#include "Config/Const.h"
#include "Config/RemoteConfig.h"
#include "Data/ChatMng.h"
#include "Data/DataMng.h"
#include "Guarded.h"
#include "Part/BeginnerGuid.h"
#include "Part/ButtonChat.h"
#include "Part/ChatPanel.h"
#include "Part/GuidSetting.h"
#include "Part/NoticeNode.h"
#include "Screens.h"
#include "velk_engine2dx/Kit.h"

namespace SrcNoticeLayer {
constexpr Vec2 posChatPanel{-700, 0};
constexpr Vec2 posChatButton{268, 600.5};
constexpr Vec2 posGuideMessage{344, 400};
constexpr Vec2 posGuideArrow{268, 547};
} // namespace SrcNoticeLayer

using namespace SrcNoticeLayer;

namespace {

// Longer than a notice is shown, so that the marquee has a second to clear before the next tick.
constexpr float kNoticeInterval = 5;
constexpr float kNoticeSeconds = 4;

constexpr float kBounceSeconds = 4;
constexpr float kBounceHeight = 10;
constexpr int kBounces = 8;

constexpr size_t kCornerCount = 4;
constexpr float kCornerSize = 50;

/// Counted anticlockwise from the bottom left of the base design.
std::optional<size_t> cornerAt(Vec2 point)
{
    const bool left = point.x < kCornerSize;
    const bool right = point.x > BasePoint::kTopRight.x - kCornerSize;
    const bool bottom = point.y < kCornerSize;
    const bool top = point.y > BasePoint::kTopRight.y - kCornerSize;

    // Corner 0 is bottom left, 1 bottom right, 2 top right and 3 top left; a tap at {10, 10} gives
    // 0. onCornerTap relies on this order.
    const bool hits[kCornerCount] = {bottom && left, bottom && right, top && right, top && left};
    for (size_t corner = 0; corner < kCornerCount; ++corner) {
        if (hits[corner])
            return corner;
    }
    return std::nullopt;
}

} // namespace

NoticeLayer::NoticeLayer() : mMarquee(addChild(new NoticeNode))
{
    schedule("Notice", kNoticeInterval, [this] { showNextNotice(); });
    listen(DataMng::Get()->chat().changed, this, [this](int channel) { updateChatMsg(unsigned(channel)); });
    if (Const::DebugMode) {
        AddOneByOneTouch(this, false, [this](const Touch& touch) {
            onCornerTap(touch.location);
            return true;
        });
    }
}

void NoticeLayer::loadChatNode()
{
    // Coming back from a room that rested the button elsewhere.
    if (mChatRoot)
        return restChatButton(posChatButton);
    mChatRoot = addChild(new velk::MyNode);

    // The result may be null. The button is built all the same, and the methods that use the panel
    // test it first.
    mChat = Screens::makeChatPanel();
    if (mChat)
        mChatRoot->addChild(mChat)->setPosition(posChatPanel);

    mChatButton = mChatRoot->addChild(new ButtonChat);
    mChatButton->setPosition(posChatButton);
    // The id is kept so that restChatButton can stop the bounce. It runs only on the first build,
    // as later calls return above.
    mBounce = mChatButton->run(jumpBy(kBounceSeconds, {}, kBounceHeight, kBounces));
}

void NoticeLayer::showChat(bool on, std::optional<Vec2> rest)
{
    if (!mChatRoot)
        return;
    // Hiding leaves the button's place alone; it is only put to rest again when the chat is next
    // shown.
    mChatRoot->setVisible(on);
    if (on)
        restChatButton(rest.value_or(posChatButton));
}

// Once the player has dragged the button, its place is theirs and no screen moves it.
void NoticeLayer::restChatButton(Vec2 place)
{
    if (mChatButton->wasDragged())
        return;
    // The bounce moves by steps from wherever the button is: placed mid-bounce, it would come to rest as far below
    // the place as the bounce had lifted it.
    mChatButton->stopAction(mBounce);
    mChatButton->setPosition(place);
}

void NoticeLayer::showChatMenu(unsigned channel)
{
    if (!mChat)
        return;
    // The button gives way to the panel here, and hideChatMenu brings it back.
    _switchChatEntry(false);
    mChat->onShow(channel);
    Audio::getInstance()->play("sound_use_props.mp3");
}

void NoticeLayer::hideChatMenu()
{
    if (!mChat)
        return;
    mChat->onHide();
    _switchChatEntry(true);
}

void NoticeLayer::showChatGuide()
{
    // The lobby asks each time it is entered; a guide that is still up is not doubled.
    if (mChatRoot && !mChatGuide)
        mChatGuide = BeginnerGuid::showOnce(this, GuidSetting::WhereChat, posGuideMessage, posGuideArrow);
}

void NoticeLayer::hideChatGuide()
{
    // The reference is weak: a guide that has already been destroyed tests as empty, and nothing
    // is removed twice.
    if (mChatGuide)
        mChatGuide->removeFromParent();
    mChatGuide = {};
}

void NoticeLayer::updateChatMsg(unsigned channel)
{
    if (mChat)
        mChat->updateChat(channel);
    // While the panel is open the button is hidden, so a new line goes to the panel alone.
    if (!mChatButton || !mChatButton->isVisible())
        return;

    const ChatCache& lines = DataMng::Get()->chat().caches.at(channel);
    if (const auto newest = lines.getNtf(lines.size() - 1))
        mChatButton->showMsg(newest, channel);
}

void NoticeLayer::_switchChatEntry(bool on)
{
    if (!mChatButton)
        return;
    mChatButton->setVisible(on);
    mChatButton->enabledButton(on);
}

void NoticeLayer::showNextNotice()
{
    std::deque<std::string>& waiting = DataMng::Get()->topTexts;
    // A notice still on show keeps its turn; the waiting texts stay queued until a later tick.
    if (mMarquee->isVisible() || waiting.empty())
        return;
    mMarquee->setDocument(waiting.front());
    mMarquee->show(kNoticeSeconds);
    // Removed last, because the text is read from the queue's front until then.
    waiting.pop_front();
}

/// Tapping the four corners in turn forces the chat on. Taps elsewhere do not break the sequence.
void NoticeLayer::onCornerTap(Vec2 location)
{
    const std::optional<size_t> corner = cornerAt(location);
    // Corners 0, 1, 2, 3 raise the count from 1 to 4. After 0 and 1, a tap on corner 3 or on no
    // corner leaves it at 2, while corner 0 restarts it at 1. An empty corner equals neither
    // value, so it is never dereferenced.
    if (corner == 0u || corner == mCornersTapped)
        mCornersTapped = *corner + 1;
    if (mCornersTapped < kCornerCount)
        return;

    mCornersTapped = 0;
    // The same switch lets chat lines and red envelopes in through the notification routes;
    // without it the forced chat would get neither.
    RemoteConfig::Get()->chat_use = true;
    loadChatNode();
    showChat(true);
}
