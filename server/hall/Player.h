/// One connection: how far it has come, its account once it has logged in, and the frames waiting to go to it.
#pragma once

#include "Protocol/ExternalMessageBase.h"
#include "Protocol/GameKind.h"
#include "server/Basics.h"
#include "server/hall/ChatRules.h"
#include "server/net/Transport.h"
#include "server/storage/Storage.h"
#include "velk/Clock.h"

#include <map>

namespace server {

class Hall;
class Room;
class RoundGame;

class Player {
public:
    /// It has the hall's time to log in.
    Player(Hall& hall, ConnectionId connection, std::string address);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    Hall& hall() const { return mHall; }
    ConnectionId connection() const { return mConnection; }
    /// The peer's, as text.
    const std::string& address() const { return mAddress; }

    /// It goes out when the hall has committed.
    void send(ExternalMessageBase& message);

    /// Sends a reply that has nothing to say but its result.
    template <class Reply>
    void answer(uint8_t result)
    {
        Reply reply;
        reply.result = result;
        send(reply);
    }

    /// Sends one of the messages that share this body.
    template <class Message, class Body>
    void sendAs(Body body)
    {
        Message message;
        static_cast<Body&>(message) = std::move(body);
        send(message);
    }

    /// Ends the connection after what has been sent so far.
    void close(const char* reason);
    bool isClosing() const { return mClosing; }

    void logIn(Account account, LoginKind kind);
    bool isLoggedIn() const { return mAccount.id != 0; }
    uint32_t id() const { return mAccount.id; }
    const Account& account() const { return mAccount; }

    /// Changes the account and stores it. Telling the client is up to the caller.
    template <class Change>
    void update(Change change)
    {
        change(mAccount);
        save();
    }

    int64_t counter(Counter counter) const;
    void setCounter(Counter counter, int64_t value);

    /// Books a round's net result. The screens add that to their score themselves, so until `settle` every score that
    /// goes out leaves it out.
    void bookUnsettled(int64_t net);
    void settle();
    int64_t reportedScore() const { return mAccount.score - mUnsettled; }
    void reportScore(bool betsSettled = false);
    PlayerDetailInfo detail() const;

    Room* room() const { return mRoom; }
    void enterRoom(Room& room);
    /// In the middle of a login or of a round, which closing it now would cut short.
    bool isBusy() const;
    void leaveRoom();

    /// For the hall: the transaction that is running concerns this player.
    void touch() { mTouched = true; }
    void abandonIfTouched();
    void flush(Transport& transport, ConnectionId connection);

    /// Known from the version check on.
    std::optional<Edition> edition;
    SignInCycle signInCycle = SignInCycle::Week;
    LoginKind loginKind = LoginKind::Tourist;
    std::string deviceId;
    int wrongPasswords = 0;
    /// Its registration's password is being hashed.
    bool registering = false;
    std::optional<GameKind> game;
    ChatHistory chatHistory;
    /// The parts of a store's receipt that have come so far.
    std::string receipt;
    velk::Clock::Duration lastHeard = velk::Clock::steady();
    /// By room, in the games whose client adds every history that it is sent to what it keeps: the newest round
    /// that it has been told of.
    std::map<const RoundGame*, uint64_t> roundsTold;
    /// Unless it has logged in by then, the hall closes it.
    velk::Clock::Duration loginDeadline;

private:
    void save();

    Hall& mHall;
    const ConnectionId mConnection;
    const std::string mAddress;
    Account mAccount;
    int64_t mUnsettled = 0;
    Room* mRoom = nullptr;
    std::vector<std::vector<uint8_t>> mOutbox;
    bool mTouched = false;
    bool mClosing = false;
    bool mAbandoned = false;
};

} // namespace server
