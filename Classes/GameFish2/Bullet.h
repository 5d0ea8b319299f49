/// One shot of the fishing room: it flies straight, bounces off the screen's edges and flies on until it hits a fish.
#pragma once

#include "GameFish2/FishSeatArt.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

namespace SrcBullet {
/// [VIP level][grade][variant]; the pictures point up.
extern const FishSeatArt::FamilyTable spBullets;
} // namespace SrcBullet

class Bullet : public velk::MyNode {
public:
    /// How long a dead bullet stays, counting against its seat's limit.
    static constexpr float kDeadSeconds = 3.0f;
    /// The bullet starts this much of its flight ahead of the cannon.
    static constexpr float kLeadSeconds = 0.05f;

    /// `angle` is degrees clockwise from straight up, as `Cannon::aim` gives it; `speed` is points per second.
    Bullet(engine::Vec2 position, float angle, int betLevel, int seat, int bet, float speed);

    /// Turns into the seat's net where it stands; `onEnd`, if set, hears of it just before it leaves its parent.
    void die(std::function<void(Bullet*)> onEnd);

    /// Points per second.
    engine::Vec2 velocity;
    int betLevel = 0;
    int seat = 0;
    /// The score staked by this shot.
    int bet = 0;
    /// Shot from the player's own seat.
    bool mine = false;
    bool alive = true;
    /// Of the player on the shooting seat when it shot; 0 for an empty seat.
    int vipLevel = 0;
    /// Counts the bullets of the process, in the order they were fired.
    const uint64_t shot = ++shotsFired;

private:
    static inline uint64_t shotsFired = 0;

    void fly(float seconds);
    void turnToVelocity();
};
