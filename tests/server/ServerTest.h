/// A stepped server on a loopback address of its own, with a clock that moves only when the test says so.
#pragma once

#include "TestClient.h"
#include "server/LocalServer.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/tables/Rewards.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <list>

using server::tables::kStartingScore;

class ServerTest : public testing::Test {
protected:
    explicit ServerTest(const server::Limits& limits = {})
        : mServer(
              {.dataFolder = mFolder.path(), .assetsFolder = GAMEHALL_ASSET_SOURCES, .stepped = true, .limits = limits})
    {
        velk::Seed::fix(7);
    }

    TestClient& connect()
    {
        // A list keeps its elements in place, so the reference outlives later connections. The
        // callback lets a client step the server while it waits.
        return mClients.emplace_back(mServer.address(), [this] { mServer.poll(); });
    }

    TestClient& tourist(const std::string& deviceId = "phone", server::Edition edition = server::Edition::Overseas)
    {
        TestClient& client = connect();
        client.logIn(deviceId, edition);
        return client;
    }

    void grant(const TestClient& client, ItemPair item)
    {
        // The client must be logged in, because the account found is dereferenced unchecked.
        mServer.withHall([&](server::Hall& hall) { server::grant(*hall.findOnline(client.id), item); });
    }

    void pass(int seconds)
    {
        // Ticking once a second lets nothing due in between be skipped; zero or less passes no
        // time.
        while (seconds-- > 0) {
            mClock.advanceSeconds(1);
            mServer.tick();
        }
    }

    void restart()
    {
        mServer.stop();
        mServer.start();
    }

    /// Every byte that the server has on disk.
    std::string storedBytes() const { return mFolder.read("hall.sqlite") + mFolder.read("hall.sqlite-wal"); }

    // The order of these members counts: the folder must exist before the server takes its path,
    // and destruction in reverse ends the clients first, then the server, then the folder.
    TempFolder mFolder;
    velk::ManualClock mClock;
    server::LocalServer mServer;
    std::list<TestClient> mClients;
};
