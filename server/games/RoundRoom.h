/// The engine of the round-based games: phases, bets, robots and settlement, around one game's rules.
#pragma once

#include "server/games/Room.h"
#include "server/games/RoundGame.h"

namespace server {

/// It plays only while someone is in it, and opens betting for the first to come.
///
/// No score moves before the result, when stake and win are booked as one. So a crash loses no stake, and a player who
/// leaves before the draw takes their bets along.
class RoundRoom final : public Room {
public:
    /// The answer to bets that no honest client sends.
    static constexpr uint8_t kBadBets = 11;

    RoundRoom(Hall& hall, const RoundCasinoInfo& info, std::unique_ptr<RoundGame> game);

    void enter(Player& player) override;
    void leave(Player& player) override;
    void tick() override;
    std::vector<Account> robots() const override;
    std::optional<int64_t> stakeOf(const Player& player) const override;

    /// Returns the result for the answer. Bets that are refused leave the player with none, unless the final ones are
    /// in.
    uint8_t placeBets(const Player& player, const RoundBetsBody& request);

    const RoundGame& game() const { return *mGame; }
    /// All bets of the round by area, the players' and the robots': what the room sends as its totals.
    Bets totals() const;

private:
    struct Stake {
        Bets bets;
        bool isFinal = false;
    };

    struct Robot {
        Account account;
        Bets bets;
        int64_t unsettled = 0;
    };

    void open();
    void openBetting();
    void playResult();
    void beginPhase(RoundPhaseByte phase, int seconds);
    void letRobotsBet();
    void settleWith(Player& player);
    void settleAll();

    uint8_t refusalOf(const Player& player, const Bets& bets) const;
    Bets noBets() const { return Bets(mShape.areaCount); }
    std::map<uint32_t, Bets> everyonesBets() const;
    RoundScoreEntry outcomeOf(uint32_t playerId, const Bets& bets, int64_t score) const;
    void sendStatus(Player& player) const;
    void broadcastTotals();

    RoundCasinoInfo mInfo;
    std::unique_ptr<RoundGame> mGame;
    RoundGame::Shape mShape;

    bool mOpen = false;
    RoundPhaseByte mPhase = kPhaseBetting;
    velk::Clock::Duration mPhaseEnd{};
    velk::Clock::Duration mNextTotals{};
    /// By player id.
    std::map<uint32_t, Stake> mStakes;
    std::vector<Robot> mRobots;
};

} // namespace server
