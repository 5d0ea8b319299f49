// The robot players of FishMain. The server lends each robot its name and score; the room decides when robots come
// and go, and aims and fires for them: they pause, pick a fish by their style (or fire blindly), fire a burst while
// following it, and leave once their score no longer fits the room.

#include "ClientHelper.h"
#include "Config/DesignScreen.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/MsgTrans.h"
#include "Data/PlayerCache.h"
#include "GameFish2/BulletLayer.h"
#include "GameFish2/Cannon.h"
#include "GameFish2/CannonLayer.h"
#include "GameFish2/FishDraw.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishKind.h"
#include "GameFish2/FishLayer.h"
#include "GameFish2/FishMain.h"
#include "Protocol/FishingMessages.h"
#include "Reply.h"

#include <algorithm>

namespace SrcFishRobots {
constexpr float kJoinTickSeconds = 3;
constexpr float kShootTickSeconds = 0.05f;
/// At the start, up to this many less one robots come at once.
constexpr uint32_t kFirstRobots = 3;
/// One chance in this many, per tick, that a robot joins a room of that many players (index), or that one leaves.
constexpr uint32_t kJoinOdds[] = {0, 4, 6, 10};
constexpr uint32_t kLeaveOdds = 80;
/// The fish a robot picks from, and where its wandering aim may go, by the margins of the screen.
constexpr float kTargetMargin = 100;
constexpr float kAimMargin = 100;
constexpr float kAimWidthFactor = 1.5f;
/// Per pause that ends: the chance that the robot changes its bet instead of firing, and the shortest next pause.
constexpr float kBetChangeChance = 0.05f;
constexpr float kShortestPauseSeconds = 0.5f;
/// With no fish in reach: the chance of pausing again, and how far right of the middle a blind burst may aim.
constexpr float kPauseWithoutFishChance = 0.8f;
constexpr float kBlindSpread = 200;

enum Style { kHuntsBig, kHuntsSmall, kAnyFish };
} // namespace SrcFishRobots

using engine::Vec2;
using FishDraw::next;
using FishDraw::unit;

namespace {

/// The fish that a robot may pick: those well inside the screen.
std::vector<const FishKind*> fishInReach(const FishLayer& layer)
{
    using SrcFishRobots::kTargetMargin;
    const float w = ccex::P::width();
    const float h = ccex::P::height();
    std::vector<const FishKind*> fish;
    for (const FishKind* candidate : layer.getAllFish()) {
        const Vec2 at = candidate->position();
        if (at.x >= kTargetMargin && at.x <= w - kTargetMargin && at.y >= kTargetMargin && at.y <= h - kTargetMargin)
            fish.push_back(candidate);
    }
    return fish;
}

/// With no fish in reach, a robot mostly pauses again; now and then it fires a burst across the middle.
void pauseOrFireBlind(FishShootState& state)
{
    if (unit() < SrcFishRobots::kPauseWithoutFishChance) {
        state.bursting = false;
        state.timer = unit() + SrcFishRobots::kShortestPauseSeconds;
        return;
    }
    state.lockedFish.reset();
    state.burstLength = int(10 + next() % 20);
    state.target = {ccex::P::width() * 0.5f + unit() * SrcFishRobots::kBlindSpread, ccex::P::height() * 0.5f};
}

/// Picks the burst's fish by the robot's style from the fish in reach, and its length: hunters of big or small fish
/// keep following a fish that is still in reach, the others pick any fish.
void pickTarget(FishShootState& state, std::vector<const FishKind*> fish)
{
    using namespace SrcFishRobots;

    // Stable, so that fish of one kind keep the order of their ids.
    std::ranges::stable_sort(fish, {}, &FishKind::getKind);
    const uint32_t n = uint32_t(fish.size());
    const uint32_t half = n / 2;
    const auto stillListed = [&] {
        return state.lockedFish &&
               std::ranges::any_of(fish, [&](const FishKind* f) { return f->getId() == *state.lockedFish; });
    };
    size_t pick = 0;
    bool keep = false;
    if (state.mode == kHuntsBig) {
        state.burstLength = int(3 + next() % 12);
        keep = stillListed();
        if (!keep)
            pick = n - 1 - (half >= 2 ? next() % half : 0);
    } else if (state.mode == kHuntsSmall) {
        state.burstLength = int(2 + next() % 12);
        keep = stillListed();
        if (!keep)
            pick = half >= 2 ? next() % half : 0;
    } else {
        if (unit() < 0.5f)
            state.shotsFired = int(5 + next() % 20);
        else
            state.burstLength = int(1 + next() % 10);
        pick = n >= 2 ? next() % n : 0;
    }
    if (!keep)
        state.lockedFish = fish[pick]->getId();
}

/// The pause after a burst, by the robot's style: hunters of big fish fire again almost at once.
void endBurst(FishShootState& state)
{
    using namespace SrcFishRobots;

    state.bursting = false;
    if (state.mode == kHuntsBig) {
        state.timer = unit() * 0.2f;
    } else if (state.mode == kHuntsSmall) {
        state.timer = unit() * 1.5f + 0.3f;
    } else {
        const float first = unit();
        const float second = unit();
        state.timer = first < 0.5f ? second * 1.3f + 0.2f : second * 0.5f;
    }
}

/// A burst at no fish drifts sideways, and starts again somewhere across the middle once it has drifted out of the
/// aiming area.
void wanderAim(FishShootState& state)
{
    using namespace SrcFishRobots;

    const float w = ccex::P::width();
    const float h = ccex::P::height();
    state.target.x += unit() * 4 - 2;
    const Vec2 aim = state.target;
    if (aim.x < 0 || aim.x > kAimWidthFactor * w || aim.y < kAimMargin || aim.y > h - kAimMargin)
        state.target = {w * unit(), h * 0.5f};
}

} // namespace

