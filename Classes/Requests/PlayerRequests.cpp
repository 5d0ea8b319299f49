#include "ClientHelper.h"

#include "Protocol/AchievementMessages.h"
#include "Protocol/GiftMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Requests/Send.h"

using namespace Requests;

bool ClientHelper::DoRequestChangeNickname(const std::string& nickname, const Handler& handler)
{
    return ask<req_change_nickname, res_change_nickname>(handler, nickname);
}

bool ClientHelper::DoRequsetChangeAvatar(int avatarId, const Handler& handler)
{
    return ask<req_change_head, res_change_head>(handler, avatarId);
}

bool ClientHelper::DoRequestGetPlayerDetailInfo(uint32_t uid, const Handler& handler)
{
    return ask<req_get_player_detail_info, res_get_player_detail_info>(handler, uid);
}

bool ClientHelper::DoRequestGetCrateInfo(const Handler& handler)
{
    return ask<req_crate_info, res_crate_info>(handler);
}

bool ClientHelper::DoRequestOpenCrate(const Handler& handler)
{
    return ask<req_open_crate, res_open_crate>(handler);
}

bool ClientHelper::DoRequestGetSignInInfo(const Handler& handler)
{
    return ask<req_sign_in_info, res_sign_in_info>(handler);
}

bool ClientHelper::DoRequestSignIn(const Handler& handler)
{
    return ask<req_sign_in, res_sign_in>(handler);
}

bool ClientHelper::DoUpdateCity(const std::string& city)
{
    return tell<ntf_set_player_geo_addr>(city);
}

bool ClientHelper::DoReceiveMonthCardScore(const Handler& handler)
{
    return ask<req_get_month_card, res_get_month_card>(handler);
}

bool ClientHelper::DoRequestVipInfo(const Handler& handler)
{
    return ask<req_vip_info, res_vip_info>(handler);
}

bool ClientHelper::DoGetLevelUpInfo(const Handler& handler)
{
    return ask<req_level_up_info, res_level_up_info>(handler);
}

bool ClientHelper::DoGetLevelUpGift(int level, const Handler& handler)
{
    return ask<req_get_level_up_gifts, res_get_level_up_gifts>(handler, level);
}

bool ClientHelper::DoGetCommonInfo(const Handler& handler)
{
    return ask<req_get_common_info, res_get_common_info>(handler);
}

bool ClientHelper::DoGetSHFull(const Handler& handler)
{
    return ask<req_get_sh_same_win_info, res_get_sh_same_win_info>(handler);
}

bool ClientHelper::DoGetYZMFull(const Handler& handler)
{
    return ask<req_get_yzm_same_win_info, res_get_yzm_same_win_info>(handler);
}

bool ClientHelper::DoCustomAvatarBegin(const Handler& handler)
{
    return ask<req_query_change_custom_head, res_query_change_custom_head>(handler);
}

bool ClientHelper::DoCustomAvatarEnd(const Handler& handler)
{
    return ask<req_changed_custom_head, res_changed_custom_head>(handler);
}

bool ClientHelper::DoLikeSomeone(uint32_t uid, const Handler& handler)
{
    return ask<req_like_someone, res_like_someone>(handler, uid);
}

bool ClientHelper::DoGetMyPersonalInfo(const Handler& handler)
{
    return ask<req_get_player_info, res_get_player_info>(handler);
}

bool ClientHelper::DoModMyPersonalInfo(const std::string& name, const std::string& phone, const std::string& address,
                                       const Handler& handler)
{
    return ask<req_modify_player_info, res_modify_player_info>(handler, name, phone, address);
}

bool ClientHelper::DoSetShowCity(bool show, const Handler& handler)
{
    return ask<req_show_geo_addr, res_show_geo_addr>(handler, show);
}

bool ClientHelper::DoGetAchieveInfo(uint32_t uid, const Handler& handler)
{
    return ask<req_get_achievement_info, res_get_achievement_info>(handler, uid);
}

bool ClientHelper::DoCollectGift(int giftId, const Handler& handler)
{
    return ask<req_gift_get, res_gift_get>(handler, giftId);
}
