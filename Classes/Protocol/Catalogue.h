/*
 * Joins the message types of the included families into a single parameter pack, which a template
 * can unfold to run the same check or step on each of them at compile time. Nothing here exists at
 * run time: the alias carries types, not objects or ids. The list is kept by hand, so a message
 * added to a family's header stays out of it until it is named here too. Shared bodies, records
 * and family structs such as PlayerListBody, CasinoScoreEntry and CarFamily are not messages and
 * have no place in it.
 */
#pragma once

/// Every message class as one list of types, for tests and tools that go through them all. It is slow to compile:
/// other code includes the header of a family.

#include "Protocol/AchievementMessages.h"
#include "Protocol/CarMessages.h"
#include "Protocol/CasinoMessages.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/CoreMessages.h"
#include "Protocol/CowMessages.h"
#include "Protocol/FishingMessages.h"
#include "Protocol/ForestMessages.h"
#include "Protocol/FriendMessages.h"
#include "Protocol/GiftMessages.h"
#include "Protocol/GmMessages.h"
#include "Protocol/InternalMessages.h"
#include "Protocol/ItemMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/LoginMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/NineLightsMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Protocol/SharkMessages.h"
#include "Protocol/SlotMessages.h"
#include "Protocol/StoreMessages.h"
#include "Protocol/TicketMessages.h"

// Empty on purpose: the types live in the template's arguments, and code gets them back by
// matching MessageList<Messages...> in a partial specialisation or a function parameter. Naming a
// message here neither constructs it nor needs it complete, so a reply known only from a request's
// Reply alias would be accepted; the family's header is what lets code use its fields. A type
// listed twice compiles and is visited twice. Position says nothing of the id: ntf_benz_bmw_status
// (1054) is followed directly by req_benz_bmw_bets (1056), and the chat family (from 900) stands
// before the casino one (from 400).
template <class... Messages>
struct MessageList {};

