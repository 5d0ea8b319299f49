/// All bullets of the fishing room, grouped by the seat that shot them, for the hit test and each seat's limit.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

#include "GameFish2/Bullet.h"

#include <map>
#include <set>

class BulletLayer : public velk::MyLayer {
public:
    /// In the order of firing, so that the hit test walks the bullets alike on every run.
    struct ByShot {
        bool operator()(const Bullet* a, const Bullet* b) const { return a->shot < b->shot; }
    };
    using BulletSet = std::set<Bullet*, ByShot>;

    void addBullet(Bullet* bullet, int seat);
    /// The bullet turns into its net, and leaves its seat's set when it is gone.
    void killBullet(Bullet* bullet);

    /// Alive and dying alike: a dead bullet counts for its seat until it is gone.
    size_t countOf(int seat) const;

    /// By seat; a missing or empty entry means none. The sets do not own.
    std::map<int, BulletSet> bullets;
};
