/// The table of fish kinds, read once from "fish.csv": what each kind pays, how it schools and swims, what its death
/// shows, how often it comes and how big it is, with its swimming and dying animations.
#pragma once

#include "velk/RandomLFSR.h"
#include "velk_engine2dx/Descriptors.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Src {
/// The swimming sheet of every kind: the kind number goes into the image name, and the sheet's columns are its
/// frames, one row of them.
extern const velk::engine2d_helper::AnimationInfo fishAni;
/// `fishAni` filled in for one kind.
velk::engine2d_helper::AnimationInfo fishAniOf(int kind, size_t frames);
} // namespace Src

class FishData {
public:
    /// One row of the table. A kind is its row's position, which its first cell repeats.
    struct Data {
        int id = 0;
        /// Shown by the win ring and the help dialog: the text table's entry of the table's name, where it has one.
        std::string name;
        /// A kill pays this multiple of the bet, plus a draw below `payRange` when that is 2 or more.
        int payBase = 0;
        int payRange = 0;
        /// Fish per spawned group, plus 0 to `groupExtra` more; at most 6.
        int groupBase = 0;
        int groupExtra = 0;
        /// 1 a cubic curve, 2 a five-point curve, anything else a quadratic one.
        int pathType = 0;
        /// Frames of the swimming sheet, 0 for the fallback animation.
        int swimFrames = 0;
        /// Frames of the dying sheet; 0 reuses the swimming animation.
        int dieFrames = 0;
        /// The speed is drawn from `speedMin` to `speedMax` - 1.
        int speedMin = 0;
        int speedMax = 0;
        /// Silver coins fly only when there are no gold ones.
        int silverCoins = 0;
        int goldCoins = 0;
        /// 0 no blast; 1 to 3 the blast of that ray art, less one.
        int blastType = 0;
        /// 0 none; otherwise the kind of win ring for a kill.
        int winRing = 0;
        /// Spawn weight.
        int weight = 0;
        /// Frames per second of both animations; 0 keeps the defaults.
        int fps = 0;
        /// Most fish of this kind alive at once.
        int maxAlive = 0;
        /// In points: hit margin, shadow offset, path margin, follow distance and school spacing.
        float size = 0;
    };

    static constexpr size_t kCellCount = 19;
    static constexpr const char* kHeaderCell = "ID";

    /// Built on the first call. A table that fails to load is read again by the next call.
    static FishData* GetShared();

    /// Parses a whole table. A row of any width but 19 cells throws `velk::Exception`.
    explicit FishData(std::string_view csv);

    /// Null for a kind outside the table.
    const Data* getInfo(int kind) const;
    int getKindCount() const { return int(items.size()); }

    const std::vector<velk::engine2d_helper::AnimationInfo>& getNormalAnis() const { return normalAnis; }
    const std::vector<velk::engine2d_helper::AnimationInfo>& getDyingAnis() const { return dyingAnis; }

    /// A kind drawn by spawn weight; kinds of weight 0 never come. 0 for a table whose weights add up to less than 2.
    int nextType() const;
    int nextType(velk::Random& random) const;

    /// Builds both animation lists, one entry per row. Called once, at the end of the constructor.
    void loadSrc();

    /// The animation of a kind without a sheet of its own.
    static velk::engine2d_helper::AnimationInfo fallbackAnimation(float delay);

private:
    std::vector<velk::engine2d_helper::AnimationInfo> normalAnis;
    std::vector<velk::engine2d_helper::AnimationInfo> dyingAnis;
    std::vector<Data> items;
    /// Running sums of the weights; a table without rows holds the single value 0.
    std::vector<int32_t> weights;
};
