/*
 * Runs the slot rooms: it checks a bet, draws the board, books stake and win together, and has
 * robots spin while somebody is there. `spin` feeds the jackpot pools and leaves a pool win in the
 * player's seat; `payJackpot` credits it, and has to come before the next spin, which overwrites
 * it. A seat lasts from `enter` to `leave` and holds the paid and staked totals that the rules
 * receive with each ordinary draw. Queues in the hall's controls can force draws, pools and robot
 * wins, one entry at a time.
 */
#include "server/games/SlotRoom.h"

#include "Rules/Draw.h"
#include "Rules/SHServer.h"
#include "Rules/YZMServer.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/tables/Rooms.h"

namespace server {
namespace {

constexpr int kVipLevelsPerDrawLevel = 2;
/// A draw for a plain spin that finds no board of the kind asked for in this many takes the last one.
constexpr int kPlainTries = 200;
/// The pools reach the room this often, besides after every spin, and everybody's scores with them.
constexpr velk::Clock::Duration kPoolsInterval = std::chrono::seconds(5);
/// A room has a few robots, one of whom spins every so often while somebody watches.
constexpr int kFewestRobots = 3;
constexpr int kMostRobots = 5;
constexpr velk::Clock::Duration kRobotSpinInterval = std::chrono::milliseconds(2500);
/// The count of a bonus game that a robot is made to win.
constexpr int32_t kForcedRobotBonusLives = 3;

/// The player's counters of each kind of full board, and the flag of the opened special room.
constexpr const char* kCollectionCounter[] = {"water_margin_full_boards", "three_board_full_boards"};
constexpr const char* kOpenedCounter[] = {"water_margin_special_opened", "three_board_special_opened"};
constexpr int kFullBoardKinds = 12;

// Picks the entry in both counter arrays, so it must match their order: water margin first.
size_t collectionIndex(GameKind game)
{
    return game == kGameWaterMargin ? 0 : 1;
}

// Serves each machine whose rules offer the same calls. The type of `check` depends on
// `BoardType`, which selects the right `checkResult` for the wide and the square board, as both go
// by the same name.
template <class Rules, class BoardType, void (*check)(const BoardType&, Slot::WinResult&, int64_t)>
class DrawOf final : public SlotDraw {
public:
    explicit DrawOf(velk::Random& random) : mRules(random) {}

    Slot::Spin play(int64_t bet, int level, int64_t payout, int64_t stake) override
    {
        return mRules.play(bet, true, level, payout, stake);
    }

    Slot::Spin playPlain(int64_t bet, bool paying) override
    {
        BoardType board;
        Slot::WinResult result;
        // Draws random boards until one has no full board and no bonus game and pays, or fails to
        // pay, as asked. Because the tries are capped, a caller can't count on the outcome.
        // `board` and `result` live outside the loop so that the last pair is still there to
        // return.
        for (int tries = 0; tries < kPlainTries; ++tries) {
            mRules.genNormalBoard(board, Slot::kOrdinaryTable);
            check(board, result, bet);
            if ((result.win > 0) == paying && result.fullKind == Slot::kNotFull && result.bonusCount == 0)
                break;
        }
        return {Slot::board2srn(board), result};
    }