void FishMain::startUserCheck()
{
    const uint32_t robots = next() % SrcFishRobots::kFirstRobots;
    for (uint32_t i = 0; i < robots; ++i)
        joinUser();
    if (robots > 0)
        fishLayer->initFish();
    schedule("JoinUser", SrcFishRobots::kJoinTickSeconds, [this] { joinTick(); });
}

void FishMain::joinUser()
{
    ClientHelper::DoRequestFishPlayerIn(
        onReply(this, [this](const res_fishing_add_robot& reply) { _onRobotJoined(reply); }));
}

void FishMain::_onRobotJoined(const res_fishing_add_robot& reply)
{
    if (reply.result != 0)
        return;
    const uint32_t uid = reply.robot.card.playerId;
    MsgTrans::Copy(*DataMng::Get()->players().getPlayerOrNew(uid), reply.robot);
    const int seat = FishGameDataMng::Get()->userJoin(uid);
    if (Cannon* cannon = seat >= 0 ? cannonLayer->getCannon(seat) : nullptr)
        cannon->updateOwner();
}

void FishMain::joinTick()
{
    using namespace SrcFishRobots;

    if (blocked)
        return;
    FishGameDataMng& room = *FishGameDataMng::Get();
    const int players = room.getUserCount();
    if (players >= 1 && players < int(std::size(kJoinOdds)) && next() % kJoinOdds[players] == 0)
        joinUser();

    if (room.getUserCount() < 2 || next() % kLeaveOdds != 0)
        return;
    const int first = int(next() % FishGameDataMng::kSeatCount);
    const uint32_t self = DataMng::Get()->self->uid;
    for (int step : {0, 1, 2, -1}) {
        const int seat = (first + step + FishGameDataMng::kSeatCount) % FishGameDataMng::kSeatCount;
        const uint32_t uid = room.getOtherUID(seat);
        if (uid != 0 && uid != self) {
            room.userLeave(uid);
            leaveUserAtPos(seat, uid);
            return;
        }
    }
}

void FishMain::leaveUserAtPos(int seat, uint32_t uid)
{
    FishGameDataMng::Get()->userLeave(uid);
    if (Cannon* cannon = cannonLayer->getCannon(seat))
        cannon->updateOwner();
    ClientHelper::DoRequestFishPlayerOut(uid, {});
}

void FishMain::beginOtherShoot()
{
    schedule("ShootingEach", SrcFishRobots::kShootTickSeconds, [this](float dt) { robotShootTick(dt); });
}

void FishMain::endOtherShoot()
{
    cancelTimer("ShootingEach");
}

void FishMain::robotShootTick(float dt)
{
    if (blocked)
        return;
    FishGameDataMng& room = *FishGameDataMng::Get();
    for (int seat = 0; seat < FishGameDataMng::kSeatCount; ++seat) {
        Cannon* cannon = cannonLayer->getCannon(seat);
        if (seat == room.getMyCanIdx() || !cannon || room.getOtherUID(seat) == 0)
            continue;
        if (!driveRobot(seat, *cannon, dt))
            return;
    }
}

bool FishMain::driveRobot(int seat, Cannon& cannon, float dt)
{
    FishShootState& state = cannon.getShootState();
    if (state.leaving) {
        state.timer -= dt;
        if (state.timer <= 0)
            leaveUserAtPos(seat, FishGameDataMng::Get()->getOtherUID(seat));
        return false;
    }
    return state.bursting ? driveBurst(seat, cannon, dt) : driveIdle(cannon, dt);
}

bool FishMain::driveBurst(int seat, Cannon& cannon, float dt)
{
    FishGameDataMng& room = *FishGameDataMng::Get();
    FishGameUser& user = room.getUser(seat);
    FishShootState& state = cannon.getShootState();
    state.timer += dt;
    if (state.timer <= user.shootInterval)
        return false;
    state.timer = 0;

    if (state.lockedFish) {
        if (const FishKind* fish = fishLayer->getFish(*state.lockedFish)) {
            state.target = fish->position();
        } else {
            // The fish has gone: this is the burst's last shot, at where it was.
            state.shotsFired = state.burstLength;
            state.lockedFish.reset();
        }
    }
    const int64_t score = user.player->getScoreShow();
    if (score < user.bet || score > roomCopy.maxScore) {
        state.leaving = true;
        state.timer = unit() * 5 + 2;
        return false;
    }
    if (bulletLayer->countOf(seat) >= size_t(user.bulletCount))
        return false;
    if (room.checkUserUnlockedBet(seat))
        cannon.updateBet();
    if (!room.doShootOther(seat))
        return true;

    onShoot(seat, state.target);
    ++state.shotsFired;
    if (state.shotsFired >= state.burstLength)
        endBurst(state);
    else if (!state.lockedFish)
        wanderAim(state);
    return true;
}

bool FishMain::driveIdle(Cannon& cannon, float dt)
{
    FishShootState& state = cannon.getShootState();
    state.timer -= dt;
    if (state.timer > 0)
        return true;
    if (unit() < SrcFishRobots::kBetChangeChance) {
        cannon.updateBet();
        state.timer = unit() + SrcFishRobots::kShortestPauseSeconds;
        return false;
    }

    state.bursting = true;
    state.timer = 0;
    state.shotsFired = 0;
    std::vector<const FishKind*> fish = fishInReach(*fishLayer);
    if (fish.empty()) {
        pauseOrFireBlind(state);
        return false;
    }
    pickTarget(state, std::move(fish));
    return true;
}
