/*
 * Keeps the server's score apart from the local variation: syncScore() and announceScoreVar()
 * write them and tell the screens through scoreChanged, while reset() clears its fields without a
 * signal.
 */
#include "Data/CPlayerDetailInfo.h"

#include "Config/LocalConfig.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint32_t kLastUidWithoutPrefix = 9;

} // namespace

void CPlayerSimpleInfo::setName(const std::string& name)
{
    mName = uid > kLastUidWithoutPrefix ? LocalConfig::GetPrefix(uid) + name : name;
}

int64_t CPlayerDetailInfo::prayerSecondsLeft(int64_t now) const
{
    // Never negative, because clamp needs an upper bound of at least 0. With 600 seconds fetched
    // at 1000, a clock at 1200 leaves 400, and one at 900 gives 600, not 700.
    const int64_t burns = std::max(prayerWaitSeconds, 0);
    return std::clamp<int64_t>(burns + fetchTime - now, 0, burns);
}

void CPlayerDetailInfo::announceScoreVar(int64_t variation)
{
    if (std::exchange(scoreVar, variation) != variation)
        scoreChanged.emit();
}

void CPlayerDetailInfo::syncScore(int64_t serverScore, bool settled)
{
    score = serverScore;
    if (settled)
        scoreVar = 0;
    scoreChanged.emit();
}

void CPlayerDetailInfo::reset()
{
    uid = 0;
    score = 0;
    scoreVar = 0;
    vipLevel = 0;
    avatarId = 0;
    exp = 0;
    vipExp = 0;
    level = 0;
    fetchTime = 0;
    tickets = 0;
    achievementPoints = 0;
    nicknameChanged = false;
    address.clear();
    showLocation = false;
    keys = 0;
}
