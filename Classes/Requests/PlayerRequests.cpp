/*
 * Sends the requests about players: profile and avatar, sign-in rewards, crates, level gifts, VIP,
 * achievements and likes. Each sender fills one message and returns the result of `DoRequest`;
 * what the server answers reaches the caller only through the handler. Texts and ids are not
 * checked here, so limits on them must be kept by the caller or the server.
 */
#include "ClientHelper.h"

#include "Protocol/AchievementMessages.h"
#include "Protocol/GiftMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Requests/Send.h"

using namespace Requests;

bool ClientHelper::DoRequestChangeNickname(const std::string& nickname,
                                           const ReplyHandler<res_change_nickname>& handler)
{
    return ask<req_change_nickname>(handler, nickname);
}

// `make` casts the id to the type of its field without a warning: with a 16-bit field, 65537 would
// arrive as 1.
bool ClientHelper::DoRequsetChangeAvatar(int avatarId, const ReplyHandler<res_change_head>& handler)
{
    return ask<req_change_head>(handler, avatarId);
}

bool ClientHelper::DoRequestGetPlayerDetailInfo(uint32_t uid, const ReplyHandler<res_get_player_detail_info>& handler)
{
    return ask<req_get_player_detail_info>(handler, uid);
}

bool ClientHelper::DoRequestGetCrateInfo(const ReplyHandler<res_crate_info>& handler)
{
    return ask<req_crate_info>(handler);
}

bool ClientHelper::DoRequestOpenCrate(const ReplyHandler<res_open_crate>& handler)
{
    return ask<req_open_crate>(handler);
}

bool ClientHelper::DoRequestGetSignInInfo(const ReplyHandler<res_sign_in_info>& handler)
{
    return ask<req_sign_in_info>(handler);
}

bool ClientHelper::DoRequestSignIn(const ReplyHandler<res_sign_in>& handler)
{
    return ask<req_sign_in>(handler);
}

// No reply is awaited, so the caller cannot learn from this whether the server took the city.
bool ClientHelper::DoUpdateCity(const std::string& city)
{
    return tell<ntf_set_player_geo_addr>(city);
}

bool ClientHelper::DoReceiveMonthCardScore(const ReplyHandler<res_get_month_card>& handler)
{
    return ask<req_get_month_card>(handler);
}

bool ClientHelper::DoRequestVipInfo(const ReplyHandler<res_vip_info>& handler)
{
    return ask<req_vip_info>(handler);
}

bool ClientHelper::DoGetLevelUpInfo(const ReplyHandler<res_level_up_info>& handler)
{
    return ask<req_level_up_info>(handler);
}

// The level is sent as the caller gives it. Whether the player has reached it is not tested here.
bool ClientHelper::DoGetLevelUpGift(int level, const ReplyHandler<res_get_level_up_gifts>& handler)
{
    return ask<req_get_level_up_gifts>(handler, level);
}

bool ClientHelper::DoGetCommonInfo(const ReplyHandler<res_get_common_info>& handler)
{
    return ask<req_get_common_info>(handler);
}

bool ClientHelper::DoGetSHFull(const ReplyHandler<res_get_sh_same_win_info>& handler)
{
    return ask<req_get_sh_same_win_info>(handler);
}

bool ClientHelper::DoGetYZMFull(const ReplyHandler<res_get_yzm_same_win_info>& handler)
{
    return ask<req_get_yzm_same_win_info>(handler);
}

// Neither this request nor that of `DoCustomAvatarEnd` carries values, so the picture does not
// travel in them.
bool ClientHelper::DoCustomAvatarBegin(const ReplyHandler<res_query_change_custom_head>& handler)
{
    return ask<req_query_change_custom_head>(handler);
}

bool ClientHelper::DoCustomAvatarEnd(const ReplyHandler<res_changed_custom_head>& handler)
{
    return ask<req_changed_custom_head>(handler);
}

bool ClientHelper::DoLikeSomeone(uint32_t uid, const ReplyHandler<res_like_someone>& handler)
{
    return ask<req_like_someone>(handler, uid);
}

// Sends no uid, unlike `DoRequestGetPlayerDetailInfo`: the server has to know the player from the
// connection.
bool ClientHelper::DoGetMyPersonalInfo(const ReplyHandler<res_get_player_info>& handler)
{
    return ask<req_get_player_info>(handler);
}

// The three texts always go out together, so a caller that changes one has to supply the other two
// as well. All are strings, so two of them swapped would still compile and land in each other's
// fields.
bool ClientHelper::DoModMyPersonalInfo(const std::string& name, const std::string& phone, const std::string& address,
                                       const ReplyHandler<res_modify_player_info>& handler)
{
    return ask<req_modify_player_info>(handler, name, phone, address);
}

bool ClientHelper::DoSetShowCity(bool show, const ReplyHandler<res_show_geo_addr>& handler)
{
    return ask<req_show_geo_addr>(handler, show);
}

bool ClientHelper::DoGetAchieveInfo(uint32_t uid, const ReplyHandler<res_get_achievement_info>& handler)
{
    return ask<req_get_achievement_info>(handler, uid);
}

bool ClientHelper::DoCollectGift(int giftId, const ReplyHandler<res_gift_get>& handler)
{
    return ask<req_gift_get>(handler, giftId);
}
