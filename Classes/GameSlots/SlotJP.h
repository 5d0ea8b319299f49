/// The jackpot layer over a slot's reels: the room's three pools, the rockets that each spin and the room's other
/// players fire at them, and the drop of a pool that somebody won, which a popup then announces. Wins are shown one
/// at a time, in the order that they came; the next waits until the popup of the last is dismissed.
///
/// In the last-jackpot mode of the water margin's special room only the big pool shows, and no wins are worked.
#pragma once

#include "GameSlots/SlotJPLook.h"
#include "velk_engine2dx/BaseNodes.h"

class SlotJPLabel;
struct SlotPoolsBody;
struct SlotJackpotWinBody;

class SlotJP : public velk::MyLayer {
public:
    enum ZOrder : int { kPopupZ = 10 };
    /// Where the rockets of the player's own spins start: the start button.
    static constexpr engine::Vec2 kSelfShotFrom{1182, 67};

    SlotJP(const SlotJPLook& look, bool lastJP);

    static void ShowJPRules(const SlotJPLook& look, bool force);

    void updateJP();
    void updateBigJPScore(int64_t value);
    void updateLitJPScore(int64_t first, int64_t second);
    /// Shows only the big pool, enlarged, from now on.
    void _setLastJP();
    void beginCheck();
    void beginOtherShoot();
    void endCheck();
    void endOtherShoot();
    void selfShoot(std::function<void()> onLanded);
    void otherShoot(int pool, int vipLevel, bool sound, std::function<void()> onDone);
    void drop(int pool, int64_t amount, std::function<void()> onDone);
    /// Holds the pool's label out of the updates, showing the amount, or with `exact` false the amount and the pool.
    void _lockJP(int pool, int64_t amount, bool exact);
    /// The explosion of the drop.
    void _dropJP(int pool, std::function<void()> onDone);
    void resumeJPShow();

    /// Runs when a win has changed what the player list shows.
    void setOnUsersChanged(std::function<void()> callback) { mOnUsersChanged = std::move(callback); }

    SlotJPLabel* label(int pool) const { return mLabels.at(size_t(pool)); }
    const SlotJPLook& look() const { return mLook; }
    int dropIndex() const { return mDropIndex; }
    bool selfShooting() const { return mSelfShooting; }

protected:
    void onEnterFinished() override;
    void onExitStarted() override;

private:
    void onPools(int messageId, const SlotPoolsBody& pools);
    void onWin(const SlotJackpotWinBody& win);
    void check();
    void otherShootTick();
    void showWin(uint32_t uid, int pool, int64_t amount);
    void popUp(uint32_t uid, int pool, int64_t amount);

    const SlotJPLook& mLook;
    std::array<SlotJPLabel*, 3> mLabels{};
    int mDropIndex = -1;
    bool mSelfShooting = true;
    bool mLastJP;
    std::function<void()> mOnUsersChanged;
};

extern const SlotJPLook kSHJPLook;
extern const SlotJPLook kYZMJPLook;

class SHJP : public SlotJP {
public:
    explicit SHJP(bool lastJP);
};

class YZMJP : public SlotJP {
public:
    YZMJP();
};
