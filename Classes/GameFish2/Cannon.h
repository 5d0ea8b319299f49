/// A seat's cannon: base, turning barrel, muzzle flash, bet plate, lock mark and the seat's player plate. The player's
/// own cannon also has the buttons that step the bet; an empty seat shows only a pulsing waiting sign.
#pragma once

#include "GameFish2/FishSeatArt.h"
#include "GameFish2/FishShootState.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

class FishUserInfo;

namespace SrcCannon {
/// Barrels and flashes, [VIP level][grade][variant]; they point up.
extern const FishSeatArt::FamilyTable spCannons;
extern const FishSeatArt::FamilyTable spFires;
/// [VIP level][variant].
extern const FishSeatArt::VariantTable spBases;
/// By VIP level.
extern const FishSeatArt::LevelTable spBets;
extern const velk::engine2d_helper::SpriteInfo spWaiting;
extern const velk::engine2d_helper::SpriteInfo spLock;
extern const velk::engine2d_helper::SpriteInfo spArrow;
extern const velk::engine2d_helper::ButtonInfo3 btInc;
extern const velk::engine2d_helper::ButtonInfo3 btDec;
extern const velk::engine2d_helper::LabelAtlasInfo lbBet;
} // namespace SrcCannon

class Cannon : public velk::MyNode {
public:
    /// The angles a cannon may aim at stop this far short of the horizontal.
    static constexpr float kAimMargin = 2;

    Cannon(bool own, int seat);

    /// Follows a robot that joined or left the seat.
    void updateOwner();
    /// Reads the seat's VIP level and grade again and redraws every picture.
    void updateCannon();
    /// Shows the seat's bet; a robot's seat first draws a new one.
    void updateBet();
    /// Turns barrel and flash toward the point, kept inside the seat's half of the sea, and returns the angle:
    /// degrees clockwise from straight up.
    float aim(engine::Vec2 target);
    void fire();
    /// Blinks the lock mark: a bet was unlocked.
    void unlockBet();
    void updateUserData(bool info, bool score);

    bool isMine() const { return mine; }
    FishShootState& getShootState() { return shootState; }
    FishUserInfo* getUserInfo() const { return userInfo; }

private:
    void buildWaiting();
    void buildButtons();
    void buildParts();
    void mirrorForTop();

    void _initCannon();
    void _updateVip();
    void _setCannonValue(int value);
    void _setCannonType(int grade);
    bool isTop() const { return seat >= 2; }

    bool mine = false;
    int seat = 0;
    int betLevel = -1;
    int shownBet = 0;
    int vipLevel = 0;
    engine::Sprite* waitingSprite = nullptr;
    /// Holds every part but the waiting sign, so that a robot's cannon hides whole while its seat is empty.
    engine::Node* content = nullptr;
    engine::Sprite* barrel = nullptr;
    engine::Sprite* lockSprite = nullptr;
    engine::StripLabel* betLabel = nullptr;
    FishUserInfo* userInfo = nullptr;
    uint32_t uid = 0;
    FishShootState shootState;
    engine::Sprite* baseSprite = nullptr;
    engine::Sprite* betPlate = nullptr;
    engine::Sprite* fireSprite = nullptr;
};
