/// The road between the screens and the game server: a sender for each request, the parser of replies, and the
/// handler of all that nobody asked for. Main thread only.
#pragma once

#include "ReplyHandler.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ExternalMessageBase;

/// A sender returns whether the request went out. Only then is its handler, which may be empty, called once with the
/// reply. The handler names its reply, so that a handler of another reply does not compile: `awaitReply` (Reply.h)
/// makes one from a callback that takes the reply. `struct res_x` in a parameter declares the reply, so this header
/// needs no message header. The senders are defined in Requests/.
class ClientHelper {
public:
    /// Gets a whole frame, to be read with AnalyseMsg().
    using Handler = FrameHandler;
    using Texts = std::vector<std::string>;

    /// Throws velk::Exception for a message that does not fit a request. A failed send marks the client broken.
    static bool DoRequest(ExternalMessageBase* message);
    static bool DoRequest(ExternalMessageBase* message, int replyId, const Handler& handler);
    /// The road of every request that awaits its reply: the handler, which must be one of the reply that the request
    /// names, is registered under that reply's id, and hears that the request went out.
    template <class Request>
    static bool DoRequest(Request& message, const ReplyHandler<typename Request::Reply>& handler)
    {
        if (!DoRequest(&message, Request::Reply::kId, handler.frames()))
            return false;
        handler.sent();
        return true;
    }

    /// Reads a frame into a new message, descrambling it in place: a frame can be analysed only once. A body that does
    /// not fit the message shows an alert and is false. A frame without a body is just false.
    static bool AnalyseMsg(ExternalMessageBase* message, unsigned long length, void* frame);

    /// Takes notifications, and the replies that no handler waits for. See Notifications/.
    static void DefaultHandler(int id, unsigned long length, void* frame);
    /// Stores one of the player's counters and tells the current layer.
    static void OnAttributeChanged(uint8_t id, int64_t value);

    // The connection and signing in.

    static bool DoSendHeartbeat();
    static bool DoGetRealTime(const ReplyHandler<struct res_get_server_time>& handler);
    static bool DoReqGames(const ReplyHandler<struct res_get_game_switches>& handler);
    /// Always true: the handler waits even when the send has failed.
    static bool DoVerifyVersion(const std::string& version, const ReplyHandler<struct res_verify_version>& handler);
    static bool DoRegister(const std::string& deviceId, const std::string& account, const std::string& password,
                           const ReplyHandler<struct res_rawreg>& handler);
    static bool DoBindAccount(const std::string& account, const std::string& password,
                              const ReplyHandler<struct res_bind_tourist>& handler);
    /// Every login is answered by res_role_login.
    static bool DoQuickLogin(const std::string& deviceId, const ReplyHandler<struct res_role_login>& handler);
    static bool DoUserLogin(const std::string& deviceId, const std::string& account, const std::string& password,
                            const ReplyHandler<struct res_role_login>& handler);
    static bool DoLogin3RD(const std::string& account, const std::string& deviceId,
                           const ReplyHandler<struct res_role_login>& handler);
    static bool DoLoginQe314(const std::string& account, const std::string& token, const std::string& deviceId,
                             const ReplyHandler<struct res_role_login>& handler);
    static bool DoLoginTRD(const std::string& deviceId, const Texts& lines,
                           const ReplyHandler<struct res_role_login>& handler);

    // The player's own account and rewards.

