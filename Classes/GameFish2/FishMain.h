/// The fishing room: the sea with its fish, the four cannons and their bullets, the room's buttons and the unlock
/// panel. The player aims and fires by touch, or by auto fire; hits of the player's bullets are settled by the server,
/// those of the robot players that the room simulates are settled here.
///
/// FishMain.cpp builds the room and runs the player's shooting, FishMainHits.cpp the hits and catches,
/// FishMainRobots.cpp the robot players.
#pragma once

#include "Data/Rooms.h"
#include "GameLayerBase.h"
#include "engine/Menu.h"
#include "engine/Touch.h"

#include <cstdint>

class BulletLayer;
class Bullet;
class ButtonCrate;
class Cannon;
class CannonLayer;
class FishKind;
class FishLayer;
struct res_fishing2_bet_info;
struct res_fishing_add_robot;
struct res_fishing_unlock_bet;

class FishMain : public GameLayerBase {
public:
    /// What the layer's children are drawn in.
    enum Z {
        kZBackground,
        kZFish,
        kZBullets,
        kZBlasts,
        kZLightning,
        kZCoins,
        kZScores,
        kZCannons,
        kZWinRings,
        kZBossWin,
        kZButtons,
    };

    /// Expects the fishing room's data to be set up for the room entered.
    FishMain();

    void showUnlockInfo();
    void beginShoot();
    void endShoot() { shooting = false; }
    void doAutoShoot();
    /// One bullet of that seat towards the target. Always true.
    bool onShoot(int seat, engine::Vec2 target);
    void unlockBet(int betIndex);
    void updateScore(int seat);
    /// Settles what is pending, then leaves the room.
    void leaveGame();

    void onSelfInfoChange() override;
    void onSelfScoreChange() override;
    void onCrateInfoChange() override;
    void onUpdateAvatarMark() override;
    void onGotItem(int itemId, int64_t count) override;
    /// The other seats are the room's own robots: other players' comings and goings do not reach them.
    void onOtherPlayerAction(int, uint32_t, int) override {}
    void onOtherPlayerScoreChange() override {}

    // Hits and catches

    void startHitCheck();
    void checkHit();
    void onHit(FishKind* fish, Bullet* bullet);
    void onFishKill(FishKind* fish, int seat, int64_t win, bool linked);
    void _showWinRing(int seat, int ringType, const std::string& name, int kind, uint64_t win);
    void startSync();

    // Robot players

    void startUserCheck();
    void joinUser();
    void beginOtherShoot();
    void endOtherShoot();
    void leaveUserAtPos(int seat, uint32_t uid);

    bool isAutoShoot() const { return autoShoot; }
    bool isFastShoot() const { return fastShoot; }
    bool isBlocked() const { return blocked; }
    int getPendingSyncs() const;
    FishLayer* getFishLayer() const { return fishLayer; }
    BulletLayer* getBulletLayer() const { return bulletLayer; }
    /// Where a win ring of that seat stands.
    static engine::Vec2 winRingCorner(int seat);

private:
    void buildBackground();
    void buildLayers();
    void buildButtons();
    void listenToTouches();
    void buildSideMenu();
    void buildBubbles();
    void reportFunnel(bool entering) const;

    void shootTick();
    void stopFiring();
    void onFastButton();
    void onAutoButton();
    void setAutoButton(bool on);
    void onUnlockTap();
    void onUnlocked(const res_fishing_unlock_bet& reply);
    void leaveTick();

    void onSyncReply(const res_fishing2_bet_info& reply);
    /// Whether a hit was waiting for the reply that could not be read.
    bool onUnreadableSync();
    /// Replaces the score with the server's own figure.
    void askServerScore();
    void settleBombCatch(FishKind* fish, const std::vector<unsigned>& links, int64_t bet);
    void checkNet();
    std::vector<unsigned> linkedFishOf(const FishKind& bomb, int bet, int64_t& value) const;

    void _onRobotJoined(const res_fishing_add_robot& reply);
    void joinTick();
    void robotShootTick(float dt);
    /// False when the tick is over for the seats after this one.
    bool driveRobot(int seat, Cannon& cannon, float dt);
    bool driveBurst(int seat, Cannon& cannon, float dt);
    bool driveIdle(Cannon& cannon, float dt);
    Cannon* myCannon() const;

    FishLayer* fishLayer = nullptr;
    BulletLayer* bulletLayer = nullptr;
    CannonLayer* cannonLayer = nullptr;
    bool shooting = false;
    engine::Vec2 aimPoint;
    ButtonCrate* crateButton = nullptr;
    engine::ImageItem* autoButton = nullptr;
    engine::ImageItem* fastButton = nullptr;
    bool fastShoot = false;
    bool autoShoot = false;
    CFishRoom roomCopy;
    bool blocked = false;
    /// Processor time, in seconds, of the first unanswered hit of a series, then of the last answer.
    double syncClock = 0;
    /// Game time since the last answer with no hit waiting.
    float quietSeconds = 0;
    engine::TouchListener* touchListener = nullptr;
};
