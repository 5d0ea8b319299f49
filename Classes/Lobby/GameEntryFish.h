/// The fishing game's machine: a big fish swimming in a tank, blowing bubbles.
#pragma once

#include "Lobby/GameEntry.h"

class GameEntryFish : public GameEntry {
public:
    explicit GameEntryFish(Callback onTap);

    void beginAction() override;
    void endAction() override;

private:
    void buildBubbles();
    void placeBubbles();

    GameEntryParts mParts;
    /// Made at the first selection.
    engine::Particles* mBubbles1 = nullptr;
    engine::Particles* mBubbles2 = nullptr;
};
