/*
 * Keeps a pile of chip sprites in step with a target count, and the amount a fixed gap above it.
 * Both updates record the target; one then adds or removes chips in a loop, while the other leaves
 * that to a timer that moves the pile one chip a tick until its height equals the target. Height
 * and target can therefore differ while that timer runs. A second timer sends glints up whatever
 * pile stands at that moment.
 */
#include "GameRound/GSBetedInfoNode.h"

#include "GameRound/GSBetedEffect.h"
#include "Part/ActiveNumber.h"
#include "velk_engine2dx/Kit.h"

namespace SrcGSBetedInfoNode {
const LabelSystemInfo lbAmount{20, {255, 255, 255, 255}, {}, Anchor::kMiddle};
const SpriteInfo spChip{"image_gs_bet_bg_coin.png", {}, Anchor::kBottom};
/// Raised over other pictures, the amount needs a dark rim to read on light ones.
constexpr Color kRaisedRim{40, 20, 60, 255};
constexpr float kRaisedRimWidth = 2;

constexpr const char* kHeightTimer = "HeightChange";
constexpr const char* kEffectTimer = "Effect";
constexpr float kHeightInterval = 0.05f;
constexpr float kEffectInterval = 0.5f;
constexpr float kShortestRoll = 1.0f;
/// A lower pile does not glitter.
constexpr size_t kGlitterHeight = 4;
} // namespace SrcGSBetedInfoNode

using namespace SrcGSBetedInfoNode;

GSBetedInfoNode::GSBetedInfoNode(uint64_t chipCount, int64_t amount)
    : mCount(chipCount), mAmount(amount), mLabel(new ActiveNumber(lbAmount, amount, 0))
{
    mLabel->enableShort(true);
    mLabel->setNumber(amount, false);
    addChild(mLabel.get());
    for (uint64_t i = 0; i < chipCount; ++i)
        addChip();
    _updatePosition();
}

void GSBetedInfoNode::updateData(uint64_t chipCount, int64_t amount)
{
    cancelTimer(kHeightTimer);
    // An amount of 50 with a count of 0 gets one chip, while an amount of 0 with a count of 0
    // leaves the pile empty.
    mCount = amount != 0 && chipCount == 0 ? 1 : chipCount;
    mAmount = amount;
    mLabel->setNumber(amount, false);
    while (mChips.size() > mCount)
        removeTopChip();
    while (mChips.size() < mCount)
        addChip();
    _updatePosition();
}

void GSBetedInfoNode::updateDataActive(int chipCount, int64_t amount)
{
    // The comparison is with the target, not with the chips standing: a pile on its way from 2 to
    // 8 that is told 6 is set to 6 at once. The sign is tested first, since a negative count cast
    // to unsigned would pass for a huge one.
    if (chipCount < 0 || uint64_t(chipCount) < mCount) {
        updateData(uint64_t(std::max(chipCount, 0)), amount);
        return;
    }
    cancelTimer(kHeightTimer);
    mCount = uint64_t(chipCount);
    mAmount = amount;
    // Counted from the chips standing now, so the amount rolls for as long as the pile grows, but
    // a second at least: 10 chips need 0.5 seconds and roll for 1, 40 chips roll for 2.
    const auto difference = std::abs(int64_t(mChips.size()) - chipCount);
    mLabel->setNumberActive(amount, std::max(kShortestRoll, float(difference) * kHeightInterval), false);
    schedule(kHeightTimer, kHeightInterval, [this] { stepHeight(); });
}

void GSBetedInfoNode::showEffect(bool on)
{
    if (!on)
        cancelTimer(kEffectTimer);
    else if (!isScheduled(kEffectTimer))
        schedule(kEffectTimer, kEffectInterval, [this] { addGlint(); });
}

void GSBetedInfoNode::showAmountOn(engine::Node* layer)
{
    // Between the two parents only the reference in `mLabel` is sure to keep the label alive.
    mLabel->detach();
    layer->addChild(mLabel.get());
    if (engine::Label* text = mLabel->systemLabel())
        text->setOutline(kRaisedRim, kRaisedRimWidth);
    _updatePosition();
}

void GSBetedInfoNode::stepHeight()
{
    // The timer ends itself on the tick after the one that reached the target.
    if (mChips.size() == mCount)
        cancelTimer(kHeightTimer);
    else if (mChips.size() > mCount)
        removeTopChip();
    else
        addChip();
    _updatePosition();
}

void GSBetedInfoNode::addGlint()
{
    // This test also keeps `front` and `back` below off an empty pile.
    if (mChips.size() < kGlitterHeight)
        return;
    addChild(new GSBetedEffect(mChips.front()->position(), mChips.back()->position()));
}

void GSBetedInfoNode::addChip()
{
    mChips.push_back(addChild(LoadSprite(spChip)));
}

// Needs a chip to remove; its callers first check that the height is above the target count.
void GSBetedInfoNode::removeTopChip()
{
    mChips.back()->removeFromParent();
    mChips.pop_back();
}

void GSBetedInfoNode::_updatePosition()
{
    for (size_t i = 0; i < mChips.size(); ++i)
        mChips[i]->setPosition({0, kChipStep * float(i)});
    // On a layer of its own, the amount stands where it would over the pile.
    const engine::Vec2 foot = mLabel->parent() == this ? engine::Vec2{} : position();
    // With 5 chips the top one is at 24 and the amount at 20 + 30 = 50 above the foot. On another
    // layer the stack's own position is added, and the amount follows a moved stack only at the
    // next call.
    mLabel->setPosition(foot + engine::Vec2{0, kLabelGap + kChipStep * float(mChips.size())});
}
