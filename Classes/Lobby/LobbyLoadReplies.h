/// What the post-login loading keeps of each reply: each function moves one reply into the data hub.
#pragma once

struct res_get_player_detail_info;
struct res_item_list;
struct res_mail_list;
struct res_crate_info;
struct res_vip_info;
struct res_red_envelope_list;
struct res_level_up_info;
struct res_get_friends_list;
struct res_get_common_info;
struct res_game_list;
struct res_get_server_time;
struct res_get_game_switches;

namespace LobbyLoadReplies {

/// A record of another player leaves the own one as it was.
void store(const res_get_player_detail_info& reply);
void store(const res_item_list& reply);
void store(const res_mail_list& reply);
void store(const res_crate_info& reply);
/// Each level keeps the experience at which it is left; the top one a figure nobody reaches.
void store(const res_vip_info& reply);
void store(const res_red_envelope_list& reply);
void store(const res_level_up_info& reply);
/// Appends one page of friends to the list.
void store(const res_get_friends_list& reply);
void store(const res_get_common_info& reply);
/// Entries beyond the hub's games are refused with an alert.
void store(const res_game_list& reply);
void store(const res_get_server_time& reply);
/// Kinds that are no game are skipped.
void store(const res_get_game_switches& reply);

/// Whether the page is the last of the friend list.
bool isLastFriendsPage(const res_get_friends_list& reply);

} // namespace LobbyLoadReplies
