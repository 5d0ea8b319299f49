/*
 * Builds a seat's cannon and redraws it from the room's model. When the seat's uid changes,
 * updateOwner shows or hides the content and refreshes everything through _initCannon, _updateVip
 * and updateBet. Barrel and flash are picked by VIP level, grade and ownership, base and plate
 * without the grade, which is why they are redrawn by separate methods. To shoot, aim turns the
 * barrel and gives the clamped angle, and fire plays the recoil and flash on the pictures already
 * set.
 */
#include "GameFish2/Cannon.h"

#include "Audio.h"
#include "Data/CPlayerDetailInfo.h"
#include "Data/DataMng.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishUserInfo.h"
#include "shared/android/Random.h"
#include "velk_engine2dx/Kit.h"

#include <cmath>
#include <numbers>

namespace SrcCannon {
const FishSeatArt::FamilyTable spCannons = FishSeatArt::family("image_game_fish_cannon_v");
const FishSeatArt::FamilyTable spFires = FishSeatArt::family("image_game_fish_fire_fire");
// _updateVip indexes each pair with FishSeatArt::variant(mine), so the order of the two pictures
// matters.
const FishSeatArt::VariantTable spBases = [] {
    const FishSeatArt::LevelTable own = FishSeatArt::byGroup("image_game_fish_base_base_");
    const FishSeatArt::LevelTable others = FishSeatArt::byGroup("image_game_fish_base_bot_");
    FishSeatArt::VariantTable table;
    for (size_t level = 0; level < table.size(); ++level)
        table[level] = {own[level], others[level]};
    return table;
}();
const FishSeatArt::LevelTable spBets = FishSeatArt::byGroup("image_game_fish_base_bet_");
const SpriteInfo spWaiting{"image_game_fish_waiting.png"};
const SpriteInfo spLock{"fish_unlock_pop_lock.png", {0, 30}};
const SpriteInfo spArrow{"image_game_fish_arrow.png"};
const ButtonInfo3 btInc{"image_game_fish_base_inc.png", 2, {102, -20}};
const ButtonInfo3 btDec{"image_game_fish_base_dec.png", 2, {-100, -20}};
const LabelAtlasInfo lbBet{"image_num_num_13.png", '0', 10, {0, -28}};
} // namespace SrcCannon

namespace {

enum Z { kZBase = 0, kZButtons = 1, kZBarrel = 2, kZLock = 2, kZPlate = 3, kZBet = 4, kZFire = 5, kZUserInfo = 6 };

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
constexpr Vec2 kBarrelPivot{0.5f, 0.15f};
/// Below the flash's own bottom, so that the flash stands beyond the muzzle.
constexpr Vec2 kFirePivot{0.5f, -0.7f};
constexpr float kBetScale = 0.7f;
constexpr uint8_t kWaitingDim = 85;
constexpr float kRecoilSeconds = 0.08f;
constexpr float kRecoilScale = 0.9f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kUnlockBlinkSeconds = 2.0f;
constexpr int kUnlockBlinks = 6;

/// The shot's sound by VIP group.
std::string shotSound(int vipLevel)
{
    const int group = FishSeatArt::vipGroup(vipLevel);
    // Group 0 has a file name of its own; group 2, for example, plays sound_fish_v2cannon.mp3.
    return group == 0 ? "sound_fish_bullet.mp3" : "sound_fish_v" + std::to_string(group) + "cannon.mp3";
}

/// Keeps a bottom cannon's angle in its upper half of the sea, and a top cannon's in the lower half.
float clampAim(float angle, bool top)
{
    constexpr float margin = Cannon::kAimMargin;
    if (!top) {
        // aim passes angles from -90 to 270, with 180 straight down. A target below the horizontal
        // snaps to the nearer side: 200 is down to the left and gives -88, while 100 gives 88.
        if (angle < -90 + margin || angle > 180)
            return -90 + margin;
        return angle > 90 - margin ? 90 - margin : angle;
    }
    // The range allowed here is 92 to 268, and -92 is the same direction as 268. A target up to
    // the left, at -30, gives -92; one up to the right, at 30, gives 92.
    if (angle < 0 || angle > 270 - margin)
        return -90 - margin;
    return angle < 90 + margin ? 90 + margin : angle;
}

} // namespace

