/*
 * Sends red envelopes from one test client and grabs them from others, following the money and the
 * notices. The sender pays the whole amount at once, the notice carries the envelope's id to the
 * other clients, and that id is what grabs and grabber lists ask by. The refusals are checked by
 * their result codes and by a score that stays as it was.
 */
#include "ServerTest.h"

#include "Protocol/ChatMessages.h"
#include "Protocol/PlayerMessages.h"
#include "server/hall/Envelopes.h"

#include <numeric>

namespace {

constexpr uint8_t kWorld = 1;
constexpr uint8_t kLocal = 2;
/// The first of each kind in the table.
constexpr int64_t kFirstCommon = 10'000;
constexpr int64_t kFirstTycoon = 2'000'000;
/// The tourists of these tests play the overseas edition, which counts VIP experience in cents.
const int64_t kVipOneExp = server::tables::vipLevels(server::Edition::Overseas).at(1).vipExpNeeded;
const int64_t kVipThreeExp = server::tables::vipLevels(server::Edition::Overseas).at(3).vipExpNeeded;

} // namespace

class Envelopes : public ServerTest {
protected:
    // By default sends the cheapest choice on the world channel. It returns the reply alone, while
    // the notice stays pending on each client that got it, to be read with take.
    res_red_envelope send(TestClient& client, uint8_t kind, uint8_t choice = 1, uint8_t channel = kWorld)
    {
        return client.ask<req_red_envelope, res_red_envelope>(channel, kind, choice);
    }

    res_grab_red_envelope grab(TestClient& client, uint64_t id)
    {
        return client.ask<req_grab_red_envelope, res_grab_red_envelope>(id);
    }

    res_grabber_list grabbers(TestClient& client, uint64_t id)
    {
        return client.ask<req_grabber_list, res_grabber_list>(id);
    }
};

TEST_F(Envelopes, SendingTakesTheScoreAndTellsTheChannel)
{
    TestClient& sender = tourist("sender");
    TestClient& inLobby = tourist("lobby");
    TestClient& inRoom = tourist("room");
    inRoom.enterRoom(kGameCars);
    // Drops what logging in and entering the room left behind, so that the takes below read only
    // what this envelope caused.
    for (TestClient* client : {&sender, &inLobby, &inRoom})
        client->forgetPending();

    EXPECT_EQ(send(sender, kEnvelopeCommon).result, kResultOk);
    EXPECT_EQ(sender.take<ntf_player_score_changed>().score, kStartingScore - kFirstCommon);
    uint64_t id = 0;
    for (TestClient* client : {&sender, &inLobby, &inRoom}) {
        const ntf_red_envelope notice = client->take<ntf_red_envelope>();
        EXPECT_EQ(notice.sender.playerId, sender.id);
        EXPECT_EQ(notice.kind, kEnvelopeCommon);
        EXPECT_EQ(notice.vipLevelNeeded, 0);
        EXPECT_EQ(notice.channel, kWorld);
        id = notice.envelopeId;
    }
    EXPECT_NE(id, 0u);

    EXPECT_EQ(send(sender, kEnvelopeCommon, 1, kLocal).result, kResultOk);
    EXPECT_EQ(inLobby.take<ntf_red_envelope>().channel, kLocal);
    // The world notice was already taken in the loop above, so a count of zero shows that the
    // local one never came to the player in a room, while the lobby got it.
    EXPECT_EQ(std::ranges::count(inRoom.pendingIds(), ntf_red_envelope::kId), 0);
    EXPECT_EQ(sender.score(), kStartingScore - 2 * kFirstCommon);
}

