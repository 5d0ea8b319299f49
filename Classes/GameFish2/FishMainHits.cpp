// The hits of FishMain: which bullet hits which fish, the settlement of the player's hits with the server and of
// the robots' hits here, and what a catch shows.

#include "ClientHelper.h"
#include "Config/Const.h"
#include "Config/DesignScreen.h"
#include "Config/TextMng.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "Data/WireValues.h"
#include "GameFish2/BulletLayer.h"
#include "GameFish2/Cannon.h"
#include "GameFish2/CannonLayer.h"
#include "GameFish2/FishBlast.h"
#include "GameFish2/FishCoinMulti.h"
#include "GameFish2/FishData.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishKind.h"
#include "GameFish2/FishLayer.h"
#include "GameFish2/FishLightning.h"
#include "GameFish2/FishMain.h"
#include "GameFish2/FishScore.h"
#include "GameFish2/FishWinBoss.h"
#include "GameFish2/FishWinRing.h"
#include "GameScene.h"
#include "Guarded.h"
#include "Menu/MenuGotItem.h"
#include "Part/WidgetKit.h"
#include "Protocol/Client.h"
#include "Protocol/FishingMessages.h"
#include "Protocol/PlayerMessages.h"
#include "Reply.h"
#include "Rules/FishPlaying.h"
#include "WaitLayer.h"
#include "shared/android/Alert.h"
#include "velk/Clock.h"
#include "velk/Exception.h"
#include "velk/Log.h"

namespace SrcFishHits {
constexpr float kHitTickSeconds = 0.05f;
constexpr float kNetTickSeconds = 0.5f;
/// Processor seconds that a hit may wait for its answer before the room is covered.
constexpr double kStallSeconds = 2;
constexpr float kStallWaitSeconds = 5;
/// Seconds of play with every hit answered before the score is checked with the server.
constexpr float kQuietSeconds = 1;
/// How far beyond a fish's outline a bullet hits it.
constexpr float kHitRadius = 20;
constexpr float kLightningSeconds = 1.3f;
/// Far above any catch, the largest bet times the largest pay with every fish on the screen linked, and far below
/// what would take the score past its limits.
constexpr int64_t kMostWin = int64_t(1) << 40;
constexpr float kTicketFlySeconds = 1.2f;
/// A robot's catch of these kinds or bigger is told to the server.
constexpr int kFirstBigKind = 13;
constexpr int kFirstBossKind = 19;
constexpr int kLastBossKind = 23;
constexpr int kTicketItem = 5;
} // namespace SrcFishHits

namespace {

/// A pay times a bet, as the server works it out: in 32 bits.
int32_t product32(uint32_t pay, int bet)
{
    return int32_t(pay * uint32_t(bet));
}

} // namespace

Vec2 FishMain::winRingCorner(int seat)
{
    const float w = ccex::P::width();
    const float h = ccex::P::height();
    switch (seat) {
    case 0: return {400, 260};
    case 1: return {w - 400, 260};
    case 2: return {400, h - 290};
    default: return {w - 400, h - 290};
    }
}

void FishMain::startHitCheck()
{
    schedule("Hit", SrcFishHits::kHitTickSeconds, [this] {
        if (!blocked)
            checkHit();
    });
}

void FishMain::checkHit()
{
    // Copies, since a catch kills fish and bullets during the pass.
    const FishLayer::FishSet fish = fishLayer->getAllFish();
    const auto bullets = bulletLayer->bullets;
    for (const auto& [seat, seatBullets] : bullets) {
        for (Bullet* bullet : seatBullets) {
            if (!bullet->alive)
                continue;
            const Vec2 point = fishLayer->toLocal(bulletLayer->toWorld(bullet->position()));
            for (FishKind* target : fish) {
                if (target->isHittable() && target->isHit(point, SrcFishHits::kHitRadius)) {
                    onHit(target, bullet);
                    break;
                }
            }
        }
    }
}

