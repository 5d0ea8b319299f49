#include "Menu/SignCard.h"

#include "Config/TextMng.h"
#include "Data/DataMng.h"
#include "Data/Lookup.h"
#include "Data/SignInData.h"
#include "Menu/SignInClaim.h"
#include "Part/PropList.h"
#include "Part/WidgetKit.h"

namespace SrcMenuSignin {
const SpriteInfo spCardBG{"image_menu_signin_sign_card_vip.png"};
const SpriteInfo spClaimed{"image_menu_signin_claimed.png"};
const SpriteInfo spTimeSoon{"image_menu_signin_time_soon.png"};
const LabelSystemInfo lbCardTitle{28, kWhite, {0, 95}};
const LabelSystemInfo lbCardVipState{24, kWhite, {0, -96}};
/// The rewards stand in the card's field, between the title and the VIP mark.
constexpr Vec2 posRewards{8, 12};
constexpr float kRewardsScale = 1.25f;
/// The field's width right of the icons, in the lines' own units, which are scaled down by the list and the card.
constexpr float kRewardTextWidth = 235;
enum Depth : int { kCard = 0, kContent = 1, kMark = 2 };
} // namespace SrcMenuSignin

using namespace SrcMenuSignin;
using SignInClaim::DayState;

SignCard::SignCard(int day)
{
    addChild(LoadSprite(spCardBG), kCard);
    addChild(LoadLabel(lbCardTitle, TextMng::getFmt("SignInDay_D", day + 1)), kContent);
    buildRewards(day);
}

void SignCard::buildRewards(int day)
{
    const std::vector<SignInData>& days = DataMng::Get()->signInDays();
    if (!hasIndex(days, day) || days[size_t(day)].rewards.empty())
        return;
    const SignInData& data = days[size_t(day)];
    addChild(scaled(new PropList(data.rewards, kRewardTextWidth), kRewardsScale), kContent)->setPosition(posRewards);
    if (data.doubleVipLevel != 0)
        addChild(LoadLabel(lbCardVipState, TextMng::getFmt("SignInDoubleV_D", data.doubleVipLevel)), kContent);

    const DayState state = SignInClaim::stateOf(day);
    if (state == DayState::kClaimed)
        markAsClaimed();
    else if (state != DayState::kToday)
        mMark = addChild(LoadSprite(spTimeSoon), kMark);
}

void SignCard::markAsClaimed()
{
    if (!mMark)
        mMark = addChild(LoadSprite(spClaimed), kMark);
}
