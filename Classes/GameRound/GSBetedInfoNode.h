/// The pile of chips with its amount that stands on one bet area of a wheel: the higher the pile, the larger the
/// area's share. The caller works out the pile's height; the stack only shows it, at once or chip by chip.
#pragma once

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <vector>

class ActiveNumber;

/// Its origin is the foot of the pile.
class GSBetedInfoNode : public velk::MyNode {
public:
    /// Units between two chips, and from the top chip to the amount.
    static constexpr float kChipStep = 6;
    static constexpr float kLabelGap = 20;

    GSBetedInfoNode(uint64_t chipCount, int64_t amount);

    /// At once. A non-zero amount shows at least one chip.
    void updateData(uint64_t chipCount, int64_t amount);
    /// Grows the pile a chip at a time while the amount rolls up; a lower pile is set at once.
    void updateDataActive(int chipCount, int64_t amount);
    /// Glints run up a pile of four chips or more while it is on.
    void showEffect(bool on);
    /// Draws the amount on a layer that stands where the stack's parent does, over the pile still, and over whatever
    /// the room draws between the two.
    void showAmountOn(engine::Node* layer);

    size_t pileHeight() const { return mChips.size(); }
    uint64_t count() const { return mCount; }
    int64_t amount() const { return mAmount; }
    ActiveNumber* label() const { return mLabel.get(); }

private:
    void stepHeight();
    void addGlint();
    void addChip();
    void removeTopChip();
    void _updatePosition();

    uint64_t mCount;
    int64_t mAmount;
    std::vector<engine::Sprite*> mChips;
    /// Held here too: on a layer of its own, the amount is not the stack's child.
    engine::Ref<ActiveNumber> mLabel;
};
