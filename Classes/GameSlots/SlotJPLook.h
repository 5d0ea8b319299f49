/// What the jackpot layers and popups of the two slot machines differ in: their pictures, sounds, rules tip setting
/// and the messages that carry their pools.
#pragma once

#include "engine/Node.h"

#include <array>
#include <functional>

class SlotData;
struct SlotPoolsBody;
struct SlotJackpotWinBody;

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

    SlotData& (*model)();
    /// The tip is left out once the player has said so.
    int64_t (*tipsDismissed)();
    void (*dismissTips)();
    /// Hears the machine's pools and wins until `stopKeeping` is called.
    void (*keepPools)(engine::Node* owner, std::function<void(const SlotPoolsBody&)> onPools,
                      std::function<void(const SlotJackpotWinBody&)> onWin);
    void (*stopKeeping)();
};