Cannon::Cannon(bool own, int seat) : mine(own), seat(seat)
{
    FishGameDataMng& room = *FishGameDataMng::Get();
    uid = room.getOtherUID(seat);
    if (mine) {
        // The player's own cannon needs no separate holder, as it has no waiting sign to show in
        // place of its parts.
        content = this;
        buildButtons();
    } else {
        content = addChild(new velk::MyNode);
        buildWaiting();
    }
    buildParts();
    if (isTop())
        mirrorForTop();
    // Has to exist before updateOwner and _initCannon run below, because both can write to it
    // through updateUserData.
    userInfo = content->addChild(new FishUserInfo(seat), kZUserInfo);

    if (mine) {
        uid = DataMng::Get()->self->uid;
    } else {
        // Starts from the state of an empty seat: updateOwner then does its full work if somebody
        // sits here, and returns at once if nobody does.
        uid = 0;
        content->setVisible(false);
        lockSprite->setVisible(false);
        updateOwner();
    }
    _initCannon();
    if (room.getUser(seat).player) {
        _updateVip();
        updateBet();
    }
}

// Building

void Cannon::buildWaiting()
{
    waitingSprite = addChild(LoadSprite(SrcCannon::spWaiting));
    waitingSprite->setY(isTop() ? 19 : -10);
    waitingSprite->run(forever(sequence(fadeTo(1.0f, 255), fadeTo(1.0f, kWaitingDim))));
}

void Cannon::buildButtons()
{
    Menu* menu = content->addChild(CreateMenu(), kZButtons);
    FishGameDataMng& room = *FishGameDataMng::Get();
    ImageItem* up = menu->addChild(LoadButton(SrcCannon::btInc));
    up->setCallback([this, &room] {
        room.useNextBet();
        updateBet();
    });
    ImageItem* down = menu->addChild(LoadButton(SrcCannon::btDec));
    down->setCallback([this, &room] {
        room.usePrevBet();
        updateBet();
    });
}

void Cannon::buildParts()
{
    betLabel = content->addChild(LoadLabel(SrcCannon::lbBet, "8"), kZBet);
    betLabel->setScale(kBetScale);
    baseSprite = content->addChild(new Sprite, kZBase);
    betPlate = content->addChild(new Sprite, kZPlate);
    barrel = content->addChild(new Sprite, kZBarrel);
    barrel->setAnchor(kBarrelPivot);
    fireSprite = content->addChild(new Sprite, kZFire);
    fireSprite->setAnchor(kFirePivot);
    // Unseen until fire fades it in.
    fireSprite->setOpacity(0);
    lockSprite = content->addChild(LoadSprite(SrcCannon::spLock), kZLock);
}

void Cannon::mirrorForTop()
{
    baseSprite->setRotation(180);
    baseSprite->setPosition({0, 8});
    betPlate->setY(7);
    betPlate->setRotation(180);
    betLabel->setY(35);
    // Points the barrel down until the first shot is aimed. The angles aim sets are absolute, so
    // this turn is replaced and not added to.
    barrel->setRotation(180);
    lockSprite->setY(-30);
}

// The seat's player

void Cannon::updateOwner()
{
    const uint32_t seated = FishGameDataMng::Get()->getOtherUID(seat);
    // Without this check each call would go on to updateBet, which draws a new bet for a robot
    // even though the player is the same.
    if (seated == uid)
        return;
    uid = seated;
    content->setVisible(uid != 0);
    if (waitingSprite)
        waitingSprite->setVisible(uid == 0);
    // The newcomer must not go on with the shooting state of whoever sat here before.
    if (uid != 0)
        shootState.reset();
    _initCannon();
    _updateVip();
    updateBet();
    if (uid != 0)
        updateUserData(true, true);
}

void Cannon::updateUserData(bool info, bool score)
{
    if (uid == 0)
        return;
    if (info)
        userInfo->updateInfo();
    if (score)
        userInfo->updateScore();
}

// Pictures

void Cannon::_initCannon()
{
    const FishGameUser& user = FishGameDataMng::Get()->getUser(seat);
    if (!user.player)
        return;
    vipLevel = FishSeatArt::vipRow(user.player->vipLevel);
    // With the grade stored here, _setCannonType finds it unchanged in a following updateBet and
    // doesn't load the same pictures again.
    betLevel = FishSeatArt::gradeColumn(user.betLevel);
    ResetSprite(barrel, FishSeatArt::pick(SrcCannon::spCannons, vipLevel, betLevel, mine));
    ResetSprite(fireSprite, FishSeatArt::pick(SrcCannon::spFires, vipLevel, betLevel, mine));
    if (uid != 0)
        updateUserData(true, true);
}

