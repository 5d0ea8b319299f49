/// The players in the room of a round-based game, with what each staked and won in the last settled round.
#pragma once

#include <cstdint>
#include <deque>

/// The name, the avatar and the score are in the player cache, under the same uid.
struct RoundUser {
    uint32_t uid = 0;
    int64_t bet = 0;
    int64_t win = 0;
    /// 1 to 3 for the best winners after a sort by win, else 0.
    int winOrder = 0;
};

class Roster {
public:
    /// Compared unsigned, a loss ranks above every win.
    enum class Compare { Unsigned, Signed };

    explicit Roster(Compare compare) : mCompare(compare) {}

    /// Does nothing for a player who is there already.
    void addUser(uint32_t uid);
    void removeUser(uint32_t uid);
    void removeAllUsers() { users.clear(); }
    /// Null for a player who is not in the room. Valid until the roster next changes.
    RoundUser* findUser(uint32_t uid);
    bool hasUser(uint32_t uid) const;

    /// Largest first, by bet or by win.
    void sortUsers(bool byBet);

    /// Everyone in the room. The server lists the player too, which the rank prize needs; a list without him still
    /// counts him.
    size_t headCount(uint32_t self) const;

    std::deque<RoundUser> users;

private:
    bool isAbove(int64_t amount, int64_t other) const;

    Compare mCompare;
};
