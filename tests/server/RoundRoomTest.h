#pragma once

#include "Protocol/RoundMessages.h"
#include "ServerTest.h"

#include <string>
#include <vector>

/// A round game's room as its tourists meet it: a seat, the phases they sit through, and their bets.
template <GameKind Game, class Status>
class RoundRoomTest : public ServerTest {
protected:
    using Amounts = std::vector<uint32_t>;

    TestClient& seat(const std::string& deviceId = "phone")
    {
        TestClient& client = tourist(deviceId);
        client.enterRoom(Game);
        return client;
    }

    /// Lets the time pass that the client's one new status has announced.
    Status sitThrough(TestClient& client, RoundPhaseByte phase)
    {
        const auto statuses = client.takeAll<Status>();
        EXPECT_THAT(statuses, testing::ElementsAre(testing::Field(&RoundStatusHead::phase, phase)));
        pass(statuses.at(0).secondsLeft);
        return statuses.at(0);
    }

    /// The server's answer to one bet of the round, which must say whether it was the last.
    template <class Request, class Reply>
    static uint8_t bet(TestClient& client, bool isFinal, const Amounts& bets)
    {
        const auto answer = client.ask<Request, Reply>(isFinal, bets);
        EXPECT_EQ(answer.isFinal, isFinal);
        return answer.result;
    }
};
