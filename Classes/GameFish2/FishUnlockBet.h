/// The fishing room's way to its next bet: an icon in the lower left corner and, beside it, a panel that slides out
/// with the next locked bet, the level that unlocks it, its reward and the player's progress towards that level.
#pragma once

#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "velk_engine2dx/BaseNodes.h"

#include <cstdint>
#include <functional>

class FishUnlockBet : public velk::MyNode {
public:
    /// The panel: the bar runs from the level of the last unlocked bet to that of the next one. It starts out, hides
    /// at any touch on the screen, and comes back a few seconds after the last one.
    FishUnlockBet(int prevLevel, int nextLevel, int nextBet, int64_t reward, std::function<void()> onTap,
                  bool leftSide);
    /// The icon alone, once every bet is unlocked.
    FishUnlockBet(std::function<void()> onTap, bool leftSide);

    void show(float seconds);
    void hide(float seconds);
    /// Fills the bar from the player's level and experience, and raises the ready sign once the level is reached.
    void updateProgress();

    bool isShown() const { return shown; }
    /// Shown as a share of the bar's picture.
    float progressShown() const;

private:
    void buildPanel(int nextBet, int64_t reward, const std::function<void()>& onTap);
    void buildIcon(std::function<void()> onTap);
    void listenToTouches();
    void slide(float seconds);
    void tick();

    engine::Sprite* progressBar = nullptr;
    engine::Sprite* readySign = nullptr;
    int prevLevel = 0;
    int nextLevel = 0;
    velk::MyNode* panel = nullptr;
    engine::ImageItem* icon = nullptr;
    bool leftSide = true;
    bool shown = true;
    bool touching = false;
    int64_t lastTouchMs = 0;
};
