/*
 * Pays out what a player can take once or once a day: sign-in, crates, level gifts, sharing,
 * rating and gift codes. What has been taken is kept in the player's counters. Each handler marks
 * the reward as taken, sends the reply and only then grants, so the reply goes out ahead of the
 * grant. The daily limits compare a stored day with dayNumber(), so they all shift together when
 * that does.
 */
#include "server/handlers/Handlers.h"

#include "Protocol/GiftMessages.h"
#include "Protocol/LobbyMessages.h"
#include "Protocol/PlayerMessages.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "server/tables/Rewards.h"

#include <algorithm>

namespace server {
namespace {

/// Days are stored one up, so that a counter's 0 means "never".
constexpr Counter kSignedOn{"signed in on"};
// Grows by one with each sign-in and is wrapped to the calendar only when read, in signInDay().
constexpr Counter kNextSignInDay{"sign-in day"};
/// The chain of crates starts again every day.
constexpr Counter kCrateDay{"crates of"};
/// Counted from 1; beyond the chain when all are open.
constexpr Counter kCurrentCrate{"crate"};
// The wall-clock second from which the current crate may be opened.
constexpr Counter kCrateDue{"crate due at"};
constexpr Counter kSharedOn{"shared on"};
constexpr Counter kRated{"rated"};

constexpr Counter levelGiftTaken(int level)
{
    return {"level gift taken", level};
}
// Keyed by the row's place in the gift code table, so reordering that table would change which
// codes a player is held to have used.
constexpr Counter codeRedeemed(int row)
{
    return {"gift code redeemed", row};
}

enum : uint8_t { kNoSuchGift = 1, kLevelTooLow = 2, kTakenAlready = 3 };

// Sign-in

/// A clock that has gone back to an earlier day opens nothing again.
bool signedToday(const Player& player)
{
    return player.counter(kSignedOn) >= dayNumber(player);
}

// The place in the calendar, counted from 0. With 7 days and 7 sign-ins made, 7 % 7 gives 0 and
// the calendar starts over. A day without a sign-in skips no reward, because only signIn() moves
// the counter.
uint8_t signInDay(const Player& player)
{
    return uint8_t(player.counter(kNextSignInDay) % int64_t(tables::signInDays(player.signInCycle).size()));
}

void signInCalendar(Player& player, const req_sign_in_info&)
{
    res_sign_in_info reply;
    reply.days = tables::signInDays(player.signInCycle);
    reply.today = signInDay(player);
    reply.signedToday = signedToday(player);
    player.send(reply);
}

/// From its VIP level on, a day's reward is doubled; a day without a level is doubled for everyone.
void signIn(Player& player, const req_sign_in&)
{
    res_sign_in reply;
    if (signedToday(player)) {
        reply.result = res_sign_in::kAlreadySigned;
        reply.today = signInDay(player);
        return player.send(reply);
    }
    // Picked before the counter moves on, since signInDay() names the next reward after that.
    const SignInClientInfo& day = tables::signInDays(player.signInCycle)[signInDay(player)];
    const int times = player.account().vipLevel() >= day.doubleVipLevel ? 2 : 1;
    player.setCounter(kSignedOn, dayNumber(player));
    player.setCounter(kNextSignInDay, player.counter(kNextSignInDay) + 1);
    // Read after the counter has moved: a success reports the day that comes next, just as the
    // refusal above does for one who has already signed.
    reply.today = signInDay(player);
    player.send(reply);
    for (ItemPair reward : day.items()) {
        reward.count *= times;
        grant(player, reward);
    }
    player.hall().controls().achievements.add(player, Achievements::kHallGroup, Achievements::kDaysSignedIn, 1);
}

// Crates

bool isInChain(int64_t number)
{
    // Opening the last crate leaves the counter at the size plus 1, which fails here and so marks
    // the chain as finished until the next day.
    return number >= 1 && number <= int64_t(tables::crates().size());
}

/// The crate that waits now, counted from 1, starting the day's chain if it has not begun. A crate never waits longer
/// than its own time, also when the clock has gone back.
int64_t currentCrate(Player& player)
{
    const int64_t now = velk::Clock::wallSeconds();
    // Less than, not unequal: a clock set back to an earlier day leaves the chain where it is
    // instead of starting it again.
    if (player.counter(kCrateDay) < dayNumber(player)) {
        player.setCounter(kCrateDay, dayNumber(player));
        player.setCounter(kCurrentCrate, 1);
        player.setCounter(kCrateDue, now + tables::crates().front().waitSeconds);
    }
    const int64_t number = player.counter(kCurrentCrate);
    if (isInChain(number)) {
        // With a wait of 60 seconds and the clock at 1000, a due time of 5000 is cut to 1060,
        // while one of 1030 stays.
        const int64_t longest = now + tables::crates()[size_t(number - 1)].waitSeconds;
        if (player.counter(kCrateDue) > longest)
            player.setCounter(kCrateDue, longest);
    }
    return number;
}

// Fills the fields that both crate replies share. It asks for the current crate afresh, so after
// an opening it describes the next one.
template <class Reply>
void describeCrate(Player& player, Reply& reply)
{
    const int64_t number = currentCrate(player);
    reply.currentCrate = uint8_t(number);
    // A crate that has been due for 30 seconds gives 0; the negative difference would become a
    // huge number in the unsigned field.
    reply.secondsLeft =
        isInChain(number) ? uint32_t(std::max<int64_t>(player.counter(kCrateDue) - velk::Clock::wallSeconds(), 0)) : 0;
}

void crateChain(Player& player, const req_crate_info&)
{
    res_crate_info reply;
    reply.crates = tables::crates();
    describeCrate(player, reply);
    player.send(reply);
}

void openCrate(Player& player, const req_open_crate&)
{
    res_open_crate reply;
    // This comes before the due time is looked at, because it may start the day's chain and set
    // that time.
    const int64_t number = currentCrate(player);
    std::vector<ItemPair> rewards;
    if (!isInChain(number)) {
        reply.result = kRefused;
    } else if (velk::Clock::wallSeconds() < player.counter(kCrateDue)) {
        reply.result = res_open_crate::kNotYet;
    } else {
        rewards = tables::crates()[size_t(number - 1)].items();
        player.setCounter(kCurrentCrate, number + 1);
        // The number counts from 1 and the table from 0, so the old number is the index of the
        // next crate: after crate 1, crates()[1] is crate 2. Its wait begins at the opening, not
        // at the time the last one fell due.
        if (isInChain(number + 1))
            player.setCounter(kCrateDue, velk::Clock::wallSeconds() + tables::crates()[size_t(number)].waitSeconds);
    }
    describeCrate(player, reply);
    player.send(reply);
    grant(player, rewards);
}

// Level gifts

void levelGifts(Player& player, const req_level_up_info&)
{
    res_level_up_info reply;
    reply.gifts = tables::levelGifts();
    for (LevelUpClientInfo& gift : reply.gifts)
        gift.taken = player.counter(levelGiftTaken(gift.level)) != 0;
    player.send(reply);
}

void takeLevelGift(Player& player, const req_get_level_up_gifts& request)
{
    const auto& gifts = tables::levelGifts();
    // The records are packed: their level is read, never referred to.
    const auto gift =
        std::ranges::find_if(gifts, [&](const LevelUpClientInfo& row) { return row.level == request.level; });
    res_get_level_up_gifts reply;
    // The missing row must be ruled out first, since the other tests read the gift through the
    // iterator.
    if (gift == gifts.end())
        reply.result = kNoSuchGift;
    else if (player.account().level < gift->level)
        reply.result = kLevelTooLow;
    else if (player.counter(levelGiftTaken(gift->level)))
        reply.result = kTakenAlready;
    else
        reply.rewards = gift->items();
    // On a refusal the rewards stay empty and the counter stays unset, so the gift can still be
    // taken later.
    if (reply.result == kResultOk)
        player.setCounter(levelGiftTaken(gift->level), 1);
    player.send(reply);
    grant(player, reply.rewards);
}

// Activities

void shareReward(Player& player, const req_share_reward&)
{
    res_share_reward reply;
    if (player.counter(kSharedOn) >= dayNumber(player)) {
        reply.result = res_share_reward::kQuietRefusal;
        return player.send(reply);
    }
    player.setCounter(kSharedOn, dayNumber(player));
    reply.score = uint32_t(tables::kShareReward);
    player.send(reply);
    grant(player, {kItemScore, tables::kShareReward});
}

void ratingReward(Player& player, const req_comment_reward&)
{
    if (player.counter(kRated))
        return player.answer<res_comment_reward>(kRefused);
    player.setCounter(kRated, 1);
    player.answer<res_comment_reward>(kResultOk);
    grant(player, {kItemScore, tables::kRatingReward});
}

void redeemCode(Player& player, const req_cdkey& request)
{
    const auto& codes = tables::giftCodes();
    const auto code =
        std::ranges::find_if(codes, [&](const tables::GiftCode& row) { return request.code == row.code; });
    // For an unknown code this is the size of the table. That is harmless, since the tests below
    // settle that case before the row is used for a counter.
    const auto row = int(code - codes.begin());
    res_cdkey reply;
    if (request.code.size() != tables::kGiftCodeLength)
        reply.result = res_cdkey::kWrongLength;
    else if (code == codes.end())
        reply.result = res_cdkey::kUnknownCode;
    else if (player.counter(codeRedeemed(row)))
        reply.result = res_cdkey::kUsed;
    if (reply.result != kResultOk)
        return player.send(reply);

    player.setCounter(codeRedeemed(row), 1);
    reply.score = code->score;
    reply.exp = code->exp;
    reply.tickets = code->tickets;
    player.send(reply);
    for (const ItemPair item :
         {ItemPair{kItemScore, code->score}, ItemPair{kItemExp, code->exp}, ItemPair{kItemTickets, code->tickets}}) {
        // A code need not carry all three rewards; those with a count of 0 are left out.
        if (item.count > 0)
            grant(player, item);
    }
}

} // namespace

// With today() at 100 and daysAhead at 2 this is 103. Raising daysAhead opens the daily rewards
// early, but the crates' due times still follow the wall clock.
int64_t dayNumber(const Player& player)
{
    return today() + player.hall().controls().daysAhead + 1;
}

// What a rating would still earn this player: nothing once ratingReward() has set its counter.
int64_t commentRewardOf(const Player& player)
{
    return player.counter(kRated) ? 0 : tables::kRatingReward;
}

void addDailyHandlers(Handlers& handlers)
{
    handlers.add(signInCalendar);
    handlers.add(signIn);
    handlers.add(crateChain);
    handlers.add(openCrate);
    handlers.add(levelGifts);
    handlers.add(takeLevelGift);
    handlers.add(shareReward);
    handlers.add(ratingReward);
    handlers.add(redeemCode);
}

} // namespace server