    static bool DoRequestChangeNickname(const std::string& nickname,
                                        const ReplyHandler<struct res_change_nickname>& handler);
    static bool DoRequsetChangeAvatar(int avatarId, const ReplyHandler<struct res_change_head>& handler);
    static bool DoRequestGetPlayerDetailInfo(uint32_t uid,
                                             const ReplyHandler<struct res_get_player_detail_info>& handler);
    static bool DoRequestGetCrateInfo(const ReplyHandler<struct res_crate_info>& handler);
    static bool DoRequestOpenCrate(const ReplyHandler<struct res_open_crate>& handler);
    static bool DoRequestGetSignInInfo(const ReplyHandler<struct res_sign_in_info>& handler);
    static bool DoRequestSignIn(const ReplyHandler<struct res_sign_in>& handler);
    static bool DoUpdateCity(const std::string& city);
    static bool DoReceiveMonthCardScore(const ReplyHandler<struct res_get_month_card>& handler);
    static bool DoRequestVipInfo(const ReplyHandler<struct res_vip_info>& handler);
    static bool DoGetLevelUpInfo(const ReplyHandler<struct res_level_up_info>& handler);
    static bool DoGetLevelUpGift(int level, const ReplyHandler<struct res_get_level_up_gifts>& handler);
    static bool DoGetCommonInfo(const ReplyHandler<struct res_get_common_info>& handler);
    static bool DoGetSHFull(const ReplyHandler<struct res_get_sh_same_win_info>& handler);
    static bool DoGetYZMFull(const ReplyHandler<struct res_get_yzm_same_win_info>& handler);
    static bool DoCustomAvatarBegin(const ReplyHandler<struct res_query_change_custom_head>& handler);
    static bool DoCustomAvatarEnd(const ReplyHandler<struct res_changed_custom_head>& handler);
    static bool DoLikeSomeone(uint32_t uid, const ReplyHandler<struct res_like_someone>& handler);
    static bool DoGetMyPersonalInfo(const ReplyHandler<struct res_get_player_info>& handler);
    static bool DoModMyPersonalInfo(const std::string& name, const std::string& phone, const std::string& address,
                                    const ReplyHandler<struct res_modify_player_info>& handler);
    static bool DoSetShowCity(bool show, const ReplyHandler<struct res_show_geo_addr>& handler);
    static bool DoGetAchieveInfo(uint32_t uid, const ReplyHandler<struct res_get_achievement_info>& handler);
    static bool DoCollectGift(int giftId, const ReplyHandler<struct res_gift_get>& handler);

    // Games, rooms and the lobby.

    static bool DoRequestGameList(const ReplyHandler<struct res_game_list>& handler);
    static bool DoRequestEnterGame(int serverGameType, const ReplyHandler<struct res_enter_game>& handler);
    static bool DoRequestLeaveGame(const ReplyHandler<struct res_leave_game>& handler);
    static bool DoRequestEnterCasino(int roomId, const ReplyHandler<struct res_enter_casino>& handler);
    static bool DoRequestLeaveCasino(const ReplyHandler<struct res_leave_casino>& handler);
    static bool DoGetCommentReward(const ReplyHandler<struct res_comment_reward>& handler);
    static bool DoGetShareReward(const ReplyHandler<struct res_share_reward>& handler);
    static bool DoCheckCode(const std::string& code, const ReplyHandler<struct res_cdkey>& handler);
    static bool DoRequestRank(int rankId, int page, const ReplyHandler<struct res_rank_list>& handler);
    static bool DoPrayJoss(uint32_t ownerUid, const ReplyHandler<struct res_pray_joss>& handler);
    static bool DoGetPrayJossList(uint32_t ownerUid, const ReplyHandler<struct res_get_prayers>& handler);
    /// Reports a FunnelNode once for each sign-in. A repeat sends nothing and is false.
    static bool DoLogAction(int node);

    // Friends, mail and chat.

