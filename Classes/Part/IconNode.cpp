/*
 * Builds small captioned badges for VIP, level, bag, score and achievements. Each getter chooses
 * pictures and a caption and passes them to badge, which stacks them; numberedBadge adds the
 * emblem and digits that the VIP and level badges share. Each call makes a new node, which the
 * caller has to add to a parent.
 */
#include "Part/IconNode.h"

#include "Config/TextMng.h"
#include "Part/ItemPropUtil.h"
#include "Part/WidgetKit.h"
#include "Protocol/Records.h"
#include "velk/Convert.h"

namespace Src {
const SpriteInfo spBackground{"image_prop_item_bg.png", {}, Anchor::kMiddle, kUpperHalf};
const SpriteInfo spCaptionMask{"image_prop_mask.png", {0, -30}};
const SpriteInfo spVipWord{"image_menu_vip_vip_icon.png", {0, -30}};
const LabelSystemInfo lbCaption{14, kWhite, {0, -30}};
constexpr Color captionOutline{255, 114, 0};
constexpr float captionWidth = 76;
const SpriteInfo spLevel{"image_prop_level.png"};
const SpriteInfo spBag{"image_prop_bag.png"};
const SpriteInfo spVip{"image_prop_vip.png", {0, 7}};
const SpriteInfo spAchievement{"image_prop_mask_achieve.png"};
const LabelAtlasInfo lbLevel{"image_num_num_4.png", '0', 10, {0, -3}};
} // namespace Src

namespace {

// The order of adding is the order of drawing: the mask covers the foot of the pictures, and the
// caption lies on the mask.
velk::MyNode* badge(std::initializer_list<Node*> pictures, Node* caption)
{
    auto* node = new velk::MyNode;
    node->addChild(scaled(LoadSprite(Src::spBackground), 0.78f));
    for (Node* picture : pictures)
        node->addChild(picture);
    node->addChild(LoadSprite(Src::spCaptionMask));
    node->addChild(caption);
    return node;
}

velk::MyNode* numberedBadge(const SpriteInfo& emblem, int number, Node* caption)
{
    // The emblem comes first in the list, so that the digits are drawn over it.
    return badge({scaled(LoadSprite(emblem), 0.95f), scaled(LoadLabel(Src::lbLevel, velk::NumToString(number)), 0.7f)},
                 caption);
}

Label* caption(const std::string& text)
{
    Label* label = LoadLabel(Src::lbCaption, text);
    label->setOutline(Src::captionOutline, 1);
    // Keeps a long translation within the badge.
    label->setShrinkWidth(Src::captionWidth);
    return label;
}

} // namespace

velk::MyNode* IconNode::GetVipNode(int vipLevel)
{
    // The word here is a picture, so it bypasses the caption helper and is the same in each
    // language.
    return numberedBadge(Src::spVip, vipLevel, scaled(LoadSprite(Src::spVipWord), 0.4f));
}

velk::MyNode* IconNode::GetLevelNode(int level)
{
    return numberedBadge(Src::spLevel, level, caption(TextMng::get("Level")));
}

velk::MyNode* IconNode::GetBagNode()
{
    return badge({LoadSprite(Src::spBag)}, caption(TextMng::get("Bag")));
}

velk::MyNode* IconNode::GetScoreNode()
{
    return badge({ItemPropUtil::GetItemSprite(kItemScore, 0.45f)}, caption(TextMng::get("TotalCoin")));
}

velk::MyNode* IconNode::GetAchievementNode()
{
    return badge({LoadSprite(Src::spAchievement)}, caption(TextMng::get("Achievement")));
}
