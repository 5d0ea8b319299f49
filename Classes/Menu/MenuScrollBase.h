/// The base of the dialogs that hang like a scroll: a paper unrolls from a roller, and rolls up again to close.
#pragma once

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

/// It starts to open as it is built. A derived dialog shows its content in `onEndOpen`, hides it in `onBeginClose` and
/// removes itself in `onEndClose`.
class MenuScrollBase : public velk::MyLayer {
public:
    MenuScrollBase();

    void doOpen();
    /// Ignored while the scroll is moving or is not closable.
    void doClose();
    void setClosable(bool closable) { mClosable = closable; }

protected:
    /// Where a dialog adds what it shows on the paper.
    velk::MyLayer* content() const { return mContent; }

    virtual void onBeginOpen() {}
    virtual void onEndOpen() {}
    virtual void onBeginClose() {}
    virtual void onEndClose() {}

    void _onOpenOK();
    void _onCloseOk();

private:
    void buildScroll();
    void unroll(float seconds);
    void rollUp(float seconds);
    void setUnrolled(float height);
    void moveRollerEnds(engine::Vec2 outward);

    engine::Sprite* mPaper = nullptr;
    engine::Sprite* mLeftEnd = nullptr;
    engine::Sprite* mRightEnd = nullptr;
    velk::MyLayer* mContent;
    engine::MenuItem* mCloseButton;
    /// What the unrolled paper covers. A touch outside it closes the scroll.
    engine::Rect mTouchArea;
    engine::Size mPaperSize;
    float mUnrolled = 0;
    bool mClosing = false;
    bool mOpening = false;
    bool mClosable = true;
};
