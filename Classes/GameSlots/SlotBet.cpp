/*
 * Turns one two-sided picture into two buttons. A touch that begins on a half is remembered in
 * mPressed and shown as pressed, and its end on the same half runs that half's callback. Disabling
 * refuses new touches and swaps the picture. The two derived classes differ only in the pictures
 * they pass.
 */
#include "GameSlots/SlotBet.h"

#include "GameSlots/SHBoard.h"
#include "GameSlots/YZMBoard.h"
#include "velk_engine2dx/Kit.h"

SlotBet::SlotBet(const Looks& looks, std::function<void()> onMinus, std::function<void()> onPlus)
    : mLooks(looks), mSprite(addChild(LoadSprite(looks[kNormal]))), mOnMinus(std::move(onMinus)),
      mOnPlus(std::move(onPlus))
{
    mListener = AddOneByOneTouch(
        this, false, [this](const Touch& touch) { return onBegan(touch.location); }, {},
        [this](const Touch& touch) { onEnded(touch.location); });
}

SlotBet::Half SlotBet::touchedWhich(Vec2 world) const
{
    const Vec2 point = toLocal(world);
    const Rect box = mSprite->boundingBox();
    if (!box.contains(point))
        return kNone;
    // The exact middle belongs to plus: in a box 100 wide from x 0, a touch at 49 lowers the bet
    // and one at 50 raises it.
    return point.x < box.x + box.width / 2 ? kMinus : kPlus;
}

bool SlotBet::onBegan(Vec2 world)
{
    if (!mEnabled)
        return false;
    mPressed = touchedWhich(world);
    if (mPressed == kNone)
        return false;
    showLook(mPressed == kMinus ? kMinusPressed : kPlusPressed);
    return true;
}

void SlotBet::onEnded(Vec2 world)
{
    if (mPressed == kNone)
        return;
    const Half released = touchedWhich(world);
    // The look returns to normal before the callback runs, so a callback that disables the rocker
    // keeps its disabled look.
    showLook(kNormal);
    if (released != mPressed)
        return;
    if (mPressed == kMinus && mOnMinus)
        mOnMinus();
    else if (mPressed == kPlus && mOnPlus)
        mOnPlus();
}

void SlotBet::setEnableBet(bool enabled)
{
    mEnabled = enabled;
    showLook(enabled ? kNormal : kDisabled);
}

void SlotBet::showLook(Look look)
{
    mLook = look;
    ResetSprite(mSprite, mLooks[size_t(look)]);
}

SHBet::SHBet(std::function<void()> onMinus, std::function<void()> onPlus)
    : SlotBet(kSHBoardLook.betLooks, std::move(onMinus), std::move(onPlus))
{}

YZMBet::YZMBet(std::function<void()> onMinus, std::function<void()> onPlus)
    : SlotBet(SrcYZMBoard::betLooks(), std::move(onMinus), std::move(onPlus))
{}