void FishMain::onHit(FishKind* fish, Bullet* bullet)
{
    const Vec2 fishAt = bulletLayer->toLocal(fishLayer->toWorld(fish->position()));
    bullet->setPosition((bullet->position() + fishAt) * 0.5f);
    bulletLayer->killBullet(bullet);

    FishGameDataMng& room = *FishGameDataMng::Get();
    const int seat = bullet->seat;
    const int kind = fish->getKind();
    const int bet = bullet->bet;

    if (seat != room.getMyCanIdx()) {
        fish->onHit();
        // The player's own hit on it awaits the server, which has the last word.
        if (fish->getSyncRef() != 0)
            return;
        const auto& player = room.getUser(seat).player;
        const Fish2::Outcome outcome = Fish2::Play(kind, int(fish->getPay()), bet, player ? player->vipLevel : 0);
        if (!outcome.killed())
            return;
        velk::Log::Verbose(velk::kTraceTag, "Other Fish Kill");
        onFishKill(fish, seat, outcome.win, false);
        room.onOtherWin(seat, outcome.win);
        updateScore(seat);
        if (kind >= SrcFishHits::kFirstBigKind && player)
            ClientHelper::DoFishBigWin(player->uid, kind, outcome.win);
        return;
    }

    int64_t value = 0;
    std::vector<unsigned> linked = linkedFishOf(*fish, bet, value);
    if (!linked.empty())
        fish->addLinkedFish(linked);
    fish->onHit();
    fish->incSyncRef();
    if (room.getSentHitCount() == 0)
        syncClock = velk::Clock::processorSeconds();
    room.onHitSent(fish->getId(), bet);
    ClientHelper::DoSyncFish2(fish->getId(), kind, bet, linked, value);
}

std::vector<unsigned> FishMain::linkedFishOf(const FishKind& bomb, int bet, int64_t& value) const
{
    std::vector<unsigned> linked;
    if (!Fish2::IsBomb(bomb.getKind()))
        return linked;
    const float w = ccex::P::width();
    const float h = ccex::P::height();
    const float middle = w / 2;
    const bool leftHalf = bomb.position().x < middle;
    for (const FishKind* fish : fishLayer->getAllFish()) {
        const Vec2 at = fish->position();
        if (bomb.getKind() == Fish2::kHalfScreenBomb && (at.x < middle) != leftHalf)
            continue;
        if (!Fish2::IsNormal(fish->getKind()) || !fish->isHittable())
            continue;
        if (at.x <= 0 || at.x >= w || at.y <= 0 || at.y >= h)
            continue;
        linked.push_back(fish->getId());
        value += product32(fish->getPay(), bet);
    }
    return linked;
}

void FishMain::startSync()
{
    keepReplies(
        this, [this](const res_fishing2_bet_info& reply) { onSyncReply(reply); },
        [this] {
            // A frame cut short is as unreadable as a win that no catch brings.
            if (onUnreadableSync())
                throw velk::Exception("Nil");
        });
    schedule("CheckNet", SrcFishHits::kNetTickSeconds, [this] { checkNet(); });
}

int FishMain::getPendingSyncs() const
{
    return int(FishGameDataMng::Get()->getSentHitCount());
}

bool FishMain::onUnreadableSync()
{
    const std::optional<uint32_t> fishId = FishGameDataMng::Get()->onSyncUnreadable();
    if (!fishId) {
        velk::Log::Error(velk::kErrorTag, "an unreadable hit reply with no hit waiting");
        return false;
    }
    syncClock = velk::Clock::processorSeconds();
    quietSeconds = 0;
    onSelfScoreChange();
    if (FishKind* fish = fishLayer->getFish(*fishId); fish && fish->getSyncRef() != 0) {
        fish->popLinkedFish();
        fish->decSyncRef();
    }
    return true;
}

void FishMain::onSyncReply(const res_fishing2_bet_info& reply)
{
    // A win that no catch brings, or a loss, is as unreadable as a frame cut short.
    if (reply.win < 0 || reply.win > SrcFishHits::kMostWin) {
        if (onUnreadableSync())
            throw velk::Exception("Nil");
        return;
    }
    // The server answers each hit once, in turn: an answer that names no hit waiting, a repeat or a fish id spoilt,
    // stands for the oldest one, or the room would wait for that one's answer for ever and could never be left.
    FishGameDataMng& room = *FishGameDataMng::Get();
    if (!room.onSyncResult(reply.fishId, reply.win)) {
        velk::Log::Error(velk::kErrorTag, "a hit reply with no hit waiting");
        onUnreadableSync();
        return;
    }
    syncClock = velk::Clock::processorSeconds();
    quietSeconds = 0;
    onSelfScoreChange();

    // A fish that has no hit waiting has had its answer already.
    FishKind* fish = fishLayer->getFish(reply.fishId);
    if (!fish || fish->getSyncRef() == 0) {
        if (Const::DebugMode)
            Zorv::ShowAlert("Error", "Data Error, Please Restart Game");
        return;
    }
    const std::vector<unsigned> links = fish->popLinkedFish();
    if (reply.win != 0 || reply.caught != 0) {
        velk::Log::Verbose(velk::kTraceTag, "Win: %lld %d", (long long)reply.win, int(reply.caught));
        if (!links.empty())
            settleBombCatch(fish, links, reply.bet);
        velk::Log::Verbose(velk::kTraceTag, "My Fish Kill");
        onFishKill(fish, room.getMyCanIdx(), reply.win, false);
    }
    // Last: the fish may be gone once its last answer is in.
    fish->decSyncRef();
}

