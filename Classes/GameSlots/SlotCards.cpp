/*
 * Loads a machine's animations once, at construction, and then serves them by symbol index. Every
 * file name is built from the set's prefix, a kind and the symbol's number, so the two machines
 * differ only in the constants they pass in. The still and grey pictures are only described here,
 * by name, when asked for.
 */
#include "GameSlots/SlotCards.h"

#include "velk_engine2dx/Kit.h"

namespace SrcSlotCards {
constexpr float kRollDelay = 0.05f;
constexpr size_t kRollFrames = 20;
constexpr float kStopDelay = 0.05f;
constexpr size_t kStopFrames = 4;
constexpr float kGlowDelay = 0.15f;
constexpr size_t kGlowFrames = 4;
constexpr float kActDelay = 0.15f;
constexpr size_t kActColumns = 10;
constexpr size_t kActRows = 2;
constexpr float kBorderDelay = 1.0f / 3;
constexpr size_t kBorderFrames = 3;

const SlotCardFiles kWaterMargin{"image_game_shuihu_card_", {0, 52, 154, 140}};
const SlotCardFiles kThreeBoard{"yzm_card_", {0, 52, 150, 140}};
} // namespace SrcSlotCards

using namespace SrcSlotCards;

SlotCards::SlotCards(const SlotCardFiles& files) : mFiles(files)
{
    const Animation strip =
        LoadAnimation(AnimationInfo{std::string(files.prefix) + "running.png", 1, kRollFrames, kRollDelay});
    for (int symbol = 0; symbol < Slot::kSymbolCount; ++symbol) {
        const auto at = size_t(symbol);
        mRoll[at] = strip;
        // Symbol 3 starts at frame 3 and shows frames 0 to 2 last, so neighbouring reels don't
        // turn in step. The strip must have at least as many frames as the symbol's index.
        std::ranges::rotate(mRoll[at].frames, mRoll[at].frames.begin() + symbol);
        mStop[at] = LoadAnimation(AnimationInfo{fileOf("stop_", symbol), 1, kStopFrames, kStopDelay});
        mGlow[at] = LoadAnimation(AnimationInfo{fileOf("shine_", symbol, "-2"), kGlowFrames, 1, kGlowDelay});
        mAct[at] = LoadAnimation(AnimationInfo{fileOf("act_", symbol), kActColumns, kActRows, kActDelay});
    }
    mBorder = LoadAnimation(AnimationInfo{std::string(files.prefix) + "border.png", kBorderFrames, 1, kBorderDelay});
}

std::string SlotCards::fileOf(const char* kind, int symbol, const char* suffix) const
{
    // Files count from 1, and the modulo sends the last index to 0.
    return std::string(mFiles.prefix) + kind + std::to_string((symbol + 1) % Slot::kSymbolCount) + suffix + ".png";
}

SpriteInfo SlotCards::still(int symbol) const
{
    return {fileOf("stop_", symbol), {}, Anchor::kMiddle, mFiles.still};
}

SpriteInfo SlotCards::grey(int symbol) const
{
    return {fileOf("grey_", symbol, "-2"), {}};
}

SHCards::SHCards() : SlotCards(kWaterMargin) {}
YZMCards::YZMCards() : SlotCards(kThreeBoard) {}
