/*
 * Looks up the percentages that a VIP level brings and draws a level and a percentage as a tag of
 * three labels. The tag does not use the tables itself: its caller passes both numbers.
 */
#include "Part/VipAddition.h"

#include "Config/TextMng.h"
#include "Data/Lookup.h"
#include "velk_engine2dx/Kit.h"

namespace Src {
const SpriteInfo spBackground{"image_share_vip_add_bg.png"};
constexpr float fontSize = 18;
constexpr Color levelColor{253, 255, 0};
constexpr Color percentColor{61, 255, 0};
} // namespace Src

namespace {

/// By VIP level.
constexpr std::array kTicketAdditions{0, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20};
// Begins at level 3, while tickets gain from level 1.
constexpr std::array kJackpotAdditions{0, 0, 0, 5, 6, 7, 8, 9, 10, 11, 12};

} // namespace

int GetVipTicketAddition(int vipLevel)
{
    // The check comes before the cast, which would turn a negative level into a huge index. Level
    // 3 gives 7, level 11 gives 0.
    return hasIndex(kTicketAdditions, vipLevel) ? kTicketAdditions[size_t(vipLevel)] : 0;
}

int GetVipJPAddition(int vipLevel)
{
    return hasIndex(kJackpotAdditions, vipLevel) ? kJackpotAdditions[size_t(vipLevel)] : 0;
}

VipAddition::VipAddition(bool withBackground, int vipLevel, int percent)
{
    if (withBackground)
        addChild(LoadSprite(Src::spBackground));
    mVip = addLabel("", Src::levelColor);
    mPlus = addLabel("+", Src::levelColor);
    mPercent = addLabel("", Src::percentColor);
    // Comes last, as it fills and measures all three labels.
    setVip(vipLevel, percent);
}

void VipAddition::setVip(int vipLevel, int percent)
{
    mVip->setText(TextMng::Format("V%d", vipLevel));
    mPercent->setText(TextMng::Format("%d%%", percent));

    // Runs after the texts are set, since the widths depend on them. Widths of 30, 10 and 40 make
    // 80, so `left` starts at -40 and the centres fall at -25, -5 and 20.
    float left = -(mVip->size().width + mPlus->size().width + mPercent->size().width) / 2;
    for (Label* label : {mVip, mPlus, mPercent}) {
        label->setX(left + label->size().width / 2);
        left += label->size().width;
    }
}

Label* VipAddition::addLabel(const std::string& text, Color color)
{
    Label* label = addChild(LoadLabel(LabelSystemInfo{Src::fontSize, color}, text));
    // An outline in the text's own colour makes the strokes look bolder.
    label->setOutline(color, 1);
    return label;
}
