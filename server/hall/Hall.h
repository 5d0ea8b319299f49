/// The game server without its sockets: who is connected, the rooms, and the road of every request.
#pragma once

#include "server/Limits.h"
#include "server/hall/AddressTally.h"
#include "server/hall/Controls.h"
#include "server/hall/Envelopes.h"
#include "server/hall/PasswordChecks.h"
#include "server/hall/Player.h"
#include "server/hall/Regulars.h"
#include "server/hall/Robots.h"
#include "server/handlers/Handlers.h"
#include "server/storage/Storage.h"
#include "velk/RandomLFSR.h"

namespace server {

class Hall final : public Service {
public:
    Hall(Transport& transport, Controls& controls, const std::string& databasePath, const Limits& limits);
    ~Hall();

    void onConnected(ConnectionId connection, const std::string& address) override;
    void onFrame(ConnectionId connection, std::span<uint8_t> frame) override;
    void onClosed(ConnectionId connection) override;
    void onTick() override;
    /// Of those addresses, the one whose idlest connection has been silent the longest, and that connection: an
    /// address's connection in the middle of a login or a round is passed over while the address has another.
    std::optional<ConnectionId> makeWay(const std::set<std::string>& addresses) override;

    /// Does the work, commits it, and only then lets out what it sent: no client hears of a change that a crash could
    /// undo. If it throws, nothing is stored, and whoever it touched is disconnected to read their account anew.
    void transact(const std::function<void()>& work);

    /// Those who are logged in, in the order that they connected.
    std::vector<Player*> playersOnline();
    Player* findOnline(uint32_t playerId);
    /// Logged in or not; null once it has gone.
    Player* findConnection(ConnectionId connection);
    /// Of a player, online or not, of a robot or of a regular, with their joss: as they are in a room now, or else as
    /// stored.
    std::optional<PlayerDetailInfo> findDetail(uint32_t playerId);
    /// As the room has it now.
    std::optional<Account> findSeatedRobot(uint32_t robotId);
    Room* findRoom(GameKind game, size_t roomId);

    Storage& storage() { return mStorage; }
    const Limits& limits() const { return mLimits; }
    PasswordChecks& passwords() { return mPasswords; }
    /// Of the accounts made.
    AddressTally& newAccounts() { return mNewAccounts; }
    /// Of the address's connections, those whose registrations are waiting for their passwords to be hashed.
    int registrationsUnderway(const std::string& address) const;
    Controls& controls() { return mControls; }
    const Regulars& regulars() const { return mRegulars; }
    velk::Random& random() { return mRandom; }
    Envelopes& envelopes() { return mEnvelopes; }
    Robots& robots() { return mRobots; }

private:
    void transactOrLog(const std::function<void()>& work);
    void closeOverdue();
    void vacateSeatsOfClosing();
    void flush();

    Transport& mTransport;
    Controls& mControls;
    const Limits mLimits;
    Storage mStorage;
    Handlers mHandlers;
    velk::Random mRandom;
    Envelopes mEnvelopes;
    Robots mRobots{*this};
    Regulars mRegulars;
    std::map<ConnectionId, Player> mPlayers;
    AddressTally mNewAccounts{mLimits.accountWindow};
    PasswordChecks mPasswords{*this, mLimits};
    std::array<std::vector<std::unique_ptr<Room>>, kGameKindCount> mRooms;
};

} // namespace server
