/*
 * Builds the whole row in the constructor: the avatar at its own point, then the name, the VIP
 * badge and the city along a shared text column. The constants hold offsets only, and atColumn
 * shifts them by the layout's textX, so lists with different columns share one set of numbers. The
 * row keeps no copy of Who; later changes go through the pointers it hands out.
 */
#include "Part/PlayerRow.h"

#include "Config/RemoteConfig.h"
#include "Data/CPlayerDetailInfo.h"
#include "Part/AvatarIcon.h"
#include "Part/WidgetKit.h"
#include "velk/Convert.h"

namespace SrcPlayerRow {
/// Offsets from the layout's text column.
const LabelSystemInfo lbName{20, kWhite, {0, 51}, Anchor::kLeft};
const SpriteInfo spVip{"image_menu_vip_vip_icon.png", {0, 23}, Anchor::kLeft};
const LabelAtlasInfo lbVip{"image_num_num_4.png", '0', 10, {40, 23}, Anchor::kLeft};
/// A light ink in a dark rim reads on the gold, silver and bronze of the first ranks as on the violet rows.
const LabelSystemInfo lbCity{20, {150, 235, 255}, {81, 12}, Anchor::kBottomLeft};
constexpr Color kCityRim{36, 18, 72};
constexpr float kCityRimWidth = 2;
// The float literal matters: 15 / 22 in integers would be 0 and the avatar would vanish.
constexpr float kAvatarScale = 15.0f / 22;
constexpr float kVipScale = 0.38f;
constexpr Vec2 kNameShadow{0, -2};
/// Leaves room for the score, which stands to the right of the name.
constexpr float kNameWidth = 200;
constexpr float kCityWidth = 170;
} // namespace SrcPlayerRow

using namespace SrcPlayerRow;

namespace {

// Only x moves. With textX at 100, the VIP digits at {40, 23} land at {140, 23}.
Vec2 atColumn(Vec2 offset, const PlayerRow::Layout& layout)
{
    return {layout.textX + offset.x, offset.y};
}

} // namespace

PlayerRow::Who PlayerRow::Who::of(const CPlayerDetailInfo& player)
{
    return {player.uid, player.getName(), player.vipLevel, player.avatarId, player.customAvatarVersion, player.address};
}

PlayerRow::PlayerRow(const Layout& layout, const Who& who)
{
    buildAvatar(layout, who);
    buildName(layout, who);
    if (who.vipShown)
        buildVip(layout, who.vipLevel);
    // The switch alone decides: a player with an empty city still gets a label, so city() is not
    // null for them.
    if (RemoteConfig::Get()->z_city_use)
        buildCity(layout, who.city);
}

void PlayerRow::buildAvatar(const Layout& layout, const Who& who)
{
    mAvatar = addChild(scaled(
        placed(new AvatarIcon(who.uid, who.avatarId, who.pictureVersion, who.vipLevel), layout.avatar), kAvatarScale));
}

void PlayerRow::buildName(const Layout& layout, const Who& who)
{
    mName = addChild(placed(LoadLabel(lbName, who.name), atColumn(lbName.position, layout)));
    mName->setShadow(kBlack, kNameShadow);
    mName->setShrinkWidth(kNameWidth);
}

void PlayerRow::buildVip(const Layout& layout, int vipLevel)
{
    // The icon and the digits are both children of the row, so the 40 between their offsets is in
    // the row's units and does not shrink with kVipScale.
    addChild(scaled(placed(LoadSprite(spVip), atColumn(spVip.position, layout)), kVipScale));
    StripLabel* level = addChild(placed(LoadLabel(lbVip), atColumn(lbVip.position, layout)));
    level->setText(velk::NumToString(vipLevel));
    level->setScale(kVipScale);
}

void PlayerRow::buildCity(const Layout& layout, const std::string& city)
{
    mCity = addChild(placed(LoadLabel(lbCity, city), atColumn(lbCity.position, layout)));
    mCity->setOutline(kCityRim, kCityRimWidth);
    mCity->setShrinkWidth(kCityWidth);
}
