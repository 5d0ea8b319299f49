/*
 * Registers samples of the fishing room's cannons, bullets, nets, coins, blasts and user plates,
 * each shown on a plain sea-coloured layer. Samples that need a room call seatRoom first, which
 * prepares the shared FishGameDataMng; the nodes and their makers then read seats and bets from
 * it. The nets, coins and blasts take all they need as arguments and skip that step. withSea wraps
 * the finished content last, and the layer it returns becomes the parent.
 */
#include "Data/DataMng.h"
#include "Data/GameMng.h"
#include "Data/PlayerCache.h"
#include "GameFish2/Bullet.h"
#include "GameFish2/BulletLayer.h"
#include "GameFish2/Cannon.h"
#include "GameFish2/CannonLayer.h"
#include "GameFish2/FishBlast.h"
#include "GameFish2/FishCoinMulti.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishNet.h"
#include "GameFish2/FishUserInfo.h"
#include "Part/WidgetKit.h"
#include "samples/Samples.h"
#include "velk_engine2dx/Kit.h"

namespace {

constexpr Color kSea{10, 44, 92};

struct Robot {
    uint32_t uid;
    const char* name;
    int vipLevel;
    int64_t score;
};

/// A room of ten bets with six unlocked, the player at a bottom seat and robots of low, middle and top VIP levels.
void seatRoom(bool robots)
{
    GameMng& games = DataMng::Get()->games();
    if (!games.getFishGame())
        games.initGame();
    std::vector<CFishRoom>& rooms = games.getFishGame()->rooms;
    // A room is added just once; later samples, and a room list filled elsewhere, keep what is
    // there.
    if (rooms.empty()) {
        CFishRoom room;
        room.bets = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
        // Runs parallel to bets, one level for each. The six unlocked bets are indexes 0 to 5, so
        // 10 to 500.
        room.unlockLevels = {0, 0, 2, 4, 6, 8, 10, 12, 14, 16};
        room.unlockedCount = 6;
        rooms.push_back(room);
    }
    FishGameDataMng& room = *FishGameDataMng::Get();
    room.init(0);
    if (!robots)
        return;
    const Robot seated[] = {{9'000'101, "Marlin", 0, 48'200},
                            {9'000'102, "Coral Queen", 5, 1'250'000},
                            {9'000'103, "Captain Hook", 10, 96'000'000}};
    // The cached player is filled in before userJoin, which gets nothing but the uid. The avatar
    // comes from the uid too: 9'000'101 % 16 gives 5, and the next two robots get 6 and 7.
    for (const Robot& robot : seated) {
        auto player = DataMng::Get()->players().getPlayerOrNew(robot.uid);
        player->setName(robot.name);
        player->vipLevel = robot.vipLevel;
        player->score = robot.score;
        player->avatarId = int(robot.uid % 16);
        room.userJoin(robot.uid);
    }
}

Node* withSea(Node* content)
{
    auto* sea = new velk::MyLayerColor(kSea);
    sea->addChild(content);
    return sea;
}

/// Every seat taken, each cannon having fired at a point of its own.
Node* cannons()
{
    seatRoom(true);
    auto* layer = new CannonLayer;
    auto* bullets = new BulletLayer;
    // Indexed by seat number, so there must be at least as many points as seats.
    const Vec2 targets[] = {{500, 420}, {900, 500}, {300, 200}, {1100, 260}};
    for (const auto& [seat, cannon] : layer->cannons) {
        const FishGameUser& user = FishGameDataMng::Get()->getUser(seat);
        // aim returns the angle it turned the cannon to, and the bullets below reuse it so that
        // they fly along the barrel.
        const float angle = cannon->aim(targets[seat]);
        cannon->fire();
        for (int shot = 0; shot < 3; ++shot) {
            auto* bullet = new Bullet(cannon->position(), angle, user.betLevel, seat, int(user.bet), 300);
            // Spreads the three shots along their path, at 0, 0.4 and 0.8 times the velocity from
            // where they start.
            bullet->setPosition(bullet->position() + bullet->velocity * (0.4f * float(shot)));
            bullets->addBullet(bullet, seat);
        }
    }
    auto* both = new velk::MyNode;
    both->addChild(bullets, 2);
    // The higher order, 7 against 2, draws the cannons over the bullets.
    both->addChild(layer, 7);
    return withSea(both);
}

/// The player alone in the room: the other seats wait.
Node* emptySeats()
{
    seatRoom(false);
    return withSea(new CannonLayer);
}

/// The player's own cannon alone, on a locked bet.
Node* ownCannon()
{
    seatRoom(false);
    // Index 7 is the bet of 2'000 in the room added by seatRoom, past the six unlocked ones.
    FishGameDataMng::Get()->useBetIndex(7);
    auto* cannon = new Cannon(true, FishGameDataMng::Get()->getMyCanIdx());
    cannon->setPosition({667, 45});
    cannon->aim({900, 500});
    return withSea(cannon);
}

// Shows the plate of the first seat that isn't the player's: seat 0, or seat 1 if the player sits
// at 0. Robots are seated first so that the plate has somebody to show.
Node* plate()
{
    seatRoom(true);
    for (int seat = 0; seat < FishGameDataMng::kSeatCount; ++seat) {
        if (seat != FishGameDataMng::Get()->getMyCanIdx())
            return withSea(placed(new FishUserInfo(seat), {580, 360}));
    }
    return nullptr;
}

/// The nets of each VIP group and grade, opening again and again.
Node* nets()
{
    auto* grid = new velk::MyNode;
    // The timer belongs to the grid it captures, so the raw pointer is valid whenever the callback
    // runs.
    grid->schedule("again", Timing{1.0f, kEndless, 0.01f}, [grid] {
        for (int group = 0; group < 6; ++group) {
            for (int grade = 0; grade < 3; ++grade) {
                // The six groups stand for levels 0, 2, 4, 6, 8 and 10. Groups run to the right
                // and grades downwards: group 5 with grade 2 lands at 1140, 200.
                const int level = group == 0 ? 0 : group * 2;
                auto* net = grid->addChild(new FishNet(level, grade, group == 0 && grade == 0));
                net->setPosition({190 + 190 * float(group), 560 - 180 * float(grade)});
            }
        }
    });
    return withSea(grid);
}

Node* coins()
{
    auto* group = new velk::MyNode;
    group->addChild(new FishCoinMulti(0, 5, {380, 480}, {400, 45}));
    group->addChild(new FishCoinMulti(1, 3, {820, 400}, {934, 45}));
    return withSea(group);
}

Node* blast()
{
    auto* shows = new velk::MyNode;
    // Types 0, 1 and 2 stand in a row at x 334, 667 and 1000.
    for (int type = 0; type < 3; ++type)
        shows->addChild(placed(new FishBlast(type), {334 + 333 * float(type), 375}));
    return withSea(shows);
}

const samples::Area kFishGuns{
    {"Cannon", ownCannon},   {"CannonLayer", cannons}, {"CannonLayer.waiting", emptySeats},
    {"FishBlast", blast},    {"FishCoinMulti", coins}, {"FishNet", nets},
    {"FishUserInfo", plate},
};

} // namespace
