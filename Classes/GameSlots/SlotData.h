/// What the models of both slot machines hold: the room's bets and jackpots, the last spin and the other players.
/// Their screens read and write it. Main thread only.
#pragma once

#include "Rules/SlotBonus.h"

#include <deque>

struct CSlotRoom;

class SlotData {
public:
    enum Pool : int { kFirstSmallPool = 0, kSecondSmallPool = 1, kBigPool = 2, kPoolCount };
    /// The rockets and rows that show a player's VIP level have pictures up to this one.
    static constexpr int kTopVipLevel = 10;

    struct JPWin {
        uint32_t uid = 0;
        int pool = kFirstSmallPool;
        int64_t amount = 0;
    };

    /// Another player of the room, with that player's last win.
    struct User {
        uint32_t uid = 0;
        int vip = 0;
        /// 0 for none.
        int lastWinKind = 0;
        int64_t lastWin = 0;
        /// By the device's clock; 0 for none.
        int64_t winTime = 0;
    };

    SlotData(const SlotData&) = delete;
    SlotData& operator=(const SlotData&) = delete;

    int64_t currentBet() const { return bets.at(betIndex); }

    /// Leaves out the signed-in player. Anybody else is appended, also for a second time. A VIP level from the wire
    /// is held to the levels that have pictures.
    void addUser(uint32_t uid, int vip);
    void setUserVip(uint32_t uid, int vip);
    void removeUser(uint32_t uid);
    void updateUserWin(uint32_t uid, int kind, int64_t amount);
    /// The latest winner first; then by VIP level.
    void sortUser();
    /// What the room was told the signed-in player won from a pool; before it is told, what the big pool holds.
    int64_t ownPoolWin() const;

    /// The room's position in its game's list.
    int roomIndex = 0;
    /// The game's last room, which has a pool of its own and no level.
    bool lastRoom = false;
    /// Each is the whole stake of one spin.
    std::vector<int64_t> bets;
    int betIndex = 0;
    /// A player whose score has passed it has to leave.
    int64_t maxScore = 0;

    /// The board of the last spin, as the server sent it.
    uint64_t boardCode = 0;
    /// False from a spin's request until its reply has been evaluated.
    bool resultReady = false;
    Slot::BonusResult bonus;

    std::array<int64_t, kPoolCount> jackpot{};
    /// Still to be shown, oldest first.
    std::deque<JPWin> jpWins;
    std::deque<User> users;

protected:
    SlotData() = default;
    ~SlotData() = default;

    /// A game's last room has one pool of its own, which stands in all three places.
    void enterRoom(int index, const CSlotRoom& room, bool isLastRoom, int64_t bigPool);

    template <class Game>
    void enterRoom(int index, const Game& game)
    {
        enterRoom(index, game.rooms.at(index), index + 1 == std::ssize(game.rooms), game.bigPool);
    }
};
