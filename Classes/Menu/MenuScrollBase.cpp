#include "Menu/MenuScrollBase.h"

#include "Audio.h"
#include "Config/DesignScreen.h"
#include "velk_engine2dx/Kit.h"

namespace SrcMenuScrollBase {
const SpriteInfo spPaper{"image_menu_scroll_bg.png", {667, 648}, Anchor::kTop};
const SpriteInfo spRoller{"image_menu_scroll_reel_center.png", {667, 643}};
const SpriteInfo spLeftEnd{"image_menu_scroll_reel_left.png", {340, 645}};
const SpriteInfo spRightEnd{"image_menu_scroll_reel_right.png", {994, 645}};
const ButtonInfo3 btClose{"image_menu_scroll_close.png", 2, {667, 64}};
constexpr Vec2 posRollerShift{150, 0};
} // namespace SrcMenuScrollBase

using namespace SrcMenuScrollBase;

namespace {

enum ZOrder { kPaperZ, kLeftEndZ, kRightEndZ, kRollerZ, kContentZ, kMenuZ };

constexpr const char* kOpenTimer = "DoOpen";
constexpr const char* kCloseTimer = "DoClose";
constexpr float kRollerStretch = 1.5f;
constexpr float kPaperStretch = 1.22f;
constexpr float kPapersPerSecond = 3;
constexpr float kRollerSeconds = 0.2f;

} // namespace

MenuScrollBase::MenuScrollBase()
{
    // Laid out on the base screen, it stands in the middle of a wider one.
    setX(middleShift());
    mCloseButton = addChild(CreateMenu(), kMenuZ)->addChild(LoadButton(btClose));
    mCloseButton->setCallback([this] { doClose(); });
    mCloseButton->setScaleX(kPaperStretch);
    mCloseButton->setVisible(false);
    mContent = addChild(new velk::MyLayer, kContentZ);

    buildScroll();
    AddOneByOneTouch(mPaper, true, [this](const Touch& touch) {
        if (!mTouchArea.contains(toLocal(touch.location)))
            doClose();
        return true;
    });
    doOpen();
}

void MenuScrollBase::buildScroll()
{
    mPaper = addChild(LoadSprite(spPaper), kPaperZ);
    mPaper->setScaleX(kPaperStretch);
    mPaperSize = mPaper->size();
    mTouchArea = mPaper->boundingBox();

    mLeftEnd = addChild(LoadSprite(spLeftEnd), kLeftEndZ);
    mRightEnd = addChild(LoadSprite(spRightEnd), kRightEndZ);
    for (Sprite* part : {mLeftEnd, mRightEnd, addChild(LoadSprite(spRoller), kRollerZ)})
        part->setScaleX(kRollerStretch);
}

void MenuScrollBase::doOpen()
{
    mOpening = true;
    moveRollerEnds(posRollerShift);
    setUnrolled(0);
    schedule(kOpenTimer, 0, [this](float seconds) { unroll(seconds); });
    Audio::getInstance()->play("sound_pop_down.mp3");
    onBeginOpen();
}

void MenuScrollBase::doClose()
{
    if (mOpening || mClosing || !mClosable)
        return;
    mClosing = true;
    mCloseButton->setVisible(false);
    mUnrolled = mPaperSize.height;
    schedule(kCloseTimer, 0, [this](float seconds) { rollUp(seconds); });
    Audio::getInstance()->play("sound_pop_up.mp3");
    onBeginClose();
}

void MenuScrollBase::_onOpenOK()
{
    mOpening = false;
    mCloseButton->setVisible(true);
    onEndOpen();
}

void MenuScrollBase::_onCloseOk()
{
    mClosing = false;
    onEndClose();
}

void MenuScrollBase::unroll(float seconds)
{
    const float height = mUnrolled + seconds * mPaperSize.height * kPapersPerSecond;
    setUnrolled(std::min(height, mPaperSize.height));
    if (height >= mPaperSize.height) {
        cancelTimer(kOpenTimer);
        _onOpenOK();
    }
}

void MenuScrollBase::rollUp(float seconds)
{
    const float height = mUnrolled - seconds * mPaperSize.height * kPapersPerSecond;
    setUnrolled(std::max(height, 0.0f));
    if (height < 0) {
        cancelTimer(kCloseTimer);
        moveRollerEnds(-posRollerShift);
        scheduleOnce("OnCloseOk", kRollerSeconds, [this] { _onCloseOk(); });
    }
}

void MenuScrollBase::setUnrolled(float height)
{
    mUnrolled = height;
    // The lowest rows show first, so that the paper seems to slide out of the roller.
    mPaper->setTextureRect({0, mPaperSize.height - height, mPaperSize.width, height});
}

void MenuScrollBase::moveRollerEnds(Vec2 outward)
{
    mLeftEnd->run(moveBy(kRollerSeconds, -outward));
    mRightEnd->run(moveBy(kRollerSeconds, outward));
}
