/// What one of the round-based games brings to a RoundRoom: its rules, its timing and its own messages.
#pragma once

#include "Protocol/RoundMessages.h"
#include "Rules/Draw.h"
#include "server/hall/Player.h"

#include <map>

namespace server {

/// An amount for each area.
using Bets = std::vector<int64_t>;

/// Each room has one, which holds the round being played and the history.
class RoundGame {
public:
    struct Shape {
        GameKind kind;
        size_t areaCount;
        int bettingSeconds;
        int closedSeconds;
    };

    virtual ~RoundGame() = default;

    virtual Shape shape() const = 0;

    /// Draws what players may know before they bet, such as the pay table.
    virtual void openRound() = 0;
    /// Draws the result for everyone's bets, adds it to the history, and returns the seconds that showing it takes.
    virtual int drawResult(const Bets& totals, Rules::ForcedKind forced) = 0;
    /// What the result gives back for one player's bets.
    virtual int64_t payFor(const Bets& bets) const = 0;
    /// What a player's score must hold to place the bets: as much as they can lose.
    virtual int64_t coverFor(const Bets& bets) const;
    /// Whether the game's screen shows the score less the bets on the coming draw.
    virtual bool screenHoldsStakes() const { return true; }
    /// After the draw: everyone's bets, players' and robots', by id, for a game whose result pays one of them more.
    virtual void takeStakes(const std::map<uint32_t, Bets>& /*stakes*/) {}
    /// What the result pays that one besides the bets.
    virtual int64_t prizeFor(uint32_t /*id*/) const { return 0; }
    /// Each area's win for the bets, for a game whose screen shows them one by one.
    virtual std::vector<int64_t> winsByArea(const Bets& /*bets*/) const { return {}; }
    /// The places on the game's ring that the result names, if it has a ring.
    virtual std::vector<int> drawnPositions() const { return {}; }

    virtual void sendStatus(Player& player, RoundStatusHead head) const = 0;
    virtual void sendHistory(Player& player) const = 0;
    virtual void sendTotals(Player& player, const RoundAllBetsBody& totals) const = 0;
    virtual void sendScores(Player& player, const RoundScoresBody& scores) const = 0;
};

} // namespace server
