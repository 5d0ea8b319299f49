/// The card of one level gift: its level, its rewards, and a button that claims it once the player has the level.
#pragma once

#include "velk_engine2dx/BaseNodes.h"

class TextButtonEx;

class LevelGiftItem : public velk::MyNode {
public:
    /// Of the hub's gift at that index; empty for an index outside the list.
    explicit LevelGiftItem(int index);

    /// Shows whether the gift can be claimed, is claimed, or waits for its level.
    void updateState();

private:
    void claim();
    void onClaimed(const std::vector<struct CItemPair>& rewards);

    int mIndex;
    TextButtonEx* mButton = nullptr;
};
