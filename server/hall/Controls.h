/// The switches that whoever runs the server in their own process may turn. None of them can be reached over the wire.
#pragma once

#include "Protocol/GameKind.h"
#include "Protocol/SlotMessages.h"
#include "server/hall/Achievements.h"
#include "server/hall/ChatRules.h"
#include "server/net/Mangling.h"

#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <vector>

namespace server {

struct Controls {
    using Games = std::bitset<kGameKindCount>;

    Games openGames{1 << kGameShark | 1 << kGameForest | 1 << kGameFishing | 1 << kGameCars | 1 << kGameWaterMargin |
                    1 << kGameThreeBoard | 1 << kGameNineLights | 1 << kGameCow};
    /// Each player has to unlock these with a key.
    Games lockedGames;
    bool refuseVersion = false;
    /// Moves the days of the daily rewards forward: the sign-in, the crates and sharing.
    int64_t daysAhead = 0;
    /// Every request for a player's card is refused, as for a player who is not known.
    bool refuseCards = false;

    /// By game: the result kinds of its next rounds, in the numbering of its rules.
    std::array<std::deque<int>, kGameKindCount> forcedResults;
    /// What a slot's next spin gives, whoever spins it: a line win, no win at all, a bonus game, a full board, or a
    /// refusal.
    struct SlotForce {
        enum Kind { Plain, Blank, Bonus, Full, Refuse } kind = Plain;
        /// The kind of a full board (0 draws one), or the code of a refusal.
        int detail = 0;
    };
    /// By game.
    std::array<std::deque<SlotForce>, kGameKindCount> forcedSpins;
    /// By game: the pools that its next spins win, whoever spins them.
    std::array<std::deque<SlotJackpotKind>, kGameKindCount> forcedJackpots;
    /// What the next robot to spin in a watched slot room wins: the big pool, or a bonus game.
    enum class RobotWin { Jackpot, Reward };
    std::deque<RobotWin> forcedRobotWins;
    /// By game: how many spins its slot rooms have paid.
    std::array<int64_t, kGameKindCount> spinsPaid{};
    /// Whether each of the next hits on a fish catches it.
    std::deque<bool> forcedCatches;

    /// As the gate gives them to the clients.
    ChatRules chat;
    Achievements achievements;

    /// What happens to the frames on their way to the clients.
    Mangling mangling;

    /// What the last round of a game drew and paid, for whoever runs the server to hold the players' screens to.
    struct RoundRecord {
        /// The ring places of the result, the light's first stop first.
        std::vector<int> positions;
        /// By player id: what the round gave back for the player's bets.
        std::map<uint32_t, int64_t> paid;
        /// By player id, on a slot: all that the last spin paid, its bonus game and its pool with its lines.
        std::map<uint32_t, int64_t> spinTotals;
        /// By player id, in a game that shows them: what each area won or lost.
        std::map<uint32_t, std::vector<int64_t>> areaWins;
    };
    std::array<RoundRecord, kGameKindCount> lastRounds;
};

} // namespace server
