/*
 * Calls the request senders against a fake server and checks three things: which message ids go
 * out, which fields the arguments land in, and which reply id each sender then waits for. A reply
 * is faked as a bare header frame, and a shared counter tells whether a waiting handler took it.
 * Because a handler is used up by its reply, asking twice shows that it was registered once. The
 * last tests cover requests that cannot be sent and replies that are too short.
 */
#include "FunnelNode.h"
#include "Protocol/CarMessages.h"
#include "Protocol/ChatMessages.h"
#include "Protocol/FishingMessages.h"
#include "Protocol/ItemMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/LoginMessages.h"
#include "Protocol/MailMessages.h"
#include "Protocol/StoreMessages.h"
#include "Requests/Send.h"
#include "support/ClientFixture.h"
#include "velk/Exception.h"

using namespace testing;
using H = ClientHelper;

namespace {

// Gives the tests mHandler, which fits any sender and counts the replies it gets, and isAwaited(),
// which compares that count before and after a faked reply. Asking therefore changes the state: a
// true answer uses up a waiting handler.
class Requesting : public ClientFixture {
protected:
    /// Sends a reply without a body and tells whether mHandler got it.
    bool isAwaited(int replyId)
    {
        const int before = mReplies;
        // The frame holds its own length and then the id, low byte first: 606 is sent as 94 and 2.
        mServer.pushFrame({kFrameHeaderSize, 0, static_cast<uint8_t>(replyId), static_cast<uint8_t>(replyId >> 8)});
        Client::Get()->tryHandleRecvedMsg([](int, unsigned long, void*) {});
        return mReplies > before;
    }

    /// Counts the frames of whichever reply a sender awaits.
    struct Counting {
        int* replies;

        template <class Reply>
        operator ReplyHandler<Reply>() const
        {
            return ReplyHandler<Reply>::ofFrames([replies = replies](unsigned long, void*) { ++*replies; });
        }
    };

    /// A sender of no arguments, whatever its reply.
    template <class Reply>
    std::function<bool()> by(bool (*send)(const ReplyHandler<Reply>&)) const
    {
        return [send, handler = mHandler] { return send(handler); };
    }

    int mReplies = 0;
    const Counting mHandler{&mReplies};
};

} // namespace

TEST_F(Requesting, PlainRequestsAwaitTheNextIdOnce)
{
    // Each number is the request id; its reply is always the next one, so 155 is answered by 156.
    const std::pair<std::function<bool()>, int> senders[] = {{by(H::DoGetRealTime), 155},
                                                             {by(H::DoReqGames), 157},
                                                             {by(H::DoRequestGetCrateInfo), 306},
                                                             {by(H::DoRequestOpenCrate), 308},
                                                             {by(H::DoRequestGetSignInInfo), 310},
                                                             {by(H::DoRequestSignIn), 312},
                                                             {by(H::DoReceiveMonthCardScore), 316},
                                                             {by(H::DoRequestVipInfo), 319},
                                                             {by(H::DoGetLevelUpInfo), 323},
                                                             {by(H::DoGetCommonInfo), 327},
                                                             {by(H::DoGetSHFull), 329},
                                                             {by(H::DoGetYZMFull), 333},
                                                             {by(H::DoCustomAvatarBegin), 335},
                                                             {by(H::DoCustomAvatarEnd), 337},
                                                             {by(H::DoGetMyPersonalInfo), 341},
                                                             {by(H::DoRequestGameList), 350},
                                                             {by(H::DoRequestLeaveGame), 354},
                                                             {by(H::DoGetCommentReward), 356},
                                                             {by(H::DoGetShareReward), 358},
                                                             {by(H::DoRequestLeaveCasino), 402},
                                                             {by(H::DoRequestShuihuList), 450},
                                                             {by(H::DoGetShuihuPlayers), 452},
                                                             {by(H::DoRequestFishList), 500},
                                                             {by(H::DoRequestFishPlayerIn), 504},
                                                             {by(H::DoReqFishUnlock), 513},
                                                             {by(H::DoRequestShopInfo), 600},
                                                             {by(H::DoRequestNewbieInfo), 624},
                                                             {by(H::DoRequestVipStoreInfo), 626},
                                                             {by(H::DoRequestMailList), 650},
                                                             {by(H::DoRequestForestList), 700},
                                                             {by(H::DoGetForestPlayers), 702},
                                                             {by(H::DoRequestTicketStoreList), 800},
                                                             {by(H::DoGetTicketExchangeHistory), 805},
                                                             {by(H::DoRequestItemsInfo), 850},
                                                             {by(H::DoRequestBag), 852},
                                                             {by(H::DoRequestRedPkgList), 903},
                                                             {by(H::DoRequestGoldSharkList), 950},
                                                             {by(H::DoRequestSharkPlayerList), 952},
                                                             {by(H::DoRequestDNRooms), 1000},
                                                             {by(H::DoRequestDNUsers), 1002},
                                                             {by(H::DoRequestCarsList), 1050},
                                                             {by(H::DoRequestCarsPlayers), 1052},
                                                             {by(H::DoRequestYZMList), 1100},
                                                             {by(H::DoGetYZMPlayers), 1102},
                                                             {by(H::DoRequestNineLightsList), 1150},
                                                             {by(H::DoRequestNineLightsPlayers), 1152}};
    for (const auto& [send, id] : senders) {
        ASSERT_TRUE(send()) << id;
        EXPECT_THAT(mServer.requestIds(), ElementsAre(id));
        // Cleared so that the next round's list holds its own request alone.
        mServer.forgetRequests();
        EXPECT_TRUE(isAwaited(id + 1)) << id;
        // The first reply used up the handler, so the same reply again finds nobody.
        EXPECT_FALSE(isAwaited(id + 1)) << id;
    }
}

