/*
 * Makes up a fixed company of accounts from a constant seed. The constructor draws them all in one
 * pass, and afterwards find looks them up by their place in the list. Their ids lie directly below
 * the first player's, one for each name.
 */
#include "server/hall/Regulars.h"

#include "Rules/Draw.h"
#include "server/tables/Rewards.h"

#include <cmath>

namespace server {
namespace {

constexpr const char* kNames[] = {"Lucky Ann",  "Big Joe",   "Silver Fox", "Mei Ling", "Captain Rio", "Dottie",
                                  "Marco Polo", "Queen Bee", "Rusty",      "Sakura",   "Tex",         "Goldie",
                                  "Night Owl",  "Bruno",     "Coco",       "Duke",     "Lady Luck",   "Pip",
                                  "Sapphire",   "Old Tom",   "Zara",       "Mr. Ming", "Bingo Bob",   "Fortune"};
/// The top of the robots' block, where the robots of the rooms come only after a hundred thousand others.
constexpr uint32_t kFirstId = kFirstPlayerId - uint32_t(std::size(kNames));
// The seed, the ranges, the order of the names and the order of the draws together decide every
// account. A change to one of them gives the regulars other profiles.
constexpr uint32_t kSeed = 0x5EA7ED;
constexpr Rules::Range kLevels{4, 60};
constexpr Rules::Range kVipLevels{0, 8};
constexpr Rules::Range kAchievementPoints{0, 240};
/// Scores are spread evenly over their digits, from tens of thousands to tens of millions.
constexpr Rules::Range kScoreDigitsInHundredths{450, 780};
constexpr int kAvatarsAboveVip = 2;
constexpr double kHundredths = 100;
constexpr double kBase = 10;
constexpr const char* kCities[] = {"Lisbon", "Osaka", "Lyon", "Austin", "Macau", "Perth", "Porto", "Seoul"};

} // namespace

Regulars::Regulars()
{
    velk::Random random(kSeed);
    for (uint32_t index = 0; index < std::size(kNames); ++index) {
        Account regular{.id = kFirstId + index, .nickname = kNames[index]};
        const int vipLevel = Rules::drawIn(random, kVipLevels);
        // Exactly what the level needs. The level serves as an index, so kVipLevels must stay
        // within the table.
        regular.vipExp = tables::vipLevels(regular.currency).at(size_t(vipLevel)).vipExpNeeded;
        regular.level = Rules::drawIn(random, kLevels);
        // A draw of 600 hundredths is ten to the sixth, a score of 1000000. The ends of the range
        // give about 31600 and 63 million.
        regular.score = int64_t(std::pow(kBase, Rules::drawIn(random, kScoreDigitsInHundredths) / kHundredths));
        regular.achievementPoints = Rules::drawIn(random, kAchievementPoints);
        // VIP level 0 chooses between avatars 0 and 1, and each level adds one more.
        regular.avatarId = Rules::drawBelow(random, vipLevel + kAvatarsAboveVip);
        regular.location = kCities[index % std::size(kCities)];
        mAccounts.push_back(regular);
    }
}

std::span<const char* const> Regulars::names()
{
    return kNames;
}

const Account* Regulars::find(uint32_t id) const
{
    // The lower bound also keeps the unsigned subtraction below from wrapping. The list does not
    // grow after construction, so the pointer holds as long as this object does.
    if (id < kFirstId || id >= kFirstId + mAccounts.size())
        return nullptr;
    return &mAccounts[id - kFirstId];
}

} // namespace server