    static bool DoGetFriendsList(int page, const ReplyHandler<struct res_get_friends_list>& handler);
    static bool DoGetFriendsAppl(int page, const ReplyHandler<struct res_get_appl_list>& handler);
    static bool DoAddFriend(uint32_t uid, const ReplyHandler<struct res_add_friend>& handler);
    static bool DoAcceptFriend(uint32_t uid, const ReplyHandler<struct res_accept_friend>& handler);
    static bool DoRefuseFriend(uint32_t uid, const ReplyHandler<struct res_refuse_friend>& handler);
    static bool DoRemoveFriend(uint32_t uid, const ReplyHandler<struct res_remove_friend>& handler);
    static bool DoRequestMailList(const ReplyHandler<struct res_mail_list>& handler);
    static bool DoRequestMailDetail(int mailId, const ReplyHandler<struct res_mail_detail>& handler);
    static bool DoRecieveMailAtt(int mailId, const ReplyHandler<struct res_get_attachment>& handler);
    static bool DoDeleteMail(int mailId, const ReplyHandler<struct res_mail_delete>& handler);
    static bool DoSendLetter(uint32_t uid, const std::string& text,
                             const ReplyHandler<struct res_private_msg>& handler);
    /// A report travels without its text.
    static bool DoReportOff(uint32_t uid, const std::string& text,
                            const ReplyHandler<struct res_report_player>& handler);
    /// The channel is ChatMng's index.
    static bool DoRequestSendChat(int channel, const std::string& text, const ReplyHandler<struct res_chat>& handler);
    static bool DoRequestRedPkgList(const ReplyHandler<struct res_red_envelope_list>& handler);
    /// `choice` counts from 1 among the envelopes of that kind.
    static bool DoRequestSendRedEnvelop(int channel, int kind, int choice,
                                        const ReplyHandler<struct res_red_envelope>& handler);
    static bool DoRequestGrabRedEnvelop(uint64_t envelopeId, const ReplyHandler<struct res_grab_red_envelope>& handler);
    static bool DoRequestGrabberList(uint64_t envelopeId, const ReplyHandler<struct res_grabber_list>& handler);

    // Items and lottery tickets.

    static bool DoRequestItemsInfo(const ReplyHandler<struct res_item_list>& handler);
    static bool DoRequestBag(const ReplyHandler<struct res_bag_items>& handler);
    static bool DoUseItem(int itemId, int64_t count, const ReplyHandler<struct res_open_item>& handler);
    static bool DoSendItem(uint32_t uid, int itemId, int count, const ReplyHandler<struct res_exchange_items>& handler);
    static bool DoRequestTicketStoreList(const ReplyHandler<struct res_ticket_store_list>& handler);
    static bool DoExchangeTickets(int itemId, const ReplyHandler<struct res_exchange_tickets>& handler);
    static bool DoGetTicketExchangeHistory(const ReplyHandler<struct res_get_tickets_history>& handler);

    // The store.

    static bool DoRequestShopInfo(const ReplyHandler<struct res_store_items>& handler);
    static bool DoRequestNewbieInfo(const ReplyHandler<struct res_newbie_store_items>& handler);
    static bool DoRequestVipStoreInfo(const ReplyHandler<struct res_vip_store_items>& handler);
    static bool DoRequestOrder(int shopIndex, const ReplyHandler<struct res_recharge_order>& handler);
    static bool DoGetWXOrder(int count, int shopIndex, const ReplyHandler<struct res_wx_recharge_order>& handler);
    static bool DoReqAibeiOrder(int shopIndex, const ReplyHandler<struct res_aibei_recharge_order>& handler);
    static bool DoReqWeibeiOrder(int shopIndex, uint32_t value,
                                 const ReplyHandler<struct res_weibei_recharge_order>& handler);
    static bool DoReqTRDOrder(int shopIndex, const Texts& arguments,
                              const ReplyHandler<struct res_common_recharge_order>& handler);
    /// These four are answered by res_recharge_verify. A long receipt goes in parts, and an empty one not at all.
    static bool DoRequestVerifyIOS(uint64_t orderId, const std::string& receipt,
                                   const ReplyHandler<struct res_recharge_verify>& handler);
    static bool DoRequestVerifyGP(uint64_t orderId, const std::string& receipt,
                                  const ReplyHandler<struct res_recharge_verify>& handler);
    static bool DoVerifyTRDOrder(int part, uint64_t orderId, const Texts& texts,
                                 const ReplyHandler<struct res_recharge_verify>& handler);
    static bool DoVerifyHWOrder(uint64_t orderId, const std::string& data, const std::string& signature,
                                const ReplyHandler<struct res_recharge_verify>& handler);
    static bool DoVerifyVivoOrder(bool flag, const Texts& orders,
                                  const ReplyHandler<struct res_vivo_recharge_verify>& handler);
    static bool DoChargeFB(int choice);
    /// These two are withdrawn: they send nothing and show an alert.
    static bool DoRequestVerifyVivo(uint64_t orderId, const Handler& handler);
    static bool DoVivoBuy(int shopIndex, const Handler& handler);

