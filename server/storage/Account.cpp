/*
 * Derives a VIP level and a PlayerDetailInfo record from an account's stored fields. The level is
 * worked out anew from vipExp and currency at each call, so those two must change together.
 */
#include "server/storage/Account.h"

#include "server/tables/Rewards.h"

namespace server {

int Account::vipLevel() const
{
    const auto reached = [this](const VIPClientInfo& row) { return vipExp >= row.vipExpNeeded; };
    // The first row reached stands for level 0: with three rows reached the level is 2.
    return int(std::ranges::count_if(tables::vipLevels(currency), reached)) - 1;
}

void Account::countVipExpIn(Edition edition)
{
    // Comes before currency is set, since it converts from the old one.
    vipExp = tables::convertVipExp(vipExp, currency, edition);
    currency = edition;
}

PlayerDetailInfo Account::detail() const
{
    PlayerDetailInfo detail;
    detail.card.playerId = id;
    detail.card.avatarId = uint8_t(avatarId);
    detail.card.customAvatarVersion = uint16_t(profile.pictureVersion);
    detail.card.vipLevel = uint8_t(vipLevel());
    detail.card.score = score;
    detail.card.nickname = nickname;
    detail.card.showLocation = profile.locationShown;
    detail.card.location = location;
    detail.exp = exp;
    detail.level = uint16_t(level);
    detail.vipExp = vipExp;
    detail.tickets = uint32_t(tickets);
    detail.nicknameChanged = profile.nicknameChanged;
    detail.achievementPoints = uint16_t(achievementPoints);
    detail.keys = uint16_t(keys);
    return detail;
}

} // namespace server
