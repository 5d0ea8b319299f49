/*
 * Runs the josses: who may pray, what it brings to both sides, and who has prayed. A prayer is
 * refused while incense burns. Otherwise the joss is changed and stored first, then the visitor's
 * win is drawn and paid, then the prayer is recorded with that win, and last the owner is told if
 * online. The counts of winning prayers live in the player's counters, one for each day.
 */
#include "server/hall/Prayers.h"

#include "Protocol/ChatMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Rules/Draw.h"
#include "server/hall/Grants.h"
#include "server/hall/Hall.h"
#include "velk/Clock.h"

namespace server {
namespace {

/// Of the score that a prayer wins.
constexpr Rules::Range kHundredsWon{5, 50};
// A draw of 12 wins a score of 1200.
constexpr int64_t kScoreStep = 100;
/// Records of 151 bytes in a frame of at most 8191.
constexpr size_t kPrayersPerPart = 20;

Counter winningPrayers(int64_t day)
{
    // The day is part of the key, so a new day starts from a counter of its own and nothing has to
    // be reset.
    return {"prayers won", day};
}

/// A robot's win is only for show: it has no purse outside its room.
int64_t scoreWon(Hall& hall, Player* player)
{
    // The counter stands at 0, 1 and 2 before the three paid prayers. At 3 the fourth wins nothing
    // and leaves it as it is.
    if (player && player->counter(winningPrayers(today())) >= kWinningPrayersPerDay)
        return 0;
    const int64_t score = Rules::drawIn(hall.random(), kHundredsWon) * kScoreStep;
    if (player) {
        player->setCounter(winningPrayers(today()), player->counter(winningPrayers(today())) + 1);
        grant(*player, {kItemScore, score});
    }
    return score;
}

void tellOwner(Player& owner, const PlayerSimpleInfo& visitor, const Joss& joss)
{
    ntf_attr_changed points;
    points.attribute = ntf_attr_changed::kJossPoints;
    points.value = joss.points;
    owner.send(points);
    // Owners who pray at their own joss learn the burning time from the reply to their prayer.
    if (visitor.playerId == owner.id())
        return;

    ntf_pray_joss burning;
    burning.waitSeconds = uint32_t(kBurnSeconds);
    owner.send(burning);
    ntf_top notice;
    notice.kind = ntf_top::kPrayedAt;
    notice.arguments = {visitor.nickname.str()};
    owner.send(notice);
}

} // namespace

res_pray_joss pray(Hall& hall, const PlayerSimpleInfo& visitor, uint32_t owner)
{
    res_pray_joss reply;
    if (!hall.findDetail(owner)) {
        reply.result = kRefused;
        return reply;
    }
    JossStore& josses = hall.storage().josses();
    const int64_t now = velk::Clock::wallSeconds();
    Joss joss = josses.find(owner);
    // Incense lit at second 1000 burns until 1600, so a visitor at 1200 is refused and told to
    // wait 400 seconds. The owner gets a result of their own for it.
    if (const int64_t left = joss.secondsLeft(now, kBurnSeconds); left > 0) {
        reply.result = owner == visitor.playerId ? res_pray_joss::kOwnJossBurning : res_pray_joss::kJossBurning;
        reply.waitSeconds = uint32_t(left);
        return reply;
    }

    joss.points += kJossPointsPerPrayer;
    joss.burnsUntil = now + kBurnSeconds;
    josses.save(owner, joss);
    reply.jossPoints = kJossPointsPerPrayer;
    reply.waitSeconds = uint32_t(kBurnSeconds);
    // A visitor who is not online, as a robot is not, is passed as null: its win is drawn and
    // recorded, but paid to nobody.
    reply.score = uint32_t(scoreWon(hall, hall.findOnline(visitor.playerId)));
    josses.addPrayer(owner, {visitor.playerId, now, reply.score});
    if (Player* player = hall.findOnline(owner))
        tellOwner(*player, visitor, joss);
    return reply;
}

void describeJoss(Hall& hall, PlayerDetailInfo& detail)
{
    // The card must already carry its player's id, which picks the joss.
    const Joss joss = hall.storage().josses().find(detail.card.playerId);
    detail.jossPoints = uint32_t(joss.points);
    detail.prayerWaitSeconds = uint32_t(joss.secondsLeft(velk::Clock::wallSeconds(), kBurnSeconds));
}

std::vector<res_get_prayers> prayersAt(Hall& hall, uint32_t owner)
{
    const int64_t now = velk::Clock::wallSeconds();
    // Starts with one part, so that a joss without prayers still gets an answer marked as the
    // last.
    std::vector<res_get_prayers> parts(1);
    for (const Prayer& prayer : hall.storage().josses().prayersAt(owner)) {
        // A part is added only when another prayer needs it: 45 prayers make parts of 20, 20 and
        // 5, and 40 make two, with no empty one behind them.
        if (parts.back().prayers.size() == kPrayersPerPart)
            parts.emplace_back();
        PrayerInfo& info = parts.back().prayers.emplace_back();
        // A visitor who can no longer be found gets an empty card, into which the next line puts
        // the id.
        info.card = hall.findDetail(prayer.visitor).value_or(PlayerDetailInfo()).card;
        info.card.playerId = prayer.visitor;
        // Never below zero, even if the wall clock has been set back since the prayer.
        info.secondsAgo = uint32_t(std::max<int64_t>(now - prayer.at, 0));
        info.scoreEarned = uint32_t(prayer.score);
    }
    parts.back().last = 1;
    return parts;
}

} // namespace server
