/// A fishing room. Each client runs its own fish and robots, so players here never meet; the server keeps the score.
#pragma once

#include "Protocol/FishingMessages.h"
#include "Rules/Fish2Server.h"
#include "server/games/Room.h"

namespace server {

class FishingRoom final : public Room {
public:
    FishingRoom(Hall& hall, const FishingCasinoInfo& info);

    /// How many of a room's bets the player may use.
    static uint8_t unlockedCount(const Player& player, const FishingCasinoInfo& info);
    /// Answers a hit that does not count, and takes back what the client books for the answer.
    static void refuseHit(Player& player, const req_fishing2_bet_info& request);

    void enter(Player& player) override;
    void leave(Player& player) override;
    std::vector<Account> robots() const override;

    /// Answers exactly once, whatever the request holds.
    void hit(Player& player, const req_fishing2_bet_info& request);
    /// False, with nothing sent, when there is none left or the player's level is too low.
    bool unlockNextBet(Player& player);

    Account addRobot(const Player& player);
    void removeRobot(const Player& player, uint32_t robotId);

private:
    /// What lasts as long as one player's stay.
    struct Seat {
        int64_t paid = 0;
        int64_t staked = 0;
        Fish2Playing::PlayerState luck;
        std::set<unsigned> caughtFish;
        std::vector<Account> robots;
    };

    bool allows(const Player& player, const req_fishing2_bet_info& request) const;
    Fish2::Outcome play(Seat& seat, const req_fishing2_bet_info& request);
    Fish2::Outcome forceCatch(Seat& seat, const req_fishing2_bet_info& request);

    FishingCasinoInfo mInfo;
    Fish2Playing::Fish2Server mRules;
    /// By player id.
    std::map<uint32_t, Seat> mSeats;
};

} // namespace server
