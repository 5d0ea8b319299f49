/*
 * Finds player records by uid, with the signed-in player's own record kept outside the map and
 * checked first. init() empties the map and puts the three pseudo-players back, so they can be
 * looked up like anybody else.
 */
#include "Data/PlayerCache.h"

#include "Config/GlobalTime.h"
#include "Config/TextMng.h"
#include "Data/Lookup.h"
#include "velk/Clock.h"

namespace {

constexpr int kHiddenAvatarId = 16;
/// A fetch time this far ahead keeps the profile from asking the server about a pseudo-player.
constexpr int64_t kPseudoPlayerFreshness = 100 * kSecondsPerHour;

} // namespace

void PlayerCache::init()
{
    mPlayers.clear();
    addPseudoPlayer(kSystemUid, TextMng::get("GM"), kSystemVipLevel, kSystemAvatarId);
    addPseudoPlayer(kAnnouncementUid, TextMng::get("GMAnnouncement"), kSystemVipLevel, kSystemAvatarId);
    addPseudoPlayer(kHiddenUid, "******", 0, kHiddenAvatarId);
}

std::shared_ptr<CPlayerDetailInfo> PlayerCache::getPlayer(uint32_t uid) const
{
    // The system's uid is 0, so an own record whose uid is still 0 must not answer for it.
    if (uid != kSystemUid && uid == mSelf->uid)
        return mSelf;
    const auto* player = findValue(mPlayers, uid);
    return player ? *player : nullptr;
}

std::shared_ptr<CPlayerDetailInfo> PlayerCache::getPlayerOrNew(uint32_t uid)
{
    auto player = getPlayer(uid);
    if (!player) {
        // The new record carries nothing but its uid; filling it is left to the caller.
        player = mPlayers[uid] = std::make_shared<CPlayerDetailInfo>();
        player->uid = uid;
    }
    return player;
}

void PlayerCache::addPseudoPlayer(uint32_t uid, const std::string& name, int vipLevel, int avatarId)
{
    const auto player = getPlayerOrNew(uid);
    player->setName(name);
    player->vipLevel = vipLevel;
    player->avatarId = avatarId;
    player->fetchTime = velk::Clock::wallSeconds() + kPseudoPlayerFreshness;
}
