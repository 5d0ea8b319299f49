/*
 * Keeps the icons in a queue whose order is that of their slots, the oldest in slot 0, and slides
 * them to their slots as icons are added.
 */
#include "GameRound/RoundHistory.h"

#include "velk_engine2dx/Kit.h"

namespace {

constexpr float kEnterSeconds = 0.8f;
constexpr float kSlideSeconds = 0.5f;

} // namespace

void RoundHistory::addItem(Node* item)
{
    if (!item)
        return;
    // The test for an empty strip guards `front` when the capacity is 0.
    if (!mItems.empty() && std::ssize(mItems) >= mLayout.capacity) {
        mItems.front()->removeFromParent();
        mItems.pop_front();
    }
    item->setScale(mLayout.itemScale);
    item->setPosition(slot(mLayout.capacity));
    mItems.push_back(addChild(item));

    // Counted with the new icon: of 14 slots, the 14th icon already moves the whole strip.
    if (std::ssize(mItems) < mLayout.capacity && !mLayout.slideAll) {
        item->stopAllActions();
        item->run(moveTo(kEnterSeconds, slot(int(mItems.size()) - 1)).eased(ease::exponentialOut()));
        return;
    }
    for (size_t i = 0; i < mItems.size(); ++i) {
        // An earlier slide may still be running and would pull the icon towards its old slot.
        mItems[i]->stopAllActions();
        mItems[i]->run(moveTo(kSlideSeconds, slot(int(i))));
    }
}

void RoundHistory::place(Node* item)
{
    item->setScale(mLayout.itemScale);
    // Read before the icon is added, the size is the index of its slot.
    item->setPosition(slot(int(mItems.size())));
    mItems.push_back(addChild(item));
}
