/// A room of either slot machine. A spin is the spinner's alone: the server draws the board and its bonus game, books
/// what they pay at once, and reports the settled score before it answers, so that the screen can leave the win out of
/// what it shows until the player collects it.
#pragma once

#include "Protocol/PlayerMessages.h"
#include "Protocol/SlotMessages.h"
#include "Rules/SlotServer.h"
#include "server/games/Room.h"
#include "server/games/SlotJackpots.h"

#include <map>
#include <memory>
#include <utility>

namespace server {

/// One machine's draw of a board, whichever its shape.
class SlotDraw {
public:
    virtual ~SlotDraw() = default;

    /// A real player's spin; `level` runs from 0 to 5.
    virtual Slot::Spin play(int64_t bet, int level, int64_t payout, int64_t stake) = 0;
    /// A board with neither a full board nor a bonus game, whose lines pay or pay nothing.
    virtual Slot::Spin playPlain(int64_t bet, bool paying) = 0;
    virtual Slot::Spin playWinBonus(int64_t bet) = 0;
    /// Kind 0 draws the kind.
    virtual Slot::Spin playWinFull(int64_t bet, int kind) = 0;
    virtual Slot::BonusGame playBonus(int64_t bet, int32_t lives) = 0;
};

class SlotRoom final : public Room {
public:
    /// Why a spin is refused. Each shows in the client's alert.
    enum Refusal : uint8_t { kNoSuchBet = 2, kScoreTooLow = 3, kNotInTheRoom = 4, kSpecialSpinPlayed = 5 };
    /// The collections that open the special room: the full-board kinds 1 to 10.
    static constexpr int kFirstCollection = 1;
    static constexpr int kLastCollection = 10;

    /// `bigPool` is the game's, which the last room does not share.
    SlotRoom(Hall& hall, GameKind game, size_t roomIndex, const SlotCasinoInfo& info, std::shared_ptr<SlotPool> bigPool,
             bool special);

    /// Answers a spin of a player who is in no slot room.
    template <class Reply>
    static void refuse(Player& player, uint8_t code)
    {
        player.sendAs<Reply>(SlotSpinBody{.result = code});
    }

    void enter(Player& player) override;
    void leave(Player& player) override;
    void tick() override;
    /// The special room lets in only a player whose collections are complete and have not opened it yet.
    bool lets(const Player& player) const override;
    static SameWinInfo collectionOf(const Player& player, GameKind game);
    static void setCollection(Player& player, GameKind game, const SameWinInfo& collection);
    std::vector<Account> robots() const override;

    /// Answers exactly once.
    SlotSpinBody spin(Player& player, uint8_t betIndex);
    /// After the spin's answer: credits a pool that the spin won, then tells the room. The pools' new values follow.
    void payJackpot(Player& player);
    /// Writes the live pools into the room list.
    void describe(SlotCasinoInfo& room, int64_t& bigPool) const { mJackpots.describe(room, bigPool); }

    /// The level of a player's draw: every two VIP levels make one.
    static int drawLevel(const Account& account);

private:
    /// What lasts as long as one player's stay.
    struct Seat {
        int64_t paid = 0;
        int64_t staked = 0;
        std::optional<SlotJackpotKind> jackpotWon;
    };

    struct Robot {
        Account account;
        Seat seat;
    };

    std::optional<uint8_t> refusalOf(const Player& player, uint8_t betIndex) const;
    Slot::Spin draw(Seat& seat, int64_t bet, const Account& account);
    void tellPools(Player& player) const;
    void tellPoolsToAll() const;
    /// Each player hears the others' scores and the robots'. A spinner's own is left out: the screen keeps a spin's
    /// win off it until the player collects, and the spin's answer has told it already.
    void tellScoresToAll() const;
    void tellWin(SlotJackpotKind kind, int64_t amount, const PlayerSimpleInfo& winner) const;
    /// A bonus game or a full board, to all in the room but the winner.
    void tellReward(const Slot::WinResult& result, int64_t won, const PlayerSimpleInfo& winner) const;
    void letARobotSpin();

    GameKind mGame;
    SlotCasinoInfo mInfo;
    std::unique_ptr<SlotDraw> mDraw;
    SlotJackpots mJackpots;
    /// The last room, where one player spins alone for its pool.
    bool mSpecial;
    velk::Clock::Duration mNextPools{};
    std::vector<Robot> mRobots;
    velk::Clock::Duration mNextRobotSpin{};
    /// By player id.
    std::map<uint32_t, Seat> mSeats;
};

/// The rooms of a slot machine, in the order of their ids.
void addSlotRooms(Hall& hall, GameKind game, std::vector<std::unique_ptr<Room>>& rooms);

} // namespace server