TEST_F(Envelopes, ARefusedEnvelopeTakesNothing)
{
    TestClient& sender = tourist();
    // The first four rows break the request itself: no such kind, a choice below and above the
    // range 1 to 3, and an unknown channel. The last two are well formed but fail on the player's
    // level and score, and so have codes of their own.
    const struct {
        uint8_t kind;
        uint8_t choice;
        uint8_t channel;
        uint8_t result;
    } refused[] = {
        {0, 1, kWorld, server::kRefused},
        {kEnvelopeCommon, 0, kWorld, server::kRefused},
        {kEnvelopeCommon, 4, kWorld, server::kRefused},
        {kEnvelopeCommon, 1, 3, server::kRefused},
        {kEnvelopeVip, 1, kWorld, res_red_envelope::kVipTooLow},
        {kEnvelopeCommon, 3, kWorld, res_red_envelope::kNotEnoughScore},
    };
    // Lowers the score enough that the third common choice can't be paid, which the last row
    // needs.
    grant(sender, {kItemScore, -10'000});
    for (const auto& c : refused)
        EXPECT_EQ(send(sender, c.kind, c.choice, c.channel).result, c.result) << int(c.kind) << " " << int(c.choice);
    EXPECT_EQ(sender.score(), kStartingScore - 10'000);

    // Level and score are both raised first, as the tycoon envelope costs 2,000,000 and the sender
    // has the starting score less 10,000.
    grant(sender, {kItemVipExp, kVipThreeExp});
    grant(sender, {kItemScore, kFirstTycoon});
    EXPECT_EQ(send(sender, kEnvelopeTycoon).result, kResultOk) << "VIP 3 sends a tycoon envelope";
}

TEST_F(Envelopes, APlayerSendsTenADay)
{
    TestClient& sender = tourist();
    // Pays for exactly ten envelopes, 10 times 10,000, so the score ends where it began. The
    // starting score is still there for an eleventh, which shows that the daily limit refuses it
    // and not a lack of score.
    grant(sender, {kItemScore, 10 * kFirstCommon});
    for (int sent = 0; sent < 10; ++sent)
        ASSERT_EQ(send(sender, kEnvelopeCommon).result, kResultOk) << sent;
    EXPECT_EQ(send(sender, kEnvelopeCommon).result, res_red_envelope::kSendLimit);
    EXPECT_EQ(sender.score(), kStartingScore);
}

TEST_F(Envelopes, EachPlayerGrabsOnceUntilTheSharesAreGone)
{
    TestClient& sender = tourist("sender");
    ASSERT_EQ(send(sender, kEnvelopeCommon).result, kResultOk);
    const uint64_t id = sender.take<ntf_red_envelope>().envelopeId;
    // Read from the server's table, so that the loop empties the envelope whatever number of
    // shares it has.
    const int shares = server::envelopeKindOf(kEnvelopeCommon)->shares;

    int64_t grabbed = 0;
    std::vector<uint32_t> grabberIds;
    for (int player = 0; player < shares; ++player) {
        TestClient& grabber = tourist("grabber" + std::to_string(player));
        const res_grab_red_envelope reply = grab(grabber, id);
        ASSERT_EQ(reply.result, kResultOk) << player;
        EXPECT_GT(reply.amount, 0u);
        EXPECT_EQ(grabber.score(), kStartingScore + reply.amount);
        // On the last round the envelope is already empty, yet the answer is still that this
        // player has grabbed. That check therefore comes before the one for shares left.
        EXPECT_EQ(grab(grabber, id).result, res_grab_red_envelope::kAlreadyGrabbed);
        grabbed += reply.amount;
        grabberIds.push_back(grabber.id);
    }
    EXPECT_EQ(grabbed, kFirstCommon) << "the shares add up to the envelope";
    // The sender hasn't grabbed yet, so this gets the answer for an empty envelope and not the one
    // for a second grab.
    EXPECT_EQ(grab(sender, id).result, res_grab_red_envelope::kNoneLeft);
    EXPECT_EQ(grab(sender, id + 1000).result, 1);

    const res_grabber_list list = grabbers(sender, id);
    EXPECT_EQ(list.result, kResultOk);
    EXPECT_EQ(list.state, 1) << "an empty envelope's list is final";
    ASSERT_EQ(list.grabbers.size(), size_t(shares));
    EXPECT_EQ(list.grabbers.front().playerId, grabberIds.front());
    // In this list the score on a card is the amount grabbed and not the player's balance, so the
    // cards add up to 10,000.
    EXPECT_EQ(std::accumulate(list.grabbers.begin(), list.grabbers.end(), int64_t{0},
                              [](int64_t sum, const PlayerSimpleInfo& card) { return sum + card.score; }),
              kFirstCommon);
    EXPECT_EQ(grabbers(sender, id + 1000).result, res_grabber_list::kNotFound);
}

TEST_F(Envelopes, AVipEnvelopeWaitsForItsLevel)
{
    TestClient& sender = tourist("sender");
    TestClient& grabber = tourist("grabber");
    grant(sender, {kItemVipExp, kVipOneExp});
    grant(sender, {kItemScore, 200'000});
    ASSERT_EQ(send(sender, kEnvelopeVip).result, kResultOk);
    const ntf_red_envelope notice = grabber.take<ntf_red_envelope>();
    EXPECT_EQ(notice.vipLevelNeeded, 1);

    EXPECT_EQ(grab(grabber, notice.envelopeId).result, res_grab_red_envelope::kVipTooLow);
    // The refused grab must leave no trace in the list, or it would bar the player from the later
    // one.
    EXPECT_EQ(grabbers(grabber, notice.envelopeId).grabbers.size(), 0u);
    // The level is checked at each grab and not fixed when the envelope is sent, so the same
    // envelope opens once the grabber reaches level 1.
    grant(grabber, {kItemVipExp, kVipOneExp});
    EXPECT_EQ(grab(grabber, notice.envelopeId).result, kResultOk);
}
