/*
 * Stacks the bubble from its parts and fits it to a height, moving only the middle and the bottom
 * end while the top stays put.
 */
#include "Menu/ChatBubble.h"

#include "velk_engine2dx/Kit.h"

namespace SrcMenuChat {
const SpriteInfo spBubbleTop{"image_menu_chat_bubble_side.png", {0, 5.5f}};
const SpriteInfo spBubbleButtom{"image_menu_chat_bubble_side.png", {0, -33.5f}};
const SpriteInfo spBubbleMid{"image_menu_chat_bubble_mid.png", {0, 0}, Anchor::kTop};
const SpriteInfo spBubbleAngle{"image_menu_chat_bubble_angle.png", {-214.5f, -8}};
} // namespace SrcMenuChat

using namespace SrcMenuChat;

ChatBubble::ChatBubble(float height)
{
    setAnchor(Anchor::kTop);
    // Both ends use the same picture; the top one is turned round.
    addChild(LoadSprite(spBubbleTop))->setRotation(180);
    mMid = addChild(LoadSprite(spBubbleMid));
    mBottom = addChild(LoadSprite(spBubbleButtom));
    addChild(LoadSprite(spBubbleAngle));
    resetHeight(height);
}

void ChatBubble::resetHeight(float height)
{
    mMid->setScale(1, height / mMid->size().height);
    // Worked out from the fixed starting place, so repeated calls don't add up. A height of 60
    // puts the end at -33.5 - 32 = -65.5.
    mBottom->setY(spBubbleButtom.position.y - (height - kEnds));
}