// clang-format off
using MessageCatalogue = MessageList<
    ntf_interrupt_client, req_heartbeat, res_heartbeat, req_http_get, req_http_post, req_get_server_time,
    res_get_server_time, req_get_game_switches, res_get_game_switches,

    ntf_ioevent, ntf_log, req_create_connection, req_create_listener, req_close_connection,

    req_verify_version, res_verify_version, req_gm_login, res_gm_login, req_rawreg, res_rawreg, req_bind_tourist,
    res_bind_tourist, res_role_login, req_tourist_login, req_raw_login, req_xy_login, req_yijie_login,
    req_pendra_login, req_common_login,

    req_get_friends_list, res_get_friends_list, req_get_appl_list, res_get_appl_list, req_add_friend, res_add_friend,
    req_accept_friend, res_accept_friend, req_refuse_friend, res_refuse_friend, req_remove_friend, res_remove_friend,
    ntf_friend_modified,

    req_chat, res_chat, ntf_chat, req_red_envelope_list, res_red_envelope_list, req_red_envelope, res_red_envelope,
    ntf_red_envelope, req_grab_red_envelope, res_grab_red_envelope, req_grabber_list, res_grabber_list,
    ntf_marquee_msg, ntf_message_box, ntf_top,

    req_change_nickname, res_change_nickname, req_change_head, res_change_head, req_get_player_detail_info,
    res_get_player_detail_info, req_crate_info, res_crate_info, req_open_crate, res_open_crate, req_sign_in_info,
    res_sign_in_info, req_sign_in, res_sign_in, ntf_player_score_changed, ntf_set_player_geo_addr, req_get_month_card,
    res_get_month_card, ntf_vip_level_up, req_vip_info, res_vip_info, ntf_attr_changed, ntf_level_up,
    req_level_up_info, res_level_up_info, req_get_level_up_gifts, res_get_level_up_gifts, req_get_common_info,
    res_get_common_info, req_get_sh_same_win_info, res_get_sh_same_win_info, req_get_month_card_info,
    res_get_month_card_info, req_get_yzm_same_win_info, res_get_yzm_same_win_info, req_query_change_custom_head,
    res_query_change_custom_head, req_changed_custom_head, res_changed_custom_head, req_like_someone, res_like_someone,
    req_get_player_info, res_get_player_info, req_modify_player_info, res_modify_player_info, req_show_geo_addr,
    res_show_geo_addr, req_bank_operate, res_bank_operate,

    req_game_list, res_game_list, req_enter_game, res_enter_game, req_leave_game, res_leave_game, req_comment_reward,
    res_comment_reward, req_share_reward, res_share_reward, ntf_reaction, req_cdkey, res_cdkey, req_unlock_game,
    res_unlock_game, req_rank_list, res_rank_list, req_get_activity_time, res_get_activity_time,
    ntf_activity_status_changed, req_pray_joss, res_pray_joss, req_get_prayers, res_get_prayers,
    req_retained_node_completed, res_retained_node_completed, ntf_pray_joss,

    req_ticket_store_list, res_ticket_store_list, req_exchange_tickets, res_exchange_tickets, req_get_tickets_history,
    res_get_tickets_history,

    req_item_list, res_item_list, req_bag_items, res_bag_items, req_open_grid, res_open_grid, req_open_item,
    res_open_item, req_exchange_items, res_exchange_items, ntf_item_dropped,

    req_mail_list, res_mail_list, req_mail_detail, res_mail_detail, req_get_attachment, res_get_attachment,
    req_get_all_attachments, res_get_all_attachments, req_send_mail, res_send_mail, ntf_new_mail,
    req_block_private_msg, res_block_private_msg, req_mail_delete, res_mail_delete, req_private_msg, res_private_msg,
    req_report_player, res_report_player,

    req_enter_casino, res_enter_casino, req_leave_casino, res_leave_casino, ntf_casino_action, ntf_casino_score_list,

    req_benz_bmw_list, res_benz_bmw_list, req_benz_bmw_player_list, res_benz_bmw_player_list, ntf_benz_bmw_status,
    req_benz_bmw_bets, res_benz_bmw_bets, ntf_benz_bmw_all_bets, ntf_benz_bmw_score_list, ntf_benz_bmw_histories,

    req_forest_party_list, res_forest_party_list, req_forest_party_player_list, res_forest_party_player_list,
    ntf_forest_party_status, req_forest_party_bets, res_forest_party_bets, ntf_forest_party_all_bets,
    ntf_forest_party_score_list, ntf_forest_party_histories,

    req_nine_gates_list, res_nine_gates_list, req_nine_gates_player_list, res_nine_gates_player_list,
    ntf_nine_gates_status, req_nine_gates_bets, res_nine_gates_bets, ntf_nine_gates_all_bets,
    ntf_nine_gates_score_list, ntf_nine_gates_histories,

    req_gold_shark_list, res_gold_shark_list, req_gold_shark_player_list, res_gold_shark_player_list,
    ntf_gold_shark_status, req_gold_shark_bets, res_gold_shark_bets, ntf_gold_shark_all_bets,
    ntf_gold_shark_score_list, ntf_gold_shark_histories,

    req_cow_game_list, res_cow_game_list, req_cow_game_player_list, res_cow_game_player_list, ntf_cow_game_status,
    req_cow_game_bets, res_cow_game_bets, ntf_cow_game_all_bets, ntf_cow_game_score_list, ntf_cow_game_histories,
    ntf_cow_game_drop_jp,

    req_fishing_list, res_fishing_list, req_fishing_add_robot, res_fishing_add_robot, req_fishing_remove_robot,
    res_fishing_remove_robot, req_fishing_kill_boss, req_fishing2_bet_info, res_fishing2_bet_info,
    req_fishing_unlock_bet, res_fishing_unlock_bet,

    req_shuihu_list, res_shuihu_list, req_shuihu_player_list, res_shuihu_player_list, req_shuihu_bet, res_shuihu_bet,
    ntf_shuihu_jackpot, ntf_shuihu_got_jackpot, ntf_shuihu_got_rewards, req_yzm_list, res_yzm_list,
    req_yzm_player_list, res_yzm_player_list, req_yzm_bet, res_yzm_bet, ntf_yzm_jackpot, ntf_yzm_got_jackpot,
    ntf_yzm_got_rewards,

    req_store_items, res_store_items, req_recharge_order, res_recharge_order, res_recharge_verify,
    req_apple_recharge_verify, req_gplay_recharge_verify, req_common_recharge_verify, req_recharge_feedback,
    req_wx_recharge_order, res_wx_recharge_order, req_aibei_recharge_order, res_aibei_recharge_order,
    req_weibei_recharge_order, res_weibei_recharge_order, ntf_weibei_data, req_common_recharge_order,
    res_common_recharge_order, req_newbie_store_items, res_newbie_store_items, req_vip_store_items,
    res_vip_store_items, req_huawei_recharge_verify, req_vivo_recharge_verify, res_vivo_recharge_verify,

    req_get_achievement_info, res_get_achievement_info,

    req_gift_list, res_gift_list, req_gift_get, res_gift_get,

    req_gm_cmd, res_gm_cmd, req_get_online_info, res_get_online_info, req_get_online_list, res_get_online_list,
    req_gm_red_envelope, res_gm_red_envelope, req_set_activity_time, res_set_activity_time, req_get_ticket_item_stocks,
    res_get_ticket_item_stocks, req_set_ticket_item_stock, res_set_ticket_item_stock, req_gm_get_mails,
    res_gm_get_mails>;
// clang-format on
