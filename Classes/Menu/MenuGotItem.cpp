/*
 * Plays the popup for a won item as a chain of timers and actions. The banner and light pop up at
 * once, the item and count after 0.5 seconds, and taps count from 1.5 seconds on. A tap, or 15
 * more seconds without one, starts the flight to the target, and the landing marks the item as new
 * and closes the popup. The same flight also serves a separate node that has no popup around it.
 */
#include "Menu/MenuGotItem.h"

#include "Audio.h"
#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/StateMng.h"
#include "Menu/DialogKit.h"
#include "Part/ItemPropUtil.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuGotItem {
// The strip begins at '/', the character just before '0', so its 11 glyphs are the sign and the
// ten digits.
const LabelAtlasInfo lbCount{"image_num_num_main.png", '/', 11, {1, -48}, Anchor::kLeft};
const SpriteInfo spCongratulation{"image_menu_gotTicket_congrate.png", {0, 225}};
const SpriteInfo spLight{"image_menu_gotTicket_light.png", {0, -48}};
const LabelSystemInfo lbHint{32, kWhite, {0, -248}};
constexpr Vec2 posItem{-70, -48};
} // namespace SrcMenuGotItem

using namespace SrcMenuGotItem;

namespace {

enum ZOrder { kHintZ, kLightZ, kItemZ, kCountZ, kCongratulationZ = 5 };

constexpr const char* kTimeoutTimer = "flyTickets";
constexpr float kItemScale = 0.85f;
constexpr float kItemDelay = 0.5f;
constexpr float kReadyDelay = 1;
constexpr float kTimeout = 15;
constexpr float kTakeOffDelay = 0.2f;
// One blink takes 0.5 + 0.5 seconds, so 13 of them end 2 seconds before the time-out.
constexpr unsigned kHintBlinks = 13;

// Ends at scale 1 after 0.5 seconds, whatever scale the node starts from.
Action pop()
{
    return sequence(scaleTo(0.2f, 1.3f), scaleTo(0.1f, 1), scaleTo(0.1f, 1.15f), scaleTo(0.1f, 1));
}

Action vanish()
{
    return sequence(scaleTo(0.2f, 1.2f), scaleTo(0.15f, 0));
}

// The move, five full turns and the shrinking each last one second, so the callback comes when all
// three are complete.
Action flight(Vec2 target, std::function<void()> onLanded)
{
    return sequence(spawn(moveTo(1, target), rotateTo(1, 5 * 360), scaleTo(1, 0.2f)), call(std::move(onLanded)));
}

} // namespace

MenuGotItem::MenuGotItem(int itemId, int64_t count, Vec2 target) : mItemId(itemId), mTarget(target)
{
    mItem = addChild(ItemPropUtil::GetItemSprite(itemId, kItemScale), kItemZ);
    mItem->setPosition(ccex::P::middle(posItem));
    // The strip's "/" is a multiplication sign.
    mCount = addChild(centred(LoadLabel(lbCount, "/" + std::to_string(count))), kCountZ);
    mCongratulation = addChild(centred(LoadSprite(spCongratulation)), kCongratulationZ);
    mLight = addChild(centred(LoadSprite(spLight)), kLightZ);
    // Everything added so far starts at nothing and is grown by pop(). The hint is added later and
    // keeps its scale.
    for (Node* part : children())
        part->setScale(0);

    mCongratulation->run(pop());
    mLight->run(pop());
    mLight->run(forever(rotateBy(0.5f, 30)));
    Audio::getInstance()->play("sound_effect_duang.mp3");
    scheduleOnce("OnShowTicket", kItemDelay, [this] { showItem(); });

    // The handler returns true before the popup is ready too; such a tap simply starts nothing.
    AddOneByOneTouch(this, true, [this](const Touch&) {
        if (mReady)
            flyTicket();
        return true;
    });
}

void MenuGotItem::showItem()
{
    Audio::getInstance()->play("sound_effect_duang2.mp3");
    mItem->run(pop());
    mCount->run(pop());
    scheduleOnce("readyForTouch", kReadyDelay, [this] { readyForTouch(); });
}

void MenuGotItem::readyForTouch()
{
    mHint = addChild(centred(LoadLabel(lbHint, TextMng::get("MenuGotTicketTips"))), kHintZ);
    mHint->run(repeat(sequence(fadeTo(0.5f, 143), fadeTo(0.5f, 255)), kHintBlinks));
    mReady = true;
    scheduleOnce(kTimeoutTimer, kTimeout, [this] { flyTicket(); });
}

void MenuGotItem::flyTicket()
{
    // Clearing the flag and cancelling the timer together keep a second tap or the time-out from
    // starting another flight.
    mReady = false;
    cancelTimer(kTimeoutTimer);

    mCount->setVisible(false);
    if (mHint)
        mHint->setVisible(false);
    mCongratulation->run(vanish());
    mLight->run(vanish());
    Audio::getInstance()->play("sound_effect_shoo1.mp3");
    scheduleOnce("OnFly", kTakeOffDelay, [this] { mItem->run(flight(mTarget, [this] { onLanded(); })); });
}

void MenuGotItem::onLanded()
{
    DataMng::Get()->state().onGetNewProp(uint32_t(mItemId));
    closeMenu();
}

TicketFly::TicketFly(int itemId, Vec2 start, Vec2 end, float delaySeconds)
{
    // The points and the id are captured by copy, since the constructor's arguments are gone when
    // the timer fires.
    scheduleOnce("DelayRun", delaySeconds, [=, this] {
        Node* item = addChild(ItemPropUtil::GetItemSprite(itemId, kItemScale), kItemZ);
        item->setPosition(start);
        item->run(flight(end, [this] { removeFromParent(); }));
    });
}
