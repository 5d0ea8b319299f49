/// What the models of all five round-based games hold. The server's notifications write it and the screens poll it:
/// no phase ever ends by itself. Main thread only.
#pragma once

#include "GameRound/Roster.h"

#include <vector>

/// The phases that every round game passes through, whatever numbers its model gives them.
enum class RoundPhase {
    /// No status has come yet.
    kWaiting,
    kBetting,
    kClosed,
    kResult,
};

class RoundData : public Roster {
public:
    RoundData(const RoundData&) = delete;
    RoundData& operator=(const RoundData&) = delete;

    /// 0 outside the list.
    int64_t getChipAt(int index) const;

    bool isBetOK() const { return betOK; }
    void confirmBets() { betOK = true; }

    virtual RoundPhase phase() const = 0;
    /// What the player has staked in the round, totalled as the wire does.
    virtual int64_t roundStake() const = 0;
    /// Seconds to the phase's deadline; 0 once it has passed.
    int secondsLeft() const;

    /// The room's position in its game's list.
    int roomIndex = 0;
    std::vector<int64_t> chips;
    /// The chip that the next bet adds.
    int chipIndex = 0;
    /// The most that the player may bet on one area.
    int64_t areaLimit = 0;
    /// The server has accepted the player's final bets of this round.
    bool betOK = false;
    /// When the phase began and when it is due to end, by the device's clock.
    int64_t startTime = 0;
    int64_t endTime = 0;

protected:
    using Roster::Roster;

    /// False, and a line in the log, for a value of that message that is out of range: it must go no further.
    static bool accept(int messageId, bool isValid);
    ~RoundData() = default;

    void startPhase(int seconds);
    /// Negative once the deadline has passed.
    int64_t secondsToDeadline() const;
};
