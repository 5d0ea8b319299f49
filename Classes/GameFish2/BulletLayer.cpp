/*
 * Files each bullet under its seat and takes it out just before the dead node leaves its parent,
 * as the set's order reads its shot number.
 */
#include "GameFish2/BulletLayer.h"

#include "GameFish2/Bullet.h"

void BulletLayer::addBullet(Bullet* bullet, int seat)
{
    addChild(bullet);
    bullets[seat].insert(bullet);
}

void BulletLayer::killBullet(Bullet* bullet)
{
    bullet->die([this](Bullet* dead) { bullets[dead->seat].erase(dead); });
}

size_t BulletLayer::countOf(int seat) const
{
    const auto found = bullets.find(seat);
    return found == bullets.end() ? 0 : found->second.size();
}
