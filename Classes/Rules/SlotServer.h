/// The one draw of all three slot boards. It steers each player's return toward a target rate.
#pragma once

#include "Rules/SlotBonus.h"

namespace Slot {

/// Levels run from 0 to 5; any other counts as the nearest of them.
inline constexpr int kLevelCount = 6;

constexpr int clampLevel(int level)
{
    return std::clamp(level, 0, kLevelCount - 1);
}

enum CardTable : int { kTightTable = 0, kOrdinaryTable = 1 };

/// All in which the boards' draws differ.
struct DrawRules {
    const PayRules& pays;
    float fullChance;
    /// Per thousand, by `CardTable` and symbol.
    std::array<std::array<int, kSymbolCount>, 2> cardWeights;
    /// By level. A full board of a higher kind is drawn again.
    std::array<int, kLevelCount> highestFullKind;
    /// Whether that second draw can give the highest kind itself.
    bool redrawsHighestKind;
    /// By level: how many in a hundred of the bonus boards that fall due are given.
    std::array<int, kLevelCount> bonusPercent;
};

/// A spin as a server sends it.
struct Spin {
    uint64_t word = 0;
    WinResult result;
};

struct BonusGame {
    std::vector<uint32_t> words;
    BonusResult result;
};

/// Payout over stake, cushioned so that a new player's is 1.
float GetPlayerRate(int64_t payout, int64_t stake);

template <typename BoardType>
class Server {
public:
    /// The split is twice the share of a winning player's spins that get an even chance of the ordinary draw.
    void init(float targetRate, float split, float fullChance, float bonusChance);
    /// The same, with the chances as multiples of the usual ones.
    void initialize_1(float targetRate, float split, float fullFactor, float bonusFactor);

    /// Shrinks a player's totals by whole hundreds of millions, keeping their ratio near the target rate.
    void updateSum(int64_t& payout, int64_t& stake) const;

    /// A real player's spin. `payout` and `stake` are that player's totals, bonus games included. Without
    /// `highLevels`, a level above 1 counts as 1.
    Spin play(int64_t bet, bool highLevels, int level, int64_t payout, int64_t stake);
    /// A robot's spin, which nothing steers.
    Spin playRoboot(int64_t bet, int unused);
    /// A spin that gives a bonus game.
    Spin playWinBonus(int64_t bet);
    /// A spin that fills the board; see `genFullBoard`.
    Spin playWinFull(int64_t bet, int kind);
    /// The bonus game of a spin; the lives are its `bonusCount`.
    BonusGame playBonus(int64_t bet, int32_t lives);

    uint8_t getRandCard(int table);
    int getRandFull();
    void genNormalBoard(BoardType& board, int table);
    void genBonusBoard(BoardType& board);
    /// `kNotFull` draws a kind. A kind that does not exist throws std::out_of_range.
    void genFullBoard(BoardType& board, int kind);

protected:
    Server(const DrawRules& rules, velk::Random& random);

private:
    static constexpr float kBonusChance = 0.002f;

    bool holdsBack(int64_t payout, int64_t stake);
    Spin playFullUpTo(int64_t bet, int highestKind);
    Spin playPlain(int64_t bet, CardTable table);
    Spin playNormal(int64_t bet, CardTable table);
    Spin spinOf(const BoardType& board, int64_t bet) const;

    const DrawRules& mRules;
    velk::Random& mRandom;
    float mFullChance;
    float mBonusChance = kBonusChance;
    float mTargetRate = 0.9f;
    float mSplit = 1.0f;
};

extern template class Server<WideBoard>;
extern template class Server<SquareBoard>;

} // namespace Slot
