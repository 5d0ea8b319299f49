/// The curtain of two flags that closes over a slot's screen, or opens away from it, on the way into and out of the
/// bonus game.
#pragma once

#include "GameSlots/SlotShowLook.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>

class SlotBonusFlag : public velk::MyLayer {
public:
    static constexpr float kOpenSeconds = 1;
    static constexpr float kCloseSeconds = 0.5f;

    explicit SlotBonusFlag(const SlotShowLook& look);

    /// Each call replaces the callback of the one before.
    void open(std::function<void()> done);
    void close(std::function<void()> done);

private:
    void finish(std::string_view timer, float seconds);

    const SlotCurtainLook& mLook;
    engine::Sprite* mLeft;
    engine::Sprite* mRight;
    std::function<void()> mDone;
};

/// The two-second card that announces the bonus game.
class SlotBonusDragon : public velk::MyLayer {
public:
    SlotBonusDragon(const SlotShowLook& look, std::function<void()> onEnd);
};

class SHBonusFlag : public SlotBonusFlag {
public:
    SHBonusFlag();
};

class YZMBonusFlag : public SlotBonusFlag {
public:
    YZMBonusFlag();
};

class SHBonusDragon : public SlotBonusDragon {
public:
    explicit SHBonusDragon(std::function<void()> onEnd);
};

class YZMBonusDragon : public SlotBonusDragon {
public:
    explicit YZMBonusDragon(std::function<void()> onEnd);
};
