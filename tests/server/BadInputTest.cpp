/*
 * Sends the server frames and requests that it has to turn down, and a change that it cannot
 * store, then looks at what is left standing. A closed connection alone would not show that the
 * others are unharmed, so a bystander or a later login reads scores, the player list and the
 * room's phase afterwards.
 */
#include "ServerTest.h"

#include "Protocol/CarMessages.h"
#include "Protocol/LoginMessages.h"
#include "Protocol/PlayerMessages.h"
#include "velk/Log.h"

using namespace testing;
using BadInput = ServerTest;
using Bytes = std::vector<uint8_t>;

TEST_F(BadInput, ClosesThatConnectionAlone)
{
    TestClient& bystander = tourist("bystander");
    bystander.enterRoom(kGameCars);

    // A frame opens with its whole length and then its id, two bytes each, low byte first. So
    // {0x01, 0x10, ...} claims 4097 bytes, and {5, 0, 0x20, 0x04, 1} is id 1056 with a single byte
    // for its fields.
    const std::map<std::string, Bytes> cases = {
        {"no length", {0, 0}},
        {"shorter than a header", {3, 0, 151}},
        {"oversize", {0x01, 0x10, 151, 0}},
        {"another protocol", {'G', 'E', 'T', ' ', '/'}},
        {"no message's id", {4, 0, 0xFF, 0xFF}},
        {"a reply's id", {4, 0, 152, 0}},
        {"fields cut short", {5, 0, 0x20, 0x04, 1}},
    };
    for (const auto& [name, bytes] : cases) {
        TestClient& client = tourist("vandal");
        client.enterRoom(kGameCars);
        client.sendBytes(bytes);
        EXPECT_TRUE(client.getsClosed()) << name;
    }

    // This frame claims 100 bytes and brings 6, so the client goes away while 94 are still due.
    connect().sendBytes(Bytes{100, 0, 200, 0, 1, 2});
    mClients.pop_back();

    EXPECT_EQ(tourist("vandal").score(), kStartingScore);
    const auto list = bystander.ask<req_benz_bmw_player_list, res_benz_bmw_player_list>();
    // Ids below kFirstPlayerId are left out of the count. The one that remains is the bystander:
    // the vandals in the room were closed, and the last one never entered it.
    const auto isPlayer = [](const PlayerSimpleInfo& card) { return card.playerId >= server::kFirstPlayerId; };
    EXPECT_EQ(std::ranges::count_if(list.players, isPlayer), 1);
    pass(20);
    EXPECT_EQ(bystander.takeAll<ntf_benz_bmw_status>().back().phase, kPhaseClosed);
}

TEST_F(BadInput, ARequestOutOfTurnClosesTheConnection)
{
    TestClient& early = connect();
    early.checkVersion();
    early.send<req_get_player_detail_info>(server::kFirstPlayerId);
    EXPECT_TRUE(early.getsClosed());

    TestClient& twice = tourist();
    twice.send<req_tourist_login>("another phone");
    EXPECT_TRUE(twice.getsClosed());
}

TEST_F(BadInput, NoiseUnderEveryIdBreaksNothing)
{
    std::vector<std::string> errors;
    velk::Log::setSink([&](velk::Log::Priority priority, std::string_view, std::string_view line) {
        if (priority == velk::Log::Priority::Error)
            errors.emplace_back(line);
    });

    velk::Random random(1);
    for (uint16_t id = 150; id < 1260; ++id) {
        TestClient& client = tourist("vandal");
        client.enterRoom(id < 1000 ? kGameFishing : kGameCars);
        Bytes frame = {64, 0, uint8_t(id), uint8_t(id >> 8)};
        while (frame.size() < frame[0])
            frame.push_back(uint8_t(random.next()));
        client.sendBytes(frame);
        // A length of 0 closes the connection, as the first test shows, so the wait below ends
        // even where the noise passed for a valid request.
        client.sendBytes(Bytes{0, 0});
        ASSERT_TRUE(client.getsClosed());
        mClients.pop_back();
    }
    velk::Log::setSink({});

    // Each() also holds for an empty list, so the line after it makes sure that the sink heard
    // anything at all.
    EXPECT_THAT(errors, Each(StartsWith("not served: req_")));
    EXPECT_THAT(errors, Contains("not served: req_gm_cmd (550)"));
    // A request without fields is whole whatever follows it: the day's sign-in, sharing and rating pay as they would.
    const int64_t daily = server::tables::signInDays(server::SignInCycle::Week)[0].rewards[0].count +
                          server::tables::kShareReward + server::tables::kRatingReward;
    EXPECT_EQ(tourist("vandal").score(), kStartingScore + daily);
}

TEST_F(BadInput, AChangeThatCannotBeStoredIsNeitherKeptNorReported)
{
    TestClient& client = tourist();
    TestClient& bystander = tourist("bystander");
    EXPECT_ANY_THROW(mServer.withHall([&](server::Hall& hall) {
        // The second grant would leave 500 - kStartingScore, below zero. Its throw has to undo
        // this first grant as well, and with it the notice to the client.
        server::grant(*hall.findOnline(client.id), {kItemScore, 500});
        server::grant(*hall.findOnline(client.id), {kItemScore, -2 * kStartingScore});
    }));

    EXPECT_ANY_THROW(client.take<ntf_player_score_changed>());
    EXPECT_EQ(bystander.score(), kStartingScore);
    EXPECT_EQ(tourist().score(), kStartingScore);
}
