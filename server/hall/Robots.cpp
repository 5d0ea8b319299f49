/*
 * Chooses which robot takes a seat and makes its account fit the room. A turn counter walks round
 * the roster and passes over those who are seated. A robot without an account is drawn up to suit
 * the door and created, while a known one is raised where it falls short, given a new purse and
 * saved.
 */
#include "server/hall/Robots.h"

#include "Rules/Draw.h"
#include "server/hall/Hall.h"
#include "server/tables/Rewards.h"
#include "velk/Clock.h"

namespace server {
namespace {

constexpr const char* kRobotNames[] = {"Amber", "Basil", "Coral", "Dante", "Ember", "Felix", "Greta", "Hugo",
                                       "Iris",  "Jade",  "Kiko",  "Luna",  "Milo",  "Nova",  "Otto",  "Pearl",
                                       "Quinn", "Ruby",  "Sunny", "Theo",  "Uma",   "Vera",  "Wren",  "Ziggy"};
/// By id, with a stride that visits every name, so that neighbours never share one.
constexpr uint32_t kNameStride = 7;
constexpr Rules::Range kRobotThousandsAboveMinimum{60, 900};
constexpr int64_t kPurseStep = 1000;
constexpr int64_t kPurseMinimums = 3;
constexpr Rules::Range kRobotLevelsAboveMinimum{3, 12};
constexpr Rules::Range kRobotVipAboveMinimum{0, 5};

// The roster's ids must end before the players' begin, or a robot could share an id with a player.
static_assert(kFirstRobotId + Robots::kRosterSize <= kFirstPlayerId);

int vipLevelNeeded(const CasinoBaseInfo& door)
{
    // A door can ask for a VIP level in two ways, and a robot has to meet the higher one.
    return std::max(door.vipOnlyLevel, door.vipLockLevel);
}

} // namespace

std::span<const char* const> Robots::names()
{
    return kRobotNames;
}

Account Robots::seat(const CasinoBaseInfo& door)
{
    const uint32_t id = nextFreeId();
    Storage& storage = mHall.storage();
    std::optional<Account> robot = storage.findAccount(id);
    if (!robot) {
        robot = newcomer(id, door);
        storage.createRobot(*robot);
        return *robot;
    }
    fit(*robot, door);
    // Its profile shows what it had when it last sat down.
    robot->score = purseFor(door);
    storage.save(*robot);
    return *robot;
}

int64_t Robots::purseFor(const CasinoBaseInfo& door)
{
    // Widened before it is multiplied, so that a high minimum cannot overflow. A minimum of 10000
    // and a draw of 100 give 30000 and 100000, a purse of 130000.
    return int64_t(door.minScore) * kPurseMinimums +
           Rules::drawIn(mHall.random(), kRobotThousandsAboveMinimum) * kPurseStep;
}

uint32_t Robots::nextFreeId()
{
    // There are many more robots than seats, so one is free within a round of the roster.
    for (uint32_t tried = 0; tried < kRosterSize; ++tried) {
        // The turn moves on even past a seated robot. Turn 499 gives the last of the roster and
        // turn 500 the first again.
        const uint32_t id = kFirstRobotId + mTurn++ % kRosterSize;
        if (!mHall.findSeatedRobot(id))
            return id;
    }
    return kFirstRobotId + mTurn++ % kRosterSize;
}

Account Robots::newcomer(uint32_t id, const CasinoBaseInfo& door)
{
    velk::Random& random = mHall.random();
    Account robot{.id = id, .createdAt = velk::Clock::wallSeconds()};
    // Held to the last row of the VIP table, since the level is used as an index into it below.
    const int vipLevel = std::min(vipLevelNeeded(door) + Rules::drawIn(random, kRobotVipAboveMinimum),
                                  int(tables::vipLevels(robot.currency).size()) - 1);
    // The stride of 7 shares no factor with the 24 names, so 24 ids in a row have 24 different
    // names, and ids that lie 24 apart share one.
    robot.nickname = kRobotNames[id * kNameStride % std::size(kRobotNames)];
    robot.avatarId = Rules::drawBelow(random, vipLevel + 2);
    robot.score = purseFor(door);
    robot.level = door.levelNeeded + Rules::drawIn(random, kRobotLevelsAboveMinimum);
    robot.vipExp = tables::vipLevels(robot.currency).at(vipLevel).vipExpNeeded;
    return robot;
}

void Robots::fit(Account& robot, const CasinoBaseInfo& door)
{
    // Only ever raised: a robot that has more than this door asks for keeps it, so it does not
    // shrink between two meetings.
    if (robot.level < door.levelNeeded)
        robot.level = door.levelNeeded + Rules::drawIn(mHall.random(), kRobotLevelsAboveMinimum);
    if (robot.vipLevel() < vipLevelNeeded(door))
        robot.vipExp = tables::vipLevels(robot.currency).at(vipLevelNeeded(door)).vipExpNeeded;
}

} // namespace server
