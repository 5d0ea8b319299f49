/// A slot's jackpot pool: it grows with every bet and falls due at a drawn threshold.
#pragma once

#include "Rules/Draw.h"

#include <cstdint>

namespace Slot {

class Pool {
public:
    double pool() const { return mPool; }
    double threshold() const { return mThreshold; }

protected:
    explicit Pool(velk::Random& random) : mRandom(random) {}

    /// A start of 0 draws one between base x scale and twice that.
    void open(int64_t base, int64_t scale, double start);
    void feed(int64_t bet, float damping = 1);
    bool isDue() const { return mPool >= mThreshold; }
    bool drawPasses(float chance) { return mRandom.nextFloat() <= chance; }
    /// Takes the share out of the pool, and draws the next threshold.
    int64_t payOut(double share);

private:
    void drawThreshold();

    velk::Random& mRandom;
    double mPool = 0;
    double mThreshold = 0;
    int64_t mBase = 0;
    int64_t mScale = 0;
};

class BigPool : public Pool {
public:
    explicit BigPool(velk::Random& random = CasinoRandom) : Pool(random) {}

    void init(int64_t base, int64_t scale, double start) { open(base, scale, start); }
    /// Pays a quarter of the pool.
    int64_t collect() { return payOut(0.25); }
};

class SmallPool : public Pool {
public:
    explicit SmallPool(velk::Random& random = CasinoRandom) : Pool(random) {}

    /// Only the three-board slot reads the mode.
    void init(int64_t base, int32_t mode, int64_t scale, double start);
    /// Pays half of the pool.
    int64_t collect() { return payOut(0.5); }

protected:
    int32_t mode() const { return mMode; }

private:
    int32_t mMode = 0;
};

} // namespace Slot
