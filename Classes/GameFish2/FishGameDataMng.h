/// The fishing room being played: its four seats, the player's own seat, the bets and the shots not yet settled.
#pragma once

#include "Data/CPlayerDetailInfo.h"
#include "Data/Rooms.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

/// One seat around the sea.
struct FishGameUser {
    /// Settings of the whole process; the debug console may change them.
    static inline float BaseBulletSpeed = 1500.0f;
    static inline float BaseShootInterval = 0.2f;
    static inline int BaseBulletCount = 20;

    /// A fast seat shoots this much faster, farther and more.
    static constexpr float kFastFactor = 1.5f;
    /// A player needs a VIP level above it to shoot fast.
    static constexpr int kFastVipLevel = 4;

    /// Fills the seat's player and shooting values. An empty record empties the seat.
    void update(std::shared_ptr<CPlayerDetailInfo> seated, bool fast);
    void updateBet(int index, int64_t value, int listLength);

    /// Empty for an empty seat.
    std::shared_ptr<CPlayerDetailInfo> player;
    /// Points per second.
    float bulletSpeed = 0;
    /// Seconds between two shots.
    float shootInterval = 0;
    /// The most bullets of this seat on the screen at once.
    int bulletCount = 0;
    /// Score staked per shot.
    int64_t bet = 0;
    int betIndex = 0;
    /// The cannon's grade, 0 to 2: which third of the bet list the bet lies in.
    int betLevel = 0;
};

class FishGameDataMng {
public:
    static constexpr int kSeatCount = 4;
    static constexpr int kMaxFishCount = 40;
    static constexpr int kMaxFishWeight = 160;

    static FishGameDataMng* Get();

    /// No robot players join; once set it stays for the rest of the process.
    static inline bool NoOther = false;
    /// A debug switch for drawing the fish paths, off in every build.
    static inline bool TestLine = false;

    /// Sets up the room at that position of the fishing game's room list, before anything else is asked.
    void init(int roomPosition);

    CFishRoom* getRoomInfo() const { return roomInfo; }
    int getSceneIdx() const { return sceneIdx; }
    int getUserCount() const { return userCount; }
    int getMyCanIdx() const { return myCanIdx; }
    FishGameUser& getSelf() { return users[size_t(myCanIdx)]; }
    /// Seats 0 to 3.
    FishGameUser& getUser(int seat) { return users[size_t(seat)]; }
    /// 0 for an empty seat.
    uint32_t getOtherUID(int seat) const;

    int64_t getBetForIndex(int index) const { return roomInfo->bets[size_t(index)]; }
    int getBetIndexLimit() const { return int(roomInfo->bets.size()); }
    /// An index outside the list changes nothing.
    void useBetIndex(int index);
    /// The steps may reach the first locked bet, which can be chosen but not shot with.
    void useNextBet();
    void usePrevBet();
    bool isMyBetUnlocked() const;
    bool isMyScoreEnough() const;

    /// Books one own shot, lowering the shown score at once. False while the net is poor or the score is short.
    bool doShootMine();
    /// Books one own hit sent to the server, with the bet that its shot staked.
    void onHitSent(uint32_t fishId, int bet);
    /// The server's answer to one own hit; false for one that names no hit waiting. The bet released is the one that
    /// was sent: the answer's own may be anything.
    bool onSyncResult(uint32_t fishId, int64_t win);
    /// An answer that could not be read settles the oldest hit: the server took its bet, and what it won is the
    /// server's to say. The fish of that hit, or none when no hit was waiting.
    std::optional<uint32_t> onSyncUnreadable();
    size_t getSentHitCount() const { return sentHits.size(); }
    /// Whether answers came since the last call. What an answer holds cannot be checked here, so once the hits are
    /// answered the server's own figure is asked.
    bool takeUnconfirmedAnswers() { return std::exchange(answersUnconfirmed, false); }
    /// Drops the shots that were never settled.
    void leave();
    bool doShootOther(int seat);
    void onOtherWin(int seat, int64_t win);
    void setFastShoot(bool on);

    /// Seats a robot from the player cache; -1 for one the cache lacks, or a full room.
    int userJoin(uint32_t uid);
    void userLeave(uint32_t uid);
    /// Lowers a robot's bet index to what its level allows; true when it changed.
    bool checkUserUnlockedBet(int seat);

    int getMaxFishCount() const { return TestLine ? 1 : kMaxFishCount; }
    int getMaxFishWeight() const { return kMaxFishWeight; }

    int64_t getPendingBet() const { return pendingBet; }

private:
    struct SentHit {
        uint32_t fishId = 0;
        int bet = 0;
    };

    FishGameDataMng() = default;

    /// Takes a settled hit's bet off the shown score's pending part, and books its net on the score.
    void settle(const SentHit& hit, int64_t win);

    void setBetIndex(FishGameUser& user, int index) const;

    int sceneIdx = 0;
    int userCount = 0;
    std::array<FishGameUser, kSeatCount> users{};
    int myCanIdx = 0;
    int64_t pendingBet = 0;
    /// In the order sent, which is the order that the server answers them in.
    std::deque<SentHit> sentHits;
    bool answersUnconfirmed = false;
    CFishRoom* roomInfo = nullptr;
};