TEST_F(Requesting, LoginsAndVerificationsShareTheirReplies)
{
    H::DoQuickLogin("D", mHandler);
    H::DoUserLogin("D", "A", "P", mHandler);
    H::DoLogin3RD("A", "D", mHandler);
    H::DoLoginQe314("A", "T", "D", mHandler);
    H::DoLoginTRD("D", {"x", "y"}, mHandler);
    H::DoVerifyTRDOrder(kReceiptLast, 1, {"x"}, mHandler);
    H::DoVerifyHWOrder(1, "data", "sign", mHandler);
    EXPECT_THAT(mServer.requestIds(), ElementsAre(209, 210, 211, 213, 214, 610, 628));
    // Five logins wait for 208 and two verifications for 606. Each reply must serve one handler
    // and leave the others waiting, or a later round would find none.
    for (const int reply : {208, 208, 208, 208, 208, 606, 606})
        EXPECT_TRUE(isAwaited(reply));
}

TEST_F(Requesting, ArgumentsReachTheirFields)
{
    H::DoUserLogin("D", "A", "P", {});
    const auto login = mServer.take<req_raw_login>();
    // Joining the fields in a different order from the arguments shows at once if two of them were
    // swapped.
    EXPECT_EQ(login.account + login.password + login.deviceId, "APD");
    H::DoRegister("D", "A", "P", {});
    const auto registration = mServer.take<req_rawreg>();
    EXPECT_EQ(registration.account + registration.password + registration.deviceId, "APD");

    H::DoRequestSendChat(0, "hi", {});
    H::DoRequestSendRedEnvelop(5, kEnvelopeTycoon, 1, {});
    // The channel is worked out by the senders: a first argument of 0 goes out as 1 here, and 5 as
    // 2 for the envelope.
    EXPECT_EQ(mServer.take<req_chat>().channel, 1);
    const auto envelope = mServer.take<req_red_envelope>();
    EXPECT_THAT(std::tie(envelope.channel, envelope.kind, envelope.choice), FieldsAre(2, 3, 1));

    // The win of 5000000000 does not fit 32 bits, so it checks that the field keeps its full
    // width.
    H::DoSyncFish2(11, 12, 13, {7, 8}, 5'000'000'000);
    const auto hit = mServer.take<req_fishing2_bet_info>();
    EXPECT_THAT(std::tie(hit.fishId, hit.fishKind, hit.bet, hit.linkedWin, hit.linkedFishIds),
                FieldsAre(11, 12, 13, 5'000'000'000, ElementsAre(7, 8)));

    H::DoReqWeibeiOrder(9, 600, {});
    const auto order = mServer.take<req_weibei_recharge_order>();
    // The count of 1 is no argument of the call; the sender fills it in.
    EXPECT_THAT(std::tie(order.count, order.shopIndex, order.value), FieldsAre(1, 9, 600));

    H::DoSendItem(42, 70, 3, {});
    const auto gift = mServer.take<req_exchange_items>();
    ASSERT_EQ(gift.items.size(), 1u);
    // Unary plus turns the item's fields into plain values of at least int width. They are
    // temporaries, which std::tie could not bind, hence std::tuple.
    EXPECT_THAT(std::tuple(gift.receiverId, +gift.items[0].itemId, +gift.items[0].count), FieldsAre(42, 70, 3));

    H::DoReportOff(42, "rude", {});
    EXPECT_EQ(mServer.take<req_report_player>().reason, "");

    const int64_t bets[] = {100, 0, (int64_t{1} << 32) + 5};
    Requests::sendBets<req_benz_bmw_bets>(true, bets);
    const auto finalBets = mServer.take<req_benz_bmw_bets>();
    // Each bet travels as its low 32 bits, so 4294967301 arrives as 5.
    EXPECT_THAT(std::tie(finalBets.isFinal, finalBets.bets), FieldsAre(1, ElementsAre(100, 0, 5)));
}

TEST_F(Requesting, AReceiptTravelsInPartsAndIsAnsweredOnce)
{
    // A part holds at most 4000 characters and is marked 0 for the first, 1 for a middle one and 2
    // for the last. A receipt that fits one part is sent as 2 alone, and 8001 characters make
    // 4000, 4000 and 1.
    const std::pair<size_t, std::vector<int>> cases[] = {{0, {}}, {4000, {2}}, {4001, {0, 2}}, {8001, {0, 1, 2}}};
    for (const auto& [size, parts] : cases) {
        std::string receipt;
        // The pattern repeats every 23 letters, which does not divide 4000, so the parts start on
        // different letters and a swap would show.
        while (receipt.size() < size)
            receipt += static_cast<char>('a' + receipt.size() % 23);
        ASSERT_TRUE(H::DoRequestVerifyGP(77, receipt, mHandler));

        std::string joined;
        for (const int part : parts) {
            const auto request = mServer.take<req_gplay_recharge_verify>();
            EXPECT_THAT(std::tie(request.part, request.orderId), FieldsAre(part, 77)) << size;
            joined += request.receipt;
        }
        EXPECT_EQ(joined, receipt);
        EXPECT_THAT(mServer.requestIds(), IsEmpty());
        // An empty receipt counts as sent but leaves no handler waiting. Several parts still share
        // one handler, so the second reply goes unanswered.
        EXPECT_EQ(isAwaited(606), size > 0);
        EXPECT_FALSE(isAwaited(606));
    }
}

TEST_F(Requesting, AFunnelNodeIsReportedOnceForEachSignIn)
{
    EXPECT_TRUE(H::DoLogAction(FunnelNode::kBagOpened));
    EXPECT_FALSE(H::DoLogAction(FunnelNode::kBagOpened));
    // Signing in is reported every time and makes the other nodes reportable again, which is why
    // the bag counts once more below.
    EXPECT_TRUE(H::DoLogAction(FunnelNode::kSignedIn));
    EXPECT_TRUE(H::DoLogAction(FunnelNode::kSignedIn));
    EXPECT_TRUE(H::DoLogAction(FunnelNode::kBagOpened));
    // The refused second bag report is absent: 19 is the bag and 1 the sign-in.
    for (const int node : {19, 1, 1, 19})
        EXPECT_EQ(mServer.take<req_retained_node_completed>().node, node);
    EXPECT_THAT(mServer.requestIds(), IsEmpty());
}

TEST_F(Requesting, WhatIsNotSentAwaitsNothingExceptTheVersionCheck)
{
    // The text alone fills the largest request, so with its header the letter is too big. It must
    // throw before the handler is registered, which reply 913 checks below.
    EXPECT_THROW(H::DoSendLetter(42, std::string(kMaxRequestSize, 'x'), mHandler), velk::Exception);

    Client::Get()->markBroken();
    EXPECT_FALSE(H::DoRequestMailList(mHandler));
    EXPECT_FALSE(H::DoRequestVerifyIOS(1, std::string(5000, 'x'), mHandler));
    // The version check reports success and keeps waiting on a broken connection, although nothing
    // was sent.
    EXPECT_TRUE(H::DoVerifyVersion("1.0", mHandler));
    EXPECT_THAT(mServer.requestIds(), IsEmpty());

    for (const int reply : {913, 651, 606, 201}) {
        const char frame[] = {kFrameHeaderSize, 0, static_cast<char>(reply), static_cast<char>(reply >> 8)};
        // The connection is broken, so the frame is put straight into the client's queue instead
        // of coming from the server.
        Client::Get()->_pushBackRecvdMsg(sizeof frame, frame);
        Client::Get()->tryHandleRecvedMsg([](int, unsigned long, void*) {});
        // The count adds up over the loop; it stays 0 until 201, the version reply, comes last.
        EXPECT_EQ(mReplies, reply == 201 ? 1 : 0) << reply;
    }
}

TEST_F(Requesting, AReplyThatDoesNotFitAlertsUnlessItHasNoBody)
{
    res_role_login sent;
    sent.nickname = "Ann";
    // Passes the whole frame but claims it is missingBytes shorter, and returns the nickname read
    // or nothing if the reply was refused.
    const auto analyse = [&](size_t missingBytes) -> std::optional<std::string> {
        FakeServer::Frame frame = FakeServer::frameOf(sent);
        res_role_login reply;
        if (!H::AnalyseMsg(&reply, frame.size() - missingBytes, frame.data()))
            return std::nullopt;
        return reply.nickname;
    };

    EXPECT_EQ(analyse(0), "Ann");
    // This leaves just the header. Such a reply is refused without an alert, while one missing a
    // single byte of its body raises one naming message 208.
    EXPECT_EQ(analyse(sent.frameLength() - kFrameHeaderSize), std::nullopt);
    EXPECT_THAT(mJava.alerts(), IsEmpty());
    EXPECT_EQ(analyse(1), std::nullopt);
    ASSERT_EQ(mJava.alerts().size(), 1u);
    EXPECT_THAT(mJava.alerts()[0], IsSupersetOf({"Error", "Msg Error:208"}));
}
