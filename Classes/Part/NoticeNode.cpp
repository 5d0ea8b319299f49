/*
 * Slides a bar between a hidden height above the top edge and a shown one below it. `show` also
 * sets the timer that calls `hide`.
 */
#include "Part/NoticeNode.h"

#include "Config/DesignScreen.h"
#include "velk_engine2dx/Kit.h"

namespace SrcNoticeNode {
const SpriteInfo spBG{"image_share_notice_bg.png"};
/// From the top edge.
constexpr float kHiddenY = 42;
constexpr float kShownY = -32;
constexpr float kSlideInSeconds = 0.3f;
constexpr float kSlideOutSeconds = 0.2f;
} // namespace SrcNoticeNode

using namespace SrcNoticeNode;

NoticeNode::NoticeNode()
{
    addChild(LoadSprite(spBG));
    mText = addChild(new MyRichText);
    setPosition(ccex::P::middle_top(0, kHiddenY));
    setVisible(false);
}

void NoticeNode::setDocument(std::string_view document)
{
    mText->cleanText();
    mText->setData(document);
}

void NoticeNode::show(float seconds)
{
    setVisible(true);
    // The time includes the slide in: with 3 s the bar rests for 2.7 s.
    scheduleOnce("AutoHide", seconds, [this] { hide(); });
    run(moveTo(kSlideInSeconds, ccex::P::middle_top(0, kShownY)));
}

void NoticeNode::hide()
{
    // Turns invisible only after the slide; the qualified name picks the engine's action, not this
    // method.
    run(sequence(moveTo(kSlideOutSeconds, ccex::P::middle_top(0, kHiddenY)), engine::hide()));
}