    // Inside the games.

    static bool DoRequestShuihuList(const ReplyHandler<struct res_shuihu_list>& handler);
    static bool DoGetShuihuPlayers(const ReplyHandler<struct res_shuihu_player_list>& handler);
    static bool DoShuihuBet(int betIndex, const ReplyHandler<struct res_shuihu_bet>& handler);
    static bool DoRequestYZMList(const ReplyHandler<struct res_yzm_list>& handler);
    static bool DoGetYZMPlayers(const ReplyHandler<struct res_yzm_player_list>& handler);
    static bool DoYZMBet(int betIndex, const ReplyHandler<struct res_yzm_bet>& handler);
    static bool DoRequestFishList(const ReplyHandler<struct res_fishing_list>& handler);
    static bool DoRequestFishPlayerIn(const ReplyHandler<struct res_fishing_add_robot>& handler);
    static bool DoRequestFishPlayerOut(uint32_t robotUid, const ReplyHandler<struct res_fishing_remove_robot>& handler);
    static bool DoFishBigWin(uint32_t robotUid, int fishKind, int64_t win);
    static bool DoSyncFish2(uint32_t fishId, int fishKind, int64_t bet, const std::vector<uint32_t>& linkedFishIds,
                            int64_t linkedWin);
    /// Unlocks the room's next bet.
    static bool DoReqFishUnlock(const ReplyHandler<struct res_fishing_unlock_bet>& handler);
    static bool DoRequestForestList(const ReplyHandler<struct res_forest_party_list>& handler);
    static bool DoGetForestPlayers(const ReplyHandler<struct res_forest_party_player_list>& handler);
    static bool DoRequestGoldSharkList(const ReplyHandler<struct res_gold_shark_list>& handler);
    static bool DoRequestSharkPlayerList(const ReplyHandler<struct res_gold_shark_player_list>& handler);
    static bool DoRequestDNRooms(const ReplyHandler<struct res_cow_game_list>& handler);
    static bool DoRequestDNUsers(const ReplyHandler<struct res_cow_game_player_list>& handler);
    static bool DoRequestCarsList(const ReplyHandler<struct res_benz_bmw_list>& handler);
    static bool DoRequestCarsPlayers(const ReplyHandler<struct res_benz_bmw_player_list>& handler);
    static bool DoRequestNineLightsList(const ReplyHandler<struct res_nine_gates_list>& handler);
    static bool DoRequestNineLightsPlayers(const ReplyHandler<struct res_nine_gates_player_list>& handler);

    // The player's own bets in a round game, read from that game's data manager. They bind only when final.

    static bool DoSyncFPBet(bool isFinal, const ReplyHandler<struct res_forest_party_bets>& handler = {});
    static bool DoSyncSharkBet(bool isFinal);
    static bool DoSyncDNBet(bool isFinal, const ReplyHandler<struct res_cow_game_bets>& handler = {});
    static bool DoSyncCarsBet(bool isFinal, const ReplyHandler<struct res_benz_bmw_bets>& handler = {});
    static bool DoSyncNineLightsBet(bool isFinal, const ReplyHandler<struct res_nine_gates_bets>& handler = {});
};