    Slot::Spin playWinBonus(int64_t bet) override { return mRules.playWinBonus(bet); }
    Slot::Spin playWinFull(int64_t bet, int kind) override { return mRules.playWinFull(bet, kind); }
    Slot::BonusGame playBonus(int64_t bet, int32_t lives) override { return mRules.playBonus(bet, lives); }

private:
    Rules mRules;
};

using WaterMarginDraw = DrawOf<SHPlaying::Server, SHPlaying::Board, SHPlaying::checkResult>;
using WideDraw = DrawOf<YZMPlaying::Server, YZMPlaying::Board, YZMPlaying::checkResult>;
using SquareDraw = DrawOf<YZMPlaying::Server33, YZMPlaying::Board33, YZMPlaying::checkResult>;

/// The three-board machine's rooms alternate between its square board and its wide one.
std::unique_ptr<SlotDraw> makeDraw(GameKind game, size_t roomIndex, velk::Random& random)
{
    if (game == kGameWaterMargin)
        return std::make_unique<WaterMarginDraw>(random);
    if (roomIndex % 2 == 0)
        return std::make_unique<SquareDraw>(random);
    return std::make_unique<WideDraw>(random);
}

} // namespace

SlotRoom::SlotRoom(Hall& hall, GameKind game, size_t roomIndex, const SlotCasinoInfo& info,
                   std::shared_ptr<SlotPool> bigPool, bool special)
    : Room(hall, info.base), mGame(game), mInfo(info), mDraw(makeDraw(game, roomIndex, hall.random())),
      mJackpots(game, std::move(bigPool), info, special, hall.random()), mSpecial(special)
{}

int SlotRoom::drawLevel(const Account& account)
{
    // The division drops the remainder, so VIP levels 4 and 5 both make level 2.
    return Slot::clampLevel(account.vipLevel() / kVipLevelsPerDrawLevel);
}

void SlotRoom::enter(Player& player)
{
    // The first visitor finds the room's robots already spinning.
    if (mRobots.empty() && !mSpecial) {
        // The draw gives 0 to 2, which makes 3 to 5 robots. They stay when the players leave, so
        // later visitors meet the same ones.
        const int count = kFewestRobots + Rules::drawBelow(hall().random(), kMostRobots - kFewestRobots + 1);
        while (std::ssize(mRobots) < count)
            mRobots.push_back({makeRobot()});
    }
    Room::enter(player);
    // Each stay starts with totals of zero, whatever the player won or staked before.
    mSeats[player.id()] = {};
    tellPools(player);
}

SameWinInfo SlotRoom::collectionOf(const Player& player, GameKind game)
{
    SameWinInfo collection;
    collection.allOpened = uint16_t(player.counter({kOpenedCounter[collectionIndex(game)]}));
    // Kinds 0 to 11 are all reported, though just 1 to 10 count towards the special room.
    for (int kind = 0; kind < kFullBoardKinds; ++kind)
        collection.counts[kind] = uint16_t(player.counter({kCollectionCounter[collectionIndex(game)], kind}));
    return collection;
}

// Writes the same counters that `collectionOf` reads. Setting `allOpened` to 0 lets a player with
// complete collections into the special room again.
void SlotRoom::setCollection(Player& player, GameKind game, const SameWinInfo& collection)
{
    player.setCounter({kOpenedCounter[collectionIndex(game)]}, collection.allOpened);
    for (int kind = 0; kind < kFullBoardKinds; ++kind)
        player.setCounter({kCollectionCounter[collectionIndex(game)], kind}, collection.counts[kind]);
}

bool SlotRoom::lets(const Player& player) const
{
    if (!mSpecial)
        return Room::lets(player);
    // The special room takes one player at a time, and just on the water margin machine; on the
    // other machine it turns everybody away.
    if (mGame != kGameWaterMargin || !players().empty())
        return false;
    const SameWinInfo collection = collectionOf(player, mGame);
    for (int kind = kFirstCollection; kind <= kLastCollection; ++kind)
        if (collection.counts[kind] == 0)
            return false;
    return collection.allOpened == 0;
}

std::vector<Account> SlotRoom::robots() const
{
    std::vector<Account> accounts;
    for (const Robot& robot : mRobots)
        accounts.push_back(robot.account);
    return accounts;
}

void SlotRoom::leave(Player& player)
{
    mSeats.erase(player.id());
    Room::leave(player);
}

void SlotRoom::tick()
{
    const auto now = velk::Clock::steady();
    if (!players().empty() && now >= mNextRobotSpin) {
        // Counted from now rather than from the time that was due, so a late tick is not followed
        // by a burst of spins to catch up.
        mNextRobotSpin = now + kRobotSpinInterval;
        letARobotSpin();
    }
    // Between two broadcasts the tick ends here, so the robots, whose interval is shorter, have to
    // come first.
    if (now < mNextPools)
        return;
    mNextPools = now + kPoolsInterval;
    tellPoolsToAll();
    tellScoresToAll();
}

void SlotRoom::tellPools(Player& player) const
{
    if (mGame == kGameWaterMargin)
        player.sendAs<ntf_shuihu_jackpot>(mJackpots.values());
    else
        player.sendAs<ntf_yzm_jackpot>(mJackpots.values());
}

void SlotRoom::tellPoolsToAll() const
{
    for (Player* player : players())
        tellPools(*player);
}

void SlotRoom::tellScoresToAll() const
{
    for (Player* player : players()) {
        ntf_casino_score_list list;
        for (const Robot& robot : mRobots)
            list.scores.push_back({robot.account.id, robot.account.score});
        for (const Player* other : players())
            if (other != player)
                list.scores.push_back({other->id(), other->account().score});
        player->send(list);
    }
}

std::optional<uint8_t> SlotRoom::refusalOf(const Player& player, uint8_t betIndex) const
{
    // The first 0 ends the room's bets.
    for (uint8_t i = 0; i <= betIndex; ++i)
        if (i == std::size(mInfo.chips) || mInfo.chips[i] == 0)
            return kNoSuchBet;
    // The score must cover the whole stake, though just the net result is booked later. A spin
    // that wins nothing therefore can't take it below zero.
    if (player.account().score < int64_t(mInfo.chips[betIndex]))
        return kScoreTooLow;
    return std::nullopt;
}

SlotSpinBody SlotRoom::spin(Player& player, uint8_t betIndex)
{
    std::deque<Controls::SlotForce>& forced = hall().controls().forcedSpins[mGame];
    // A queued refusal is used up before the other checks. Other kinds stay in the queue until
    // `draw` takes them, so a spin refused for its bet doesn't spend one.
    if (!forced.empty() && forced.front().kind == Controls::SlotForce::Refuse) {
        const auto code = uint8_t(forced.front().detail);
        forced.pop_front();
        return {.result = code};
    }
    if (const auto refusal = refusalOf(player, betIndex))
        return {.result = *refusal};
    // `lets` looks at this flag at the door alone. The first spin sets it, so a second one in the
    // same stay ends here.
    if (mSpecial && collectionOf(player, mGame).allOpened != 0)
        return {.result = kSpecialSpinPlayed};

    const int64_t bet = mInfo.chips[betIndex];
    Seat& seat = mSeats[player.id()];
    const Slot::Spin spin = draw(seat, bet, player.account());
    const Slot::BonusGame bonus =
        spin.result.bonusCount > 0 ? mDraw->playBonus(bet, spin.result.bonusCount) : Slot::BonusGame{};
    const int64_t won = spin.result.win + bonus.result.total;
    // The draw above saw the totals of the earlier spins; the jackpots below get them with this
    // spin counted in.
    seat.staked += bet;
    seat.paid += won;
    std::deque<SlotJackpotKind>& forcedPool = hall().controls().forcedJackpots[mGame];
    // The special room's one spin always wins its pool.
    std::optional<SlotJackpotKind> forcedKind = mSpecial ? std::optional(kJackpotBig) : std::nullopt;
    // A queued kind replaces the default. In the special room that changes nothing, as
    // `SlotJackpots::play` turns any forced kind into the big one.
    if (!forcedPool.empty()) {
        forcedKind = forcedPool.front();
        forcedPool.pop_front();
    }
    // The win is just noted here and credited by `payJackpot`. A spin that wins no pool clears the
    // note.
    seat.jackpotWon = mJackpots.play(bet, drawLevel(player.account()), seat.paid, seat.staked, forcedKind);
    tellReward(spin.result, won, player.detail().card);
    // These counts are what `lets` checks for the special room.
    if (spin.result.fullKind != Slot::kNotFull) {
        const Counter counter{kCollectionCounter[collectionIndex(mGame)], spin.result.fullKind};
        player.setCounter(counter, player.counter(counter) + 1);
    }
    if (mSpecial)
        player.setCounter({kOpenedCounter[collectionIndex(mGame)]}, 1);

    // One update books both sides: a bet of 100 that wins 250 adds 150, and one that wins nothing
    // takes 100.
    player.update([&](Account& account) { account.score += won - bet; });
    Controls::RoundRecord& record = hall().controls().lastRounds[mGame];
    // `paid` holds the board's win alone, while `spinTotals` includes the bonus game and, once
    // `payJackpot` has run, the pool.
    record.paid[player.id()] = spin.result.win;
    record.spinTotals[player.id()] = won;
    ++hall().controls().spinsPaid[mGame];
    player.reportScore();
    grantExpForStake(player, bet);
    return {.result = 0, .board = spin.word, .bonusRounds = bonus.words};
}

void SlotRoom::payJackpot(Player& player)
{
    // A player who has left has no seat and is credited nothing; `find` avoids making a new one
    // for them.
    const auto seat = mSeats.find(player.id());
    if (seat == mSeats.end())
        return;
    // Reading the win also clears it, so a second call can't credit the same pool twice.
    if (const auto kind = std::exchange(seat->second.jackpotWon, std::nullopt)) {
        const int64_t amount = mJackpots.collect(*kind);
        // The pool counts as paid out, so later draws weigh it like any other win.
        seat->second.paid += amount;
        hall().controls().lastRounds[mGame].spinTotals[player.id()] += amount;
        player.update([&](Account& account) { account.score += amount; });
        player.reportScore();
        tellWin(*kind, amount, player.detail().card);
    }
    // Sent even without a win, because the spin has fed the pools.
    tellPoolsToAll();
}

void SlotRoom::tellWin(SlotJackpotKind kind, int64_t amount, const PlayerSimpleInfo& winner) const
{
    const SlotJackpotWinBody win{winner, kind, amount};
    for (Player* other : players()) {
        if (mGame == kGameWaterMargin)
            other->sendAs<ntf_shuihu_got_jackpot>(win);
        else
            other->sendAs<ntf_yzm_got_jackpot>(win);
    }
}

void SlotRoom::tellReward(const Slot::WinResult& result, int64_t won, const PlayerSimpleInfo& winner) const
{
    SlotRewardBody reward{.amount = won, .winner = winner};
    // A bonus game goes before a full board if a spin has both. The number sent is the bonus count
    // in the first case and the board's kind in the second; a plain line win is not announced.
    if (result.bonusCount > 0)
        reward = {SlotRewardBody::kBonusGame, won, uint8_t(result.bonusCount), winner};
    else if (result.fullKind != Slot::kNotFull)
        reward = {SlotRewardBody::kFullBoard, won, uint8_t(result.fullKind), winner};
    else
        return;
    for (Player* other : players()) {
        if (other->id() == winner.playerId)
            continue;
        if (mGame == kGameWaterMargin)
            other->sendAs<ntf_shuihu_got_rewards>(reward);
        else
            other->sendAs<ntf_yzm_got_rewards>(reward);
    }
}

/// A robot spins by the rules that a player's spin follows, and its wins reach the room as a player's would.
void SlotRoom::letARobotSpin()
{
    if (mRobots.empty())
        return;
    velk::Random& random = hall().random();
    Robot& robot = mRobots[size_t(Rules::drawBelow(random, int(mRobots.size())))];
    // Counts the chips before the first 0, so that the robot picks among the bets that a player
    // could place.
    int betCount = 0;
    while (betCount < int(std::size(mInfo.chips)) && mInfo.chips[betCount] != 0)
        ++betCount;
    const int64_t bet = mInfo.chips[Rules::drawBelow(random, betCount)];
    // A robot short of the bet is not refused but gets a purse on top of what it has.
    if (robot.account.score < bet)
        robot.account.score += robotPurse();

    std::optional<Controls::RobotWin> forced;
    // This queue is not split by game, so the next slot robot to spin, in whichever room, takes
    // the front entry.
    if (auto& forcedWins = hall().controls().forcedRobotWins; !forcedWins.empty()) {
        forced = forcedWins.front();
        forcedWins.pop_front();
    }
    const int level = drawLevel(robot.account);
    // A forced reward is made here, by drawing a bonus game. A forced jackpot leaves the board to
    // the rules and takes effect at the pools below.
    const Slot::Spin spin = forced == Controls::RobotWin::Reward
                                ? mDraw->playWinBonus(bet)
                                : mDraw->play(bet, level, robot.seat.paid, robot.seat.staked);
    Slot::BonusGame bonus;
    if (spin.result.bonusCount > 0)
        bonus = mDraw->playBonus(bet, forced ? kForcedRobotBonusLives : spin.result.bonusCount);
    const int64_t won = spin.result.win + bonus.result.total;
    robot.seat.staked += bet;
    robot.seat.paid += won;
    robot.account.score += won - bet;
    tellReward(spin.result, won, robot.account.detail().card);

    const auto forcedPool = forced == Controls::RobotWin::Jackpot ? std::optional(kJackpotBig) : std::nullopt;
    // Robots feed and win the same pools as players. The amount is collected at once, as no client
    // waits for an answer first.
    if (const auto kind = mJackpots.play(bet, level, robot.seat.paid, robot.seat.staked, forcedPool)) {
        const int64_t amount = mJackpots.collect(*kind);
        robot.seat.paid += amount;
        robot.account.score += amount;
        tellWin(*kind, amount, robot.account.detail().card);
    }
    tellPoolsToAll();
}

Slot::Spin SlotRoom::draw(Seat& seat, int64_t bet, const Account& account)
{
    std::deque<Controls::SlotForce>& forced = hall().controls().forcedSpins[mGame];
    if (forced.empty())
        return mDraw->play(bet, drawLevel(account), seat.paid, seat.staked);

    // Copied, since the pop destroys the entry.
    const Controls::SlotForce force = forced.front();
    forced.pop_front();
    // `spin` has already dealt with a refusal at the front, so `default` is left to the plain
    // board that pays.
    switch (force.kind) {
    case Controls::SlotForce::Bonus: return mDraw->playWinBonus(bet);
    case Controls::SlotForce::Full: return mDraw->playWinFull(bet, force.detail);
    case Controls::SlotForce::Blank: return mDraw->playPlain(bet, false);
    default: return mDraw->playPlain(bet, true);
    }
}

void addSlotRooms(Hall& hall, GameKind game, std::vector<std::unique_ptr<Room>>& rooms)
{
    const SlotRoomsBody list = tables::slotRooms(game);
    // One pool object for all the rooms that share it, based on the first bet of the first room.
    // The list must therefore hold at least one room.
    const std::shared_ptr<SlotPool> bigPool =
        SlotPool::make(game, true, list.rooms.front().chips[0], list.bigPool, hall.random());
    for (const SlotCasinoInfo& info : list.rooms) {
        // `rooms` must come in empty, as its size serves as the index. With four rooms listed, the
        // flag turns true once three are in, which makes the last one special.
        const bool special = rooms.size() + 1 == list.rooms.size();
        rooms.push_back(std::make_unique<SlotRoom>(hall, game, rooms.size(), info, bigPool, special));
    }
}

} // namespace server
