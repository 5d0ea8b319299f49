/*
 * Flies a shot and later turns it into a net. The constructor reads the VIP level of the seat's
 * player, picks the picture by it and starts a timer that moves the node and mirrors its velocity
 * at the screen's edges. Dying stops that timer, swaps the picture for a net and removes the node
 * after kDeadSeconds.
 */
#include "GameFish2/Bullet.h"

#include "Config/DesignScreen.h"
#include "GameFish2/FishGameDataMng.h"
#include "GameFish2/FishNet.h"
#include "velk_engine2dx/Kit.h"

#include <cmath>
#include <numbers>

namespace SrcBullet {
const FishSeatArt::FamilyTable spBullets = FishSeatArt::family("image_game_fish_bullet_b");
} // namespace SrcBullet

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// Degrees clockwise from straight up.
float angleOf(Vec2 velocity)
{
    // atan2 counts counter-clockwise from the right, hence the flipped sign and the 90: (0, 1)
    // gives -90 + 90 = 0, and (1, 0) gives 90.
    return std::atan2(velocity.y, velocity.x) / -kRadiansPerDegree + 90;
}

} // namespace

Bullet::Bullet(Vec2 position, float angle, int betLevel, int seat, int bet, float speed)
    : betLevel(betLevel), seat(seat), bet(bet)
{
    FishGameDataMng& room = *FishGameDataMng::Get();
    mine = seat == room.getMyCanIdx();
    const float radians = (90 - angle) * kRadiansPerDegree;
    velocity = Vec2(std::cos(radians), std::sin(radians)) * speed;
    if (const auto& player = room.getUser(seat).player)
        vipLevel = FishSeatArt::vipRow(player->vipLevel);

    Sprite* sprite = addChild(LoadSprite(FishSeatArt::pick(SrcBullet::spBullets, vipLevel, betLevel, mine)));
    setSize(sprite->size());
    sprite->setPosition(Vec2(size().width, size().height) / 2.0f);
    setAnchor(Anchor::kMiddle);

    setPosition(position + velocity * kLeadSeconds);
    turnToVelocity();
    schedule("Update", 0, [this](float seconds) { fly(seconds); });
}

void Bullet::fly(float seconds)
{
    Vec2 at = position() + velocity * seconds;
    setPosition(at);
    bool turned = false;
    // The velocity's sign is tested too, so that a bullet still outside after its bounce isn't
    // turned outward again.
    if ((at.x < 0 && velocity.x < 0) || (at.x > ccex::P::width() && velocity.x > 0)) {
        velocity.x = -velocity.x;
        turned = true;
    }
    if ((at.y < 0 && velocity.y < 0) || (at.y > ccex::P::height() && velocity.y > 0)) {
        velocity.y = -velocity.y;
        turned = true;
    }
    if (turned)
        turnToVelocity();
}

void Bullet::turnToVelocity()
{
    setRotation(angleOf(velocity));
}

void Bullet::die(std::function<void(Bullet*)> onEnd)
{
    alive = false;
    removeAllChildren();
    cancelTimer("Update");
    // The net is a child and would otherwise stand at the bullet's angle.
    setRotation(0);
    addChild(new FishNet(vipLevel, betLevel, mine))->setPosition(Vec2(size().width, size().height) / 2.0f);
    scheduleOnce("End", kDeadSeconds, [this, onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd(this);
        removeFromParent();
    });
}
