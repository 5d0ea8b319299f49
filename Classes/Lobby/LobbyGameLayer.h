/// The lobby's game page: one machine for each game that the server offers, side by side or on a strip that the player
/// drags. The first tap selects a machine; a tap on the selected one enters its game, or offers a key for a locked one.
#pragma once

#include "engine/Touch.h"
#include "velk_engine2dx/BaseNodes.h"

#include <functional>
#include <vector>

class GameEntry;

class LobbyGameLayer : public velk::MyNode {
public:
    using OnChosen = std::function<void(int gameKind)>;

    /// Survives the page: a page built again selects the same place.
    static inline int mSelectedIndex = 0;

    explicit LobbyGameLayer(OnChosen onChosen);

    /// While the player holds a key, each locked machine shows its tip.
    void checkUnlockTip();
    static GameEntry* CreateEntry(int kind, std::function<void()> onTap);

    const std::vector<GameEntry*>& entries() const { return mEntries; }
    engine::Node* strip() const { return mStrip; }

private:
    void buildDecorations();
    void buildEntries();
    void layOut();
    void buildDragArea();
    void buildFishingButton();

    void onTap(int kind, int index);
    void select(int index);
    void unlockWithKey(int kind, int index);

    bool onDragBegan(const engine::Touch& touch);
    void onDragMoved(const engine::Touch& touch);
    void onDragEnded(const engine::Touch& touch);

    engine::Node* mStrip = nullptr;
    std::vector<GameEntry*> mEntries;
    OnChosen mOnChosen;
    bool mDragMode = false;
    float mDragStep = 300;
    float mMinStripX = 0;
    float mLastDx = 0;
};
