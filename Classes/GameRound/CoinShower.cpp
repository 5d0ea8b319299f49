/*
 * Sends coins between the player list, the stacks and the win number, each flight a child node of
 * its own. During betting a timer starts random streams every second under a looping sound. The
 * payout has two steps for the caller to time: gather() draws coins to the winning stacks, then
 * payOut() sends them on. Sound ids are kept so that the sounds can be stopped, also when the node
 * leaves the screen.
 */
#include "GameRound/CoinShower.h"

#include "Audio.h"
#include "GameRound/Roster.h"
#include "Part/CoinFly.h"
#include "shared/android/Random.h"
#include "velk_engine2dx/Kit.h"

namespace SrcCoinShower {
constexpr const char* kListTimer = "FlyCoinFromUserList";
constexpr const char* kStopSoundTimer = "StopPayCoinSnd";
constexpr const char* kCoinSound = "sound_shark_bets.mp3";

// Streams from the list start left of the screen, at the height of a random row.
constexpr float kListX = -100;
constexpr float kListTop = 600;
constexpr uint32_t kRowHeight = 80;
constexpr int kPlayersPerStream = 3;
constexpr int kMostStreams = 30;
constexpr uint32_t kMostCoinsFromList = 5;
constexpr float kMostWait = 0.8f;
constexpr float kListCoinScale = 0.7f;

constexpr float kAboveStack = 100;
constexpr int kGatherCoins = 5;
constexpr int kToWinCoins = 5;
// Rain down the list: a stream to each of 15 rows.
constexpr int kRainRows = 15;
constexpr int kRainCoins = 4;
constexpr float kRainX = 80;
constexpr uint32_t kRainSpread = 100;
constexpr float kRainTop = 620;
constexpr float kRainStep = 80;
constexpr float kPaySoundSeconds = 1;
} // namespace SrcCoinShower

using namespace SrcCoinShower;

CoinShower::CoinShower(const Roster& roster, const Places& stacks, std::function<bool()> isShown, int fewestFromList)
    : mRoster(roster), mStacks(stacks), mIsShown(std::move(isShown)), mFewestFromList(fewestFromList)
{}

void CoinShower::fly(Vec2 from, Vec2 to, int coins, float scale, float delay)
{
    addChild(new CoinFlyMulti(from, to, coins, scale, delay));
}

void CoinShower::flyFromList(bool on)
{
    if (!on) {
        Audio::getInstance()->stop(unsigned(mBetSoundId));
        mBetSoundId = 0;
        cancelTimer(kListTimer);
        return;
    }
    // A second start would overwrite the id of the loop already playing, and nothing could stop
    // that one any more.
    if (isFlyingFromList())
        return;
    mBetSoundId = Audio::getInstance()->play(kCoinSound, true);
    schedule(kListTimer, 1, [this] { flyFromListOnce(); });
}

bool CoinShower::isFlyingFromList() const
{
    return isScheduled(kListTimer);
}

void CoinShower::flyFromListOnce()
{
    // The timer goes on while the panel is hidden, so the streams return by themselves once it is
    // shown.
    if (!mIsShown())
        return;
    velk::Random& random = *Zorv::GetRandom();
    const auto players = uint32_t(mRoster.users.size());
    const int most = std::min(int(players) / kPlayersPerStream, kMostStreams);
    // With 30 players most is 10, so 0 to 9 streams join the fewest; below 6 players none do.
    const int streams = mFewestFromList + (most <= 1 ? 0 : int(random.next() % uint32_t(most)));
    for (int i = 0; i < streams; ++i) {
        // Ten players give a drop of 0 to 799 from height 600, cut off at 0 below. The test avoids
        // a remainder by zero with an empty list.
        const uint32_t below = players > 0 ? random.next() % (kRowHeight * players) : 0;
        const Vec2 target = mStacks[random.next() % mStacks.size()];
        const int coins = int(random.next() % kMostCoinsFromList) + 1;
        const float wait = float(double(random.next()) / 4294967296.0) * kMostWait;
        fly({kListX, std::max(0.0f, kListTop - float(below))}, target, coins, kListCoinScale, wait);
    }
}

void CoinShower::gather(const Rules::AreaAmounts& allWins)
{
    // Every stack sends coins to each winning one, itself included: two winning areas among twelve
    // make 24 flights of 5 coins.
    for (size_t i = 0; i < mStacks.size(); ++i)
        if (allWins[i] != 0)
            for (const Vec2 stack : mStacks)
                fly(stack, mStacks[i] + Vec2{0, kAboveStack}, kGatherCoins);
}

void CoinShower::payOut(const Rules::AreaAmounts& myWins, const Rules::AreaAmounts& allWins, Vec2 winNumber,
                        std::function<void()> hushed)
{
    velk::Random& random = *Zorv::GetRandom();
    for (size_t i = 0; i < mStacks.size(); ++i) {
        // Comes before the check on all wins, so the player's own coins fly even where the total
        // is 0.
        if (myWins[i] != 0)
            fly(mStacks[i], winNumber, kToWinCoins);
        if (allWins[i] == 0)
            continue;
        for (int row = 0; row < kRainRows; ++row)
            fly(mStacks[i], {kRainX + float(random.next() % kRainSpread), kRainTop - kRainStep * float(row)},
                kRainCoins);
    }
    // Silences an earlier payout before its id is replaced.
    stopPaySound();
    mPaySoundId = Audio::getInstance()->play(kCoinSound);
    scheduleOnce(kStopSoundTimer, kPaySoundSeconds, [this, hushed = std::move(hushed)] {
        stopPaySound();
        if (hushed)
            hushed();
    });
}

void CoinShower::stopPaySound()
{
    // Clearing the id lets the timer and the exit both call this without stopping the same id
    // twice.
    Audio::getInstance()->stop(unsigned(std::exchange(mPaySoundId, 0)));
}

void CoinShower::onExitStarted()
{
    flyFromList(false);
    stopPaySound();
}

void CoinShower::gatherAt(Vec2 point)
{
    for (const Vec2 stack : mStacks)
        fly(stack, point, kGatherCoins);
}
