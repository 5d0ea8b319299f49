/// The player's friends, and those who have asked to become one. Their cards are in the PlayerCache.
#pragma once

#include "Signal.h"

#include <cstdint>
#include <vector>

struct FriendData {
    uint32_t uid = 0;
    bool online = false;
    /// Of the game that the friend is in, or was in last.
    int serverGameType = 0;
};

struct FriendsMng {
    /// The bits of `marks`.
    static constexpr int kNewFriendMark = 1 << 0;
    static constexpr int kNewRequestMark = 1 << 1;

    void init() { *this = {}; }

    bool isMyFriend(uint32_t uid) const;
    /// Appends the player as online, also when listed already.
    void addMyFriend(uint32_t uid) { friends.push_back({uid, true, 0}); }
    void removeMyFriend(uint32_t uid);

    bool hasAppl(uint32_t uid) const;
    void removeAppl(uint32_t uid);

    std::vector<FriendData> friends;
    void addMark(int mark);
    void clearMarks();

    std::vector<uint32_t> requests;
    /// What has happened since the friends dialog was last opened.
    int marks = 0;
    /// The lists or the marks have changed. Whoever writes the lists says so.
    Signal<> changed;
};
