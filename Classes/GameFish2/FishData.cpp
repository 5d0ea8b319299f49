/*
 * Turns the text of the fish table into rows, running weight sums and two animation lists, where a
 * kind is simply a row's position. The constructor fixes the order: rows are parsed first, the
 * weights are summed from them, and loadSrc then builds the animations from the same rows. Lookups
 * and weighted draws afterwards only read these lists.
 */
#include "GameFish2/FishData.h"

#include "Config/TextMng.h"
#include "shared/android/Files.h"
#include "shared/android/Random.h"
#include "velk/Convert.h"
#include "velk/Exception.h"
#include "velk/Format.h"
#include "velk/Log.h"
#include "velk/SimpleCSV.h"

using velk::engine2d_helper::AnimationInfo;

namespace {

constexpr const char* kTableName = "fish.csv";
constexpr const char* kSecondPlace = "text/fish.csv";
constexpr const char* kDyingSheet = "image_game_fish_kind_dfish_%d.png";
constexpr size_t kFallbackFrames = 6;
constexpr float kSwimDelay = 0.05f;
constexpr float kDyingDelay = 1.0f / 12;
constexpr float kFallbackDelay = 0.05f;

std::unique_ptr<FishData> sShared;

/// The table names its kinds once for every language; the text table holds each name in the player's.
std::string shownName(const std::string& name)
{
    const std::string* text = TextMng::getShared()->find(name);
    return text ? *text : name;
}

FishData::Data rowOf(const velk::SimpleCSV::Row& cells)
{
    // Cells are taken by position, so the order below must match both the table's columns and the
    // fields of Data. The constructor has checked the width by then, which keeps index 18 in
    // range.
    const auto whole = [&](size_t i) { return velk::StringToNumber<int>(cells[i]); };
    return {whole(0),
            shownName(cells[1]),
            whole(2),
            whole(3),
            whole(4),
            whole(5),
            whole(6),
            whole(7),
            whole(8),
            whole(9),
            whole(10),
            whole(11),
            whole(12),
            whole(13),
            whole(14),
            whole(15),
            whole(16),
            whole(17),
            velk::StringToNumber<float>(cells[18])};
}

AnimationInfo sheetOf(const char* pattern, int kind, int frames, float delay)
{
    AnimationInfo info;
    info.image = velk::format(pattern, kind);
    info.columns = size_t(frames);
    info.rows = 1;
    info.delay = delay;
    return info;
}

} // namespace

namespace Src {
const AnimationInfo fishAni{"image_game_fish_kind_fish_%d.png", 0, 1, 1.0f / 24};

AnimationInfo fishAniOf(int kind, size_t frames)
{
    AnimationInfo info = fishAni;
    info.image = velk::format(fishAni.image.c_str(), kind);
    info.columns = frames;
    return info;
}
} // namespace Src

FishData* FishData::GetShared()
{
    if (!sShared) {
        std::string text = Zorv::GetDataOfRes(kTableName);
        if (text.empty())
            text = Zorv::GetDataOfRes(kSecondPlace);
        // When the constructor throws, the assignment never happens and sShared stays empty, which
        // is why the next call tries again.
        sShared = std::make_unique<FishData>(text);
    }
    return sShared.get();
}

FishData::FishData(std::string_view csv)
{
    velk::SimpleCSV table;
    // A failed import is only logged; the rows that the table holds are still used.
    if (!table.importFromString(csv))
        velk::Log::Error(velk::kErrorTag, "%s: a malformed row ends the table", kTableName);
    for (const auto& cells : table.getRows()) {
        // The width is tested before the first cell is read, so an empty row is never indexed. The
        // header row must have the full width too.
        if (cells.size() != kCellCount) {
            velk::Log::Error(velk::kErrorTag, "%s: a row of %zu cells after %zu kinds", kTableName, cells.size(),
                             items.size());
            throw velk::Exception("");
        }
        // A skipped header adds no item, so the first data row is kind 0.
        if (cells[0] == kHeaderCell)
            continue;
        items.push_back(rowOf(cells));
    }
    int32_t sum = 0;
    // Weights 5, 0 and 10 become the sums 5, 5 and 15.
    for (const Data& row : items)
        weights.push_back(sum += row.weight);
    // Keeps weights.back() in nextType valid when the table has no rows.
    if (weights.empty())
        weights.push_back(0);
    loadSrc();
}

const FishData::Data* FishData::getInfo(int kind) const
{
    return kind >= 0 && kind < int(items.size()) ? &items[size_t(kind)] : nullptr;
}

AnimationInfo FishData::fallbackAnimation(float delay)
{
    AnimationInfo info = Src::fishAniOf(0, kFallbackFrames);
    info.delay = delay;
    return info;
}

void FishData::loadSrc()
{
    normalAnis.clear();
    dyingAnis.clear();
    // Each pass adds exactly one entry to both lists, which keeps them aligned with items.
    for (size_t k = 0; k < items.size(); ++k) {
        const Data& row = items[k];
        const int kind = int(k);
        if (row.swimFrames == 0) {
            normalAnis.push_back(fallbackAnimation(kFallbackDelay));
            dyingAnis.push_back(normalAnis.back());
            continue;
        }
        // An fps of 20 gives 0.05 seconds a frame; the test for 0 also avoids a division by zero.
        const auto delay = [&](float standard) { return row.fps != 0 ? 1.0f / float(row.fps) : standard; };
        AnimationInfo swim = Src::fishAniOf(kind, size_t(row.swimFrames));
        swim.delay = delay(kSwimDelay);
        normalAnis.push_back(swim);
        if (row.dieFrames == 0)
            dyingAnis.push_back(normalAnis.back());
        else
            dyingAnis.push_back(sheetOf(kDyingSheet, kind, row.dieFrames, delay(kDyingDelay)));
    }
}

int FishData::nextType() const
{
    return nextType(*Zorv::GetRandom());
}

int FishData::nextType(velk::Random& random) const
{
    const int32_t total = weights.back();
    // With the sums 5, 5 and 15, r runs from 0 to 14: 0 to 4 pick kind 0 and 5 to 14 pick kind 2.
    // Kind 1 repeats the sum before it, so the strict comparison below passes it over.
    const int32_t r = total >= 2 ? int32_t(random.next() % uint32_t(total)) : 0;
    for (size_t k = 0; k < weights.size(); ++k)
        if (weights[k] > r)
            return int(k);
    return 0;
}
