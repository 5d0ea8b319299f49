/// The road between the screens and the game server: a sender for each request, the parser of replies, and the
/// handler of all that nobody asked for. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ExternalMessageBase;

/// A sender returns whether the request went out. Only then is its handler, which may be empty, called once with the
/// reply. Waiting for that reply and reading it are the caller's business. The senders are defined in Requests/.
class ClientHelper {
public:
    /// Gets a whole frame, to be read with AnalyseMsg().
    using Handler = std::function<void(unsigned long length, void* frame)>;
    using Texts = std::vector<std::string>;

    /// Throws velk::Exception for a message that does not fit a request. A failed send marks the client broken.
    static bool DoRequest(ExternalMessageBase* message);
    static bool DoRequest(ExternalMessageBase* message, int replyId, const Handler& handler);

    /// Reads a frame into a new message, descrambling it in place: a frame can be analysed only once. A body that does
    /// not fit the message shows an alert and is false. A frame without a body is just false.
    static bool AnalyseMsg(ExternalMessageBase* message, unsigned long length, void* frame);

    /// Takes notifications, and the replies that no handler waits for. See Notifications/.
    static void DefaultHandler(int id, unsigned long length, void* frame);
    /// Stores one of the player's counters and tells the current layer.
    static void OnAttributeChanged(uint8_t id, int64_t value);

    // The connection and signing in.

    static bool DoSendHeartbeat();
    static bool DoGetRealTime(const Handler& handler);
    static bool DoReqGames(const Handler& handler);
    /// Always true: the handler waits even when the send has failed.
    static bool DoVerifyVersion(const std::string& version, const Handler& handler);
    static bool DoRegister(const std::string& deviceId, const std::string& account, const std::string& password,
                           const Handler& handler);
    static bool DoBindAccount(const std::string& account, const std::string& password, const Handler& handler);
    /// Every login is answered by res_role_login.
    static bool DoQuickLogin(const std::string& deviceId, const Handler& handler);
    static bool DoUserLogin(const std::string& deviceId, const std::string& account, const std::string& password,
                            const Handler& handler);
    static bool DoLogin3RD(const std::string& account, const std::string& deviceId, const Handler& handler);
    static bool DoLoginQe314(const std::string& account, const std::string& token, const std::string& deviceId,
                             const Handler& handler);
    static bool DoLoginTRD(const std::string& deviceId, const Texts& lines, const Handler& handler);

    // The player's own account and rewards.

    static bool DoRequestChangeNickname(const std::string& nickname, const Handler& handler);
    static bool DoRequsetChangeAvatar(int avatarId, const Handler& handler);
    static bool DoRequestGetPlayerDetailInfo(uint32_t uid, const Handler& handler);
    static bool DoRequestGetCrateInfo(const Handler& handler);
    static bool DoRequestOpenCrate(const Handler& handler);
    static bool DoRequestGetSignInInfo(const Handler& handler);
    static bool DoRequestSignIn(const Handler& handler);
    static bool DoUpdateCity(const std::string& city);
    static bool DoReceiveMonthCardScore(const Handler& handler);
    static bool DoRequestVipInfo(const Handler& handler);
    static bool DoGetLevelUpInfo(const Handler& handler);
    static bool DoGetLevelUpGift(int level, const Handler& handler);
    static bool DoGetCommonInfo(const Handler& handler);
    static bool DoGetSHFull(const Handler& handler);
    static bool DoGetYZMFull(const Handler& handler);
    static bool DoCustomAvatarBegin(const Handler& handler);
    static bool DoCustomAvatarEnd(const Handler& handler);
    static bool DoLikeSomeone(uint32_t uid, const Handler& handler);
    static bool DoGetMyPersonalInfo(const Handler& handler);
    static bool DoModMyPersonalInfo(const std::string& name, const std::string& phone, const std::string& address,
                                    const Handler& handler);
    static bool DoSetShowCity(bool show, const Handler& handler);
    static bool DoGetAchieveInfo(uint32_t uid, const Handler& handler);
    static bool DoCollectGift(int giftId, const Handler& handler);

    // Games, rooms and the lobby.

    static bool DoRequestGameList(const Handler& handler);
    static bool DoRequestEnterGame(int serverGameType, const Handler& handler);
    static bool DoRequestLeaveGame(const Handler& handler);
    static bool DoRequestEnterCasino(int roomId, const Handler& handler);
    static bool DoRequestLeaveCasino(const Handler& handler);
    static bool DoGetCommentReward(const Handler& handler);
    static bool DoGetShareReward(const Handler& handler);
    static bool DoCheckCode(const std::string& code, const Handler& handler);
    static bool DoRequestRank(int rankId, int page, const Handler& handler);
    static bool DoPrayJoss(uint32_t ownerUid, const Handler& handler);
    static bool DoGetPrayJossList(uint32_t ownerUid, const Handler& handler);
    /// Reports a FunnelNode once for each sign-in. A repeat sends nothing and is false.
    static bool DoLogAction(int node);

    // Friends, mail and chat.