void Cannon::_updateVip()
{
    const FishGameUser& user = FishGameDataMng::Get()->getUser(seat);
    if (!user.player)
        return;
    vipLevel = FishSeatArt::vipRow(user.player->vipLevel);
    ResetSprite(baseSprite, SrcCannon::spBases[size_t(vipLevel)][size_t(FishSeatArt::variant(mine))]);
    ResetSprite(betPlate, SrcCannon::spBets[size_t(vipLevel)]);
}

void Cannon::updateCannon()
{
    _initCannon();
    _updateVip();
}

// The bet

void Cannon::updateBet()
{
    FishGameDataMng& room = *FishGameDataMng::Get();
    if (mine) {
        _setCannonValue(int(room.getSelf().bet));
        _setCannonType(room.getSelf().betLevel);
        lockSprite->setVisible(!room.isMyBetUnlocked());
        return;
    }
    FishGameUser& user = room.getUser(seat);
    if (!user.player)
        return;
    // Every call that gets this far draws a new bet, so call it for a robot only when its bet
    // should change.
    const int count = room.getBetIndexLimit();
    const int index = int(Zorv::GetRandom()->nextBelow(uint32_t(count)));
    user.updateBet(index, room.getBetForIndex(index), count);
    _setCannonValue(int(user.bet));
    _setCannonType(user.betLevel);
}

void Cannon::_setCannonValue(int value)
{
    // shownBet starts at 0, so the first bet other than 0 replaces the label's initial 8. On the
    // player's own cannon a change also plays the sound, and a repeated value stays silent.
    if (value == shownBet)
        return;
    shownBet = value;
    betLabel->setText(std::to_string(value));
    if (mine)
        Audio::getInstance()->play("sound_fish_cannonChange.mp3");
}

void Cannon::_setCannonType(int grade)
{
    // Capped before the comparison, so that a grade beyond the last picture counts as the last one
    // and causes no redraw when that is already shown.
    grade = std::min(grade, FishSeatArt::kGrades - 1);
    const FishGameUser& user = FishGameDataMng::Get()->getUser(seat);
    if (grade == betLevel || !user.player)
        return;
    vipLevel = FishSeatArt::vipRow(user.player->vipLevel);
    betLevel = grade;
    ResetSprite(barrel, FishSeatArt::pick(SrcCannon::spCannons, vipLevel, betLevel, mine));
    ResetSprite(fireSprite, FishSeatArt::pick(SrcCannon::spFires, vipLevel, betLevel, mine));
}

// Shooting

float Cannon::aim(Vec2 target)
{
    const Vec2 from = position();
    // The target must be in the space of the cannon's parent, like position(). A point level with
    // the cannon on its left has an atan2 of 180 degrees, so raw is -180 + 90 = -90, which becomes
    // -88 at a bottom seat.
    const float raw = std::atan2(target.y - from.y, target.x - from.x) * -kDegreesPerRadian + 90;
    const float angle = clampAim(raw, isTop());
    barrel->setRotation(angle);
    fireSprite->setRotation(angle);
    return angle;
}

void Cannon::fire()
{
    if (mine)
        Audio::getInstance()->play(shotSound(vipLevel));
    // A quick second shot may cut off the first recoil. Both scales are absolute, so the barrel
    // still ends at full size.
    barrel->stopAllActions();
    barrel->run(sequence(scaleTo(kRecoilSeconds, kRecoilScale), scaleTo(kRecoilSeconds, 1)));
    fireSprite->stopAllActions();
    // A flash cut off halfway starts again from nothing.
    fireSprite->setOpacity(0);
    fireSprite->run(sequence(fadeTo(kFlashSeconds, 255), fadeTo(kFlashSeconds, 0)));
}

void Cannon::unlockBet()
{
    // updateBet may have hidden the mark already, so it is shown for the blinking and hidden again
    // at the end.
    lockSprite->setVisible(true);
    lockSprite->run(sequence(blink(kUnlockBlinkSeconds, kUnlockBlinks), hide()));
}