void FishMain::askServerScore()
{
    // The hits sent before this request are in the server's figure, and their answers come before it; those sent
    // after are still taken off the shown score. So the figure replaces the score as it stands.
    const uint32_t uid = DataMng::Get()->self->uid;
    ClientHelper::DoRequestGetPlayerDetailInfo(uid, onReply(this, [this](const res_get_player_detail_info& reply) {
                                                   if (reply.result != 0)
                                                       return;
                                                   if (const auto score =
                                                           WireValues::balance(reply.kId, reply.player.card.score)) {
                                                       DataMng::Get()->self->syncScore(*score, false);
                                                       onSelfScoreChange();
                                                   }
                                               }));
}

void FishMain::settleBombCatch(FishKind* bomb, const std::vector<unsigned>& links, int64_t bet)
{
    const int seat = FishGameDataMng::Get()->getMyCanIdx();
    std::vector<Vec2> points{bomb->position()};
    for (unsigned id : links) {
        FishKind* fish = fishLayer->getFish(id);
        if (!fish || !fish->isHittable())
            continue;
        velk::Log::Verbose(velk::kTraceTag, "My Fish Kill by bomb");
        onFishKill(fish, seat, product32(fish->getPay(), int(bet)), true);
        points.push_back(fish->position());
    }
    for (Vec2& point : points)
        point = toLocal(fishLayer->toWorld(point));
    addChild(new FishLightning(points, SrcFishHits::kLightningSeconds), kZLightning);
}

void FishMain::onFishKill(FishKind* fish, int seat, int64_t win, bool linked)
{
    using namespace SrcFishHits;

    if (!fish->isHittable())
        return;
    fish->die();

    const Vec2 at = toLocal(fishLayer->toWorld(fish->position()));
    const Cannon* cannon = cannonLayer->getCannon(seat);
    const Vec2 cannonAt = cannon ? toLocal(cannonLayer->toWorld(cannon->position())) : at;
    const int kind = fish->getKind();
    if (kind == Fish2::kTicketFish)
        addChild(new TicketFly(kTicketItem, at, cannonAt, kTicketFlySeconds), kZButtons);

    const FishData::Data* row = FishData::GetShared()->getInfo(kind);
    if (!row)
        return;
    if (win != 0)
        addChild(placed(new FishScore(uint64_t(win)), at), kZScores);
    if (row->goldCoins != 0 || row->silverCoins != 0) {
        const bool gold = row->goldCoins > 0;
        addChild(new FishCoinMulti(gold ? 0 : 1, gold ? row->goldCoins : row->silverCoins, at, cannonAt), kZCoins);
    }
    if (!linked && win != 0 && row->winRing != 0)
        _showWinRing(seat, row->winRing, row->name, row->id, uint64_t(win));
    if (row->blastType != 0)
        addChild(placed(new FishBlast(row->blastType - 1), at), kZBlasts);
    const bool boss = row->id >= kFirstBossKind && row->id <= kLastBossKind;
    if (!linked && boss && seat == FishGameDataMng::Get()->getMyCanIdx())
        addChild(new FishWinBoss(uint64_t(win)), kZBossWin);
}

void FishMain::_showWinRing(int seat, int ringType, const std::string& name, int kind, uint64_t win)
{
    addChild(placed(new FishWinRing(ringType, name, kind, win, {}), winRingCorner(seat)), kZWinRings);
}

void FishMain::checkNet()
{
    WaitLayer& waits = *GameScene::Get()->waitLayer();
    const double waited = velk::Clock::processorSeconds() - syncClock;
    const size_t waiting = FishGameDataMng::Get()->getSentHitCount();
    if (waiting != 0 && !blocked && waited > SrcFishHits::kStallSeconds) {
        blocked = true;
        waits.beginWait(kWaitFishSync, TextMng::get("OnConnect"), SrcFishHits::kStallWaitSeconds, false);
    } else if (waiting == 0 && blocked) {
        waits.endWait(kWaitFishSync);
        blocked = false;
    }
    quietSeconds = waiting == 0 ? quietSeconds + SrcFishHits::kNetTickSeconds : 0;
    if (quietSeconds >= SrcFishHits::kQuietSeconds && FishGameDataMng::Get()->takeUnconfirmedAnswers())
        askServerScore();
}
