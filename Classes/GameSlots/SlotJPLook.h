/// What the jackpot layers, popups, player lists and reward cards of the two slot machines differ in: their
/// pictures, sounds, texts, rules tip setting and the messages that carry their pools and wins.
#pragma once

#include "engine/Node.h"

#include <array>
#include <functional>

class SlotData;
struct SlotPoolsBody;
struct SlotJackpotWinBody;
struct SlotRewardBody;

class SlotJPLabel;
class SlotJPBullet;

struct SlotJPLook {
    static constexpr int kRocketImages = 6;

    const char* bigPool;
    const char* smallPool;
    const char* crack;
    /// By VIP level: level 0, then two levels a picture.
    std::array<const char*, kRocketImages> rockets;
    /// Four columns by two rows.
    const char* boom;
    const char* rocketSound;
    const char* boomSound;
    const char* cannonSound;

    // The popups.
    const char* star;
    const char* congratulations;
    const char* bigPoolName;
    const char* smallPoolName;
    const char* amountStrip;
    const char* ownHead;
    const char* otherHead;

    // The player list's reward cards.
    std::array<const char*, 2> rewardBackgrounds;
    /// Numbered from 1 to 6.
    const char* winEmblemPrefix;
    const char* winRibbon;
    /// By full-board kind.
    std::array<const char*, 12> fullBoardKeys;
    /// The text key of the last room's name, where the player can enter that room; the others go by their level.
    const char* lastRoomName = nullptr;

    /// The machine's own pool labels and rockets.
    SlotJPLabel* (*makeLabel)(int pool, engine::Vec2 home, std::function<void()> onRules);
    SlotJPBullet* (*makeBullet)(int vipLevel, float scale, bool sound, SlotJPLabel* target);

    SlotData& (*model)();
    /// The tip is left out once the player has said so.
    int64_t (*tipsDismissed)();
    void (*dismissTips)();
    /// Hears the machine's pools and wins until `stopKeeping` is called. A win whose amount is spoilt is left out;
    /// the pools come with their message's id, for each to pass the same guard.
    void (*keepPools)(engine::Node* owner, std::function<void(int messageId, const SlotPoolsBody&)> onPools,
                      std::function<void(const SlotJackpotWinBody&)> onWin);
    void (*stopKeeping)();
    /// Hears the big wins of the room's players; one whose amount is spoilt is left out.
    void (*keepRewards)(engine::Node* owner, std::function<void(const SlotRewardBody&)> onReward);
    void (*stopKeepingRewards)();
};
