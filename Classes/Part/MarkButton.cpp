/*
 * Wraps a picture button in a node that can wear a red mark, made when first needed and afterwards
 * only shown or hidden.
 */
#include "Part/MarkButton.h"

#include "Audio.h"
#include "Part/WidgetKit.h"

MarkButton::MarkButton(const ButtonInfo3& info, std::function<void()> callback, bool mark)
    : mButton(addButton(this, info, callback ? withPressSound(callback) : nullptr))
{
    // The node itself takes the descriptor's position below; left on the button too, it would
    // count twice.
    mButton->setPosition({});
    setMark(mark);
    setAnchor(info.anchor);
    setPosition(info.position);
}

void MarkButton::setMark(bool shown)
{
    if (mMark)
        mMark->setVisible(shown);
    if (!shown)
        return;

    if (!mMark)
        mMark = addChild(makeRedMark({0.4f * mButton->size().width, 0.35f * mButton->size().height}));
    // Ends a pulse still running, so that two never scale the button together.
    mButton->stopAllActions();
    mButton->run(repeat(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 1)), 5));
}