    static bool DoGetFriendsList(int page, const Handler& handler);
    static bool DoGetFriendsAppl(int page, const Handler& handler);
    static bool DoAddFriend(uint32_t uid, const Handler& handler);
    static bool DoAcceptFriend(uint32_t uid, const Handler& handler);
    static bool DoRefuseFriend(uint32_t uid, const Handler& handler);
    static bool DoRemoveFriend(uint32_t uid, const Handler& handler);
    static bool DoRequestMailList(const Handler& handler);
    static bool DoRequestMailDetail(int mailId, const Handler& handler);
    static bool DoRecieveMailAtt(int mailId, const Handler& handler);
    static bool DoDeleteMail(int mailId, const Handler& handler);
    static bool DoSendLetter(uint32_t uid, const std::string& text, const Handler& handler);
    /// A report travels without its text.
    static bool DoReportOff(uint32_t uid, const std::string& text, const Handler& handler);
    /// The channel is ChatMng's index.
    static bool DoRequestSendChat(int channel, const std::string& text, const Handler& handler);
    static bool DoRequestRedPkgList(const Handler& handler);
    /// `choice` counts from 1 among the envelopes of that kind.
    static bool DoRequestSendRedEnvelop(int channel, int kind, int choice, const Handler& handler);
    static bool DoRequestGrabRedEnvelop(uint64_t envelopeId, const Handler& handler);
    static bool DoRequestGrabberList(uint64_t envelopeId, const Handler& handler);

    // Items and lottery tickets.

    static bool DoRequestItemsInfo(const Handler& handler);
    static bool DoRequestBag(const Handler& handler);
    static bool DoUseItem(int itemId, int64_t count, const Handler& handler);
    static bool DoSendItem(uint32_t uid, int itemId, int count, const Handler& handler);
    static bool DoRequestTicketStoreList(const Handler& handler);
    static bool DoExchangeTickets(int itemId, const Handler& handler);
    static bool DoGetTicketExchangeHistory(const Handler& handler);

    // The store.

    static bool DoRequestShopInfo(const Handler& handler);
    static bool DoRequestNewbieInfo(const Handler& handler);
    static bool DoRequestVipStoreInfo(const Handler& handler);
    static bool DoRequestOrder(int shopIndex, const Handler& handler);
    static bool DoGetWXOrder(int count, int shopIndex, const Handler& handler);
    static bool DoReqAibeiOrder(int shopIndex, const Handler& handler);
    static bool DoReqWeibeiOrder(int shopIndex, uint32_t value, const Handler& handler);
    static bool DoReqTRDOrder(int shopIndex, const Texts& arguments, const Handler& handler);
    /// These four are answered by res_recharge_verify. A long receipt goes in parts, and an empty one not at all.
    static bool DoRequestVerifyIOS(uint64_t orderId, const std::string& receipt, const Handler& handler);
    static bool DoRequestVerifyGP(uint64_t orderId, const std::string& receipt, const Handler& handler);
    static bool DoVerifyTRDOrder(int part, uint64_t orderId, const Texts& texts, const Handler& handler);
    static bool DoVerifyHWOrder(uint64_t orderId, const std::string& data, const std::string& signature,
                                const Handler& handler);
    static bool DoVerifyVivoOrder(bool flag, const Texts& orders, const Handler& handler);
    static bool DoChargeFB(int choice);
    /// These two are withdrawn: they send nothing and show an alert.
    static bool DoRequestVerifyVivo(uint64_t orderId, const Handler& handler);
    static bool DoVivoBuy(int shopIndex, const Handler& handler);

    // Inside the games.

    static bool DoRequestShuihuList(const Handler& handler);
    static bool DoGetShuihuPlayers(const Handler& handler);
    static bool DoShuihuBet(int betIndex, const Handler& handler);
    static bool DoRequestYZMList(const Handler& handler);
    static bool DoGetYZMPlayers(const Handler& handler);
    static bool DoYZMBet(int betIndex, const Handler& handler);
    static bool DoRequestFishList(const Handler& handler);
    static bool DoRequestFishPlayerIn(const Handler& handler);
    static bool DoRequestFishPlayerOut(uint32_t robotUid, const Handler& handler);
    static bool DoFishBigWin(uint32_t robotUid, int fishKind, int64_t win);
    static bool DoSyncFish2(uint32_t fishId, int fishKind, int64_t bet, const std::vector<uint32_t>& linkedFishIds,
                            int64_t linkedWin);
    /// Unlocks the room's next bet.
    static bool DoReqFishUnlock(const Handler& handler);
    static bool DoRequestForestList(const Handler& handler);
    static bool DoGetForestPlayers(const Handler& handler);
    static bool DoRequestGoldSharkList(const Handler& handler);
    static bool DoRequestSharkPlayerList(const Handler& handler);
    static bool DoRequestDNRooms(const Handler& handler);
    static bool DoRequestDNUsers(const Handler& handler);
    static bool DoRequestCarsList(const Handler& handler);
    static bool DoRequestCarsPlayers(const Handler& handler);
    static bool DoRequestNineLightsList(const Handler& handler);
    static bool DoRequestNineLightsPlayers(const Handler& handler);

    // The player's own bets in a round game, read from that game's data manager. They bind only when final.

    static bool DoSyncFPBet(bool isFinal, const Handler& handler = {});
    static bool DoSyncSharkBet(bool isFinal);
    static bool DoSyncDNBet(bool isFinal, const Handler& handler = {});
    static bool DoSyncCarsBet(bool isFinal, const Handler& handler = {});
    static bool DoSyncNineLightsBet(bool isFinal, const Handler& handler = {});
};
